#include "screen/data_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace tolvar {

namespace fs = std::filesystem;

namespace {

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::string ErrnoText() { return std::strerror(errno); }

constexpr std::size_t kFileBufferBytes = 64 * 1024;

}  // namespace

fs::path ResolveDataFile(const fs::path& dir, std::string_view name) {
  fs::path exact = dir / fs::path(std::string(name));
  std::error_code ec;
  if (fs::exists(exact, ec)) return exact;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (SameNameIgnoringCase(it->path().filename().string(), name)) return it->path();
  }
  return exact;
}

bool DataFileExists(const fs::path& dir, std::string_view name) {
  std::error_code ec;
  return fs::exists(ResolveDataFile(dir, name), ec);
}

// ---- RecordFile ----

RecordFile::~RecordFile() {
  if (file_ != nullptr) std::fclose(file_);
}

bool RecordFile::Fail(std::string_view what) {
  error_ = std::string(what) + ": " + ErrnoText();
  return false;
}

bool RecordFile::OpenExisting(const fs::path& dir, std::string_view name, std::size_t recordSize) {
  Close();
  error_.clear();
  path_ = ResolveDataFile(dir, name);
  recordSize_ = recordSize;
  std::error_code ec;
  if (!fs::is_regular_file(path_, ec)) {
    errno = ENOENT;
    return Fail("cannot open " + path_.filename().string());
  }
  file_ = std::fopen(path_.c_str(), "r+b");
  readOnly_ = false;
  if (file_ == nullptr && (errno == EACCES || errno == EROFS)) {
    // A file we may not change can still be read; writes then fail with a message.
    file_ = std::fopen(path_.c_str(), "rb");
    readOnly_ = true;
  }
  if (file_ == nullptr) return Fail("cannot open " + path_.filename().string());
  // Large reads and writes for the passes over every record of a big file.
  std::setvbuf(file_, nullptr, _IOFBF, kFileBufferBytes);
  const auto size = fs::file_size(path_, ec);
  recordCount_ = ec ? 0 : static_cast<long>(size / recordSize_);
  position_ = 0;
  lastWasWrite_ = false;
  return true;
}

bool RecordFile::Create(const fs::path& dir, std::string_view name, std::size_t recordSize) {
  Close();
  error_.clear();
  path_ = ResolveDataFile(dir, name);
  recordSize_ = recordSize;
  file_ = std::fopen(path_.c_str(), "w+b");
  readOnly_ = false;
  if (file_ == nullptr) return Fail("cannot create " + path_.filename().string());
  recordCount_ = 0;
  position_ = 0;
  lastWasWrite_ = false;
  return true;
}

bool RecordFile::SeekTo(long index, bool forWrite) {
  // The C library wants a positioning call between a write and a read.
  if (index == position_ && forWrite == lastWasWrite_) return true;
  if (std::fseek(file_, index * static_cast<long>(recordSize_), SEEK_SET) != 0) return Fail("seek");
  position_ = index;
  lastWasWrite_ = forWrite;
  return true;
}

bool RecordFile::Read(long index, void* buffer) {
  if (file_ == nullptr) {
    error_ = "file not open";
    return false;
  }
  if (index < 0 || index >= recordCount_) {
    error_ = "record " + std::to_string(index) + " is past the end of " + path_.filename().string();
    return false;
  }
  if (!SeekTo(index, false)) return false;
  if (std::fread(buffer, 1, recordSize_, file_) != recordSize_) {
    position_ = -1;
    return Fail("read " + path_.filename().string());
  }
  ++position_;
  return true;
}

