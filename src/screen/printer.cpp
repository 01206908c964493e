#include "screen/printer.hpp"

#include <cerrno>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "screen/cp437.hpp"
#include "screen/data_files.hpp"
#include "screen/report.hpp"

namespace tolvar {

namespace {

// True when no byte has its top bit set; eight bytes at a time.
bool IsPlainAscii(std::string_view text) {
  std::size_t i = 0;
  std::uint64_t high = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    high |= word;
  }
  for (; i < text.size(); ++i) high |= static_cast<std::uint8_t>(text[i]);
  return (high & 0x8080808080808080ULL) == 0;
}

}  // namespace

PrinterChannel::~PrinterChannel() { Close(); }

namespace {

// What the printer file is when it is neither a file nor a printer device.
std::string KindOfPrinter(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISBLK(mode)) return "a disk device";
  return "not a file";
}

bool IsPrinterKind(mode_t mode) { return S_ISREG(mode) || S_ISCHR(mode); }

}  // namespace

bool PrinterChannel::Open(const std::filesystem::path& path) {
  Close();
  path_ = path;
  error_.clear();
  const std::string shown = ShownFileName(path_);
  // A file or a printer device. Anything else is refused before it is
  // opened, and the open itself never waits (a named pipe with no reader
  // would hold the program at start-up).
  struct stat st {};
  if (::stat(path_.c_str(), &st) == 0 && !IsPrinterKind(st.st_mode)) {
    error_ = shown + " is " + KindOfPrinter(st.st_mode) + ", not a file or a printer";
    return false;
  }
  const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
  if (fd < 0) {
    error_ = "cannot open " + shown + ": " + std::strerror(errno);
    return false;
  }
  if (::fstat(fd, &st) != 0 || !IsPrinterKind(st.st_mode)) {
    error_ = shown + " is " + KindOfPrinter(st.st_mode) + ", not a file or a printer";
    ::close(fd);
    return false;
  }
  // A printer device that is busy is waited for while a report goes out.
  const int status = ::fcntl(fd, F_GETFL);
  if (status != -1) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
  file_ = ::fdopen(fd, "ab");
  if (file_ == nullptr) {
    error_ = "cannot open " + shown + ": " + std::strerror(errno);
    ::close(fd);
    return false;
  }
  // Reports are written in large pieces of their own; unbuffered, nothing of
  // a failed report can linger in a buffer and reach the file later.
  std::setvbuf(file_, nullptr, _IONBF, 0);
  return true;
}

void PrinterChannel::Close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
}

bool PrinterChannel::Print(Report& report) {
  if (!report.Ok()) {
    error_ = report.Error();
    return false;
  }
  if (file_ == nullptr && !Open(path_)) return false;
  // Where this report starts, to take back a part of it after a failure.
  struct stat before {};
  const bool canTakeBack = ::fstat(::fileno(file_), &before) == 0 && S_ISREG(before.st_mode);
  std::string utf8;
  const bool written = report.ForEachPiece([this, &utf8](std::string_view piece) {
    // Plain ASCII is the same bytes in UTF-8: written as it stands.
    if (!IsPlainAscii(piece)) {
      utf8.clear();
      AppendCp437AsUtf8(utf8, piece, Cp437Controls::Kept);
      piece = utf8;
    }
    return !WriteFaultNow() && std::fwrite(piece.data(), 1, piece.size(), file_) == piece.size();
  });
  if (written && std::fflush(file_) == 0) return true;
  error_ = report.Ok() ? "cannot write " + ShownFileName(path_) + ": " + std::strerror(errno) : report.Error();
  std::clearerr(file_);
  if (canTakeBack) {
    std::fflush(file_);
    std::clearerr(file_);
    if (::ftruncate(::fileno(file_), before.st_size) != 0) error_ += " (part of it stays in the file)";
  }
  return false;
}

bool PrinterChannel::Print(std::string_view text) {
  Report report;
  report += text;
  return Print(report);
}

}  // namespace tolvar
