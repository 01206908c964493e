// A printout being built. It stays in memory while it is small and spills
// to an unnamed temporary file beyond that, so a report over tens of
// thousands of participants takes little memory; PrintReport then sends it
// to the printer channel whole.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace tolvar {

// The rule of asterisks above and below the printouts' headings: 5 blanks
// and 70 asterisks.
inline const std::string kStarRule = std::string(5, ' ') + std::string(70, '*');

class Report {
 public:
  Report() = default;
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;
  ~Report();

  Report& operator+=(std::string_view text);
  Report& operator+=(char c) { return *this += std::string_view(&c, 1); }

  // False when the text could not be kept (no room for the spill file);
  // such a report is never printed.
  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }

  // Hands the whole text to `sink` in order, in pieces; stops early when the
  // sink returns false. False when the text could not be read back or the
  // sink refused a piece.
  bool ForEachPiece(const std::function<bool(std::string_view)>& sink);

  // The whole text at once, for small reports and tests.
  std::string Text();

 private:
  bool Spill();

  std::string buffer_;
  std::FILE* spill_ = nullptr;
  std::string error_;
};

}  // namespace tolvar
