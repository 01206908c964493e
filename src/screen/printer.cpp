#include "screen/printer.hpp"

#include <cerrno>
#include <cstring>

#include "screen/cp437.hpp"

namespace tolvar {

PrinterChannel::~PrinterChannel() { Close(); }

bool PrinterChannel::Open(const std::filesystem::path& path) {
  Close();
  path_ = path;
  error_.clear();
  file_ = std::fopen(path_.c_str(), "ab");
  if (file_ == nullptr) {
    error_ = "cannot open " + path_.string() + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

void PrinterChannel::Close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
}

bool PrinterChannel::Print(std::string_view report) {
  if (file_ == nullptr && !Open(path_)) return false;
  const std::string text = Cp437TextToUtf8(report);
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fflush(file_) != 0) {
    error_ = "cannot write " + path_.string() + ": " + std::strerror(errno);
    std::clearerr(file_);
    return false;
  }
  return true;
}

}  // namespace tolvar
