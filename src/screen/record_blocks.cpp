#include "screen/record_blocks.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "screen/data_files.hpp"

namespace tolvar {

namespace {
constexpr std::size_t kBlockBytes = 64 * 1024;
}  // namespace

RecordBlockReader::~RecordBlockReader() { Close(); }

bool RecordBlockReader::Open(const std::filesystem::path& path, std::size_t recordSize, long first) {
  Close();
  error_.clear();
  path_ = path;
  recordSize_ = recordSize;
  // Whole records only, at least one, about 64 KiB in all.
  const std::size_t records = kBlockBytes / recordSize + 1;
  buffer_.resize(records * recordSize);
  blockStart_ = nextRecord_ = first;
  // Only a file is read: a named pipe put under the name would hold the
  // open (and O_NONBLOCK changes nothing for a file).
  if (std::string why = NotAFileReason(path); !why.empty()) {
    error_ = why;
    return false;
  }
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd_ < 0 || ::lseek(fd_, static_cast<off_t>(first) * static_cast<off_t>(recordSize), SEEK_SET) < 0) {
    error_ = "cannot open " + ShownFileName(path) + ": " + std::strerror(errno);
    Close();
    return false;
  }
  return true;
}

void RecordBlockReader::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::span<unsigned char> RecordBlockReader::Next() {
  if (fd_ < 0) {
    if (error_.empty()) error_ = "file not open";
    return {};
  }
  // Reads until the buffer is full (it holds whole records) or the file
  // ends; a short read is not the end.
  std::size_t filled = 0;
  while (filled < buffer_.size()) {
    const ssize_t n = ::read(fd_, buffer_.data() + filled, buffer_.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error_ = "read " + ShownFileName(path_) + ": " + std::strerror(errno);
      return {};
    }
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
  }
  const std::size_t whole = filled / recordSize_ * recordSize_;
  blockStart_ = nextRecord_;
  nextRecord_ += static_cast<long>(whole / recordSize_);
  return {buffer_.data(), whole};
}

}  // namespace tolvar
