// The printer channel: opened once at start and kept for the run. It
// appends to a text file (LPT1 in the data directory by default), so earlier
// printouts are never lost, written as UTF-8 with the reports' form feeds.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace tolvar {

class Report;

// The printer file's name in the data directory.
inline constexpr const char* kPrinterFileName = "LPT1";

class PrinterChannel {
 public:
  PrinterChannel() = default;
  PrinterChannel(const PrinterChannel&) = delete;
  PrinterChannel& operator=(const PrinterChannel&) = delete;
  ~PrinterChannel();

  // Opens the channel for appending; false (with LastError) on failure.
  // A channel that failed to open is tried again at the next Print.
  bool Open(const std::filesystem::path& path);
  void Close();

  // Appends a whole report (code page 437 text, '\n' line ends, form feeds)
  // and flushes it. False when it could not be written in full; what of it
  // reached the file is then cut off again, so the file holds the whole
  // report or none of it.
  bool Print(Report& report);
  bool Print(std::string_view text);

  const std::filesystem::path& Path() const { return path_; }
  const std::string& LastError() const { return error_; }

 private:
  std::FILE* file_ = nullptr;
  std::filesystem::path path_;
  std::string error_;
};

}  // namespace tolvar