bool RecordFile::Write(long index, const void* buffer) {
  if (file_ == nullptr) {
    error_ = "file not open";
    return false;
  }
  if (index < 0 || index > recordCount_) {
    error_ = "record " + std::to_string(index) + " is past the end of " + path_.filename().string();
    return false;
  }
  if (readOnly_) {
    errno = EACCES;
    return Fail("write " + path_.filename().string());
  }
  if (!SeekTo(index, true)) return false;
  // Each record goes to the file at once, so a full disk shows here and not
  // later at close; a failed append is cut off again, leaving the file as it was.
  if (std::fwrite(buffer, 1, recordSize_, file_) != recordSize_ || std::fflush(file_) != 0) {
    const int writeErrno = errno;
    std::clearerr(file_);
    if (index == recordCount_) {
      if (::ftruncate(::fileno(file_), static_cast<off_t>(recordCount_ * static_cast<long>(recordSize_))) != 0) {
        // Nothing more can be done; the partial record is not counted.
      }
    }
    position_ = -1;
    errno = writeErrno;
    return Fail("write " + path_.filename().string());
  }
  ++position_;
  if (index == recordCount_) ++recordCount_;
  return true;
}

bool RecordFile::Close() {
  if (file_ == nullptr) return true;
  const bool flushed = std::fflush(file_) == 0;
  const int flushErrno = errno;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (!flushed || !closed) {
    errno = flushed ? errno : flushErrno;
    return Fail("write " + path_.filename().string());
  }
  return true;
}

// ---- ReplacementFile ----

ReplacementFile::~ReplacementFile() { Abandon(); }

bool ReplacementFile::Fail(std::string_view what) {
  error_ = std::string(what) + ": " + ErrnoText();
  Abandon();
  return false;
}

bool ReplacementFile::Begin(const fs::path& dir, std::string_view name) {
  Abandon();
  error_.clear();
  target_ = ResolveDataFile(dir, name);
  std::string pattern = (dir / (".tolvar-" + target_.filename().string() + "-XXXXXX")).string();
  fd_ = ::mkstemp(pattern.data());
  if (fd_ < 0) return Fail("cannot create a file in " + dir.string());
  temp_ = pattern;
  // The new file takes the old one's permissions; a new name gets the usual
  // ones for a data file (mkstemp's are owner-only).
  struct stat old {};
  const mode_t mode = ::stat(target_.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  ::fchmod(fd_, mode);
  file_ = ::fdopen(fd_, "wb");
  if (file_ == nullptr) return Fail("cannot write " + temp_.filename().string());
  return true;
}

bool ReplacementFile::Append(const void* data, std::size_t size) {
  if (file_ == nullptr) {
    if (error_.empty()) error_ = "file not open";
    return false;
  }
  if (std::fwrite(data, 1, size, file_) != size) return Fail("write " + target_.filename().string());
  return true;
}

bool ReplacementFile::Commit() {
  if (file_ == nullptr) {
    if (error_.empty()) error_ = "file not open";
    return false;
  }
  if (std::fflush(file_) != 0 || ::fsync(fd_) != 0) return Fail("write " + target_.filename().string());
  const int closed = std::fclose(file_);
  file_ = nullptr;
  fd_ = -1;
  if (closed != 0) return Fail("write " + target_.filename().string());
  if (std::rename(temp_.c_str(), target_.c_str()) != 0) return Fail("replace " + target_.filename().string());
  temp_.clear();
  return true;
}

void ReplacementFile::Abandon() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  fd_ = -1;
  if (!temp_.empty()) {
    std::error_code ec;
    fs::remove(temp_, ec);
    temp_.clear();
  }
}

// ---- small files ----

bool CreateTextFile(const fs::path& dir, std::string_view name, std::string_view content, std::string* error) {
  const fs::path path = ResolveDataFile(dir, name);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  bool ok = file != nullptr && std::fwrite(content.data(), 1, content.size(), file) == content.size();
  if (file != nullptr && std::fclose(file) != 0) ok = false;
  if (!ok && error != nullptr) *error = "cannot write " + path.filename().string() + ": " + ErrnoText();
  return ok;
}

bool DeleteDataFile(const fs::path& dir, std::string_view name, std::string* error) {
  const fs::path path = ResolveDataFile(dir, name);
  if (std::remove(path.c_str()) != 0) {
    if (error != nullptr) *error = "cannot delete " + path.filename().string() + ": " + ErrnoText();
    return false;
  }
  return true;
}

}  // namespace tolvar
