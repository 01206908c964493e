/*
 * Collects a printout in a memory buffer and moves it to a temporary file each time the buffer
 * reaches its limit. The text is therefore the spill file followed by the buffer, and ForEachPiece
 * reads it in that order. The first failure is kept in the error text, after which appending does
 * nothing and reading back returns false.
 */
#include "screen/report.hpp"

#include <cerrno>
#include <cstring>

namespace tolvar {

namespace {
// Text kept in memory before it goes to the spill file.
constexpr std::size_t kBufferLimit = 256 * 1024;
}  // namespace

Report::~Report() {
  if (spill_ != nullptr) std::fclose(spill_);
}

Report& Report::operator+=(std::string_view text) {
  if (!Ok()) return *this;
  buffer_.append(text);
  if (buffer_.size() >= kBufferLimit) Spill();
  return *this;
}

bool Report::Spill() {
  if (spill_ == nullptr) {
    spill_ = std::tmpfile();
    if (spill_ == nullptr) {
      error_ = std::string("no room for the printout: ") + std::strerror(errno);
      return false;
    }
  }
  if (std::fwrite(buffer_.data(), 1, buffer_.size(), spill_) != buffer_.size()) {
    error_ = std::string("no room for the printout: ") + std::strerror(errno);
    return false;
  }
  // Emptied only after the whole buffer was written, so no text is in both places or out of order.
  buffer_.clear();
  return true;
}

bool Report::ForEachPiece(const std::function<bool(std::string_view)>& sink) {
  if (!Ok()) return false;
  if (spill_ != nullptr) {
    // A stream that was written to must be flushed or repositioned before it is read.
    if (std::fflush(spill_) != 0 || std::fseek(spill_, 0, SEEK_SET) != 0) {
      error_ = std::string("the printout could not be read back: ") + std::strerror(errno);
      return false;
    }
    std::string piece(64 * 1024, '\0');
    for (;;) {
      const std::size_t n = std::fread(piece.data(), 1, piece.size(), spill_);
      if (n > 0 && !sink(std::string_view(piece.data(), n))) return false;
      if (n < piece.size()) break;
    }
    const bool readError = std::ferror(spill_) != 0;
    std::fseek(spill_, 0, SEEK_END);  // further text goes after what is there
    if (readError) {
      error_ = "the printout could not be read back";
      return false;
    }
  }
  // The buffer holds the newest text and so comes last; an empty report succeeds without calling
  // the sink.
  return buffer_.empty() || sink(buffer_);
}

std::string Report::Text() {
  std::string text;
  ForEachPiece([&text](std::string_view piece) {
    text.append(piece);
    return true;
  });
  return text;
}

}  // namespace tolvar
