#include "screen/data_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "screen/cp437.hpp"
#include "screen/format.hpp"

namespace tolvar {

namespace fs = std::filesystem;

namespace {

std::string ErrnoText() { return std::strerror(errno); }

// Large enough that a pass over every record of a big file is a few
// hundred system calls, not thousands.
constexpr std::size_t kFileBufferBytes = 64 * 1024;

// What a file of this mode is, for a message; empty for a regular file.
std::string KindOfFile(mode_t mode) {
  if (S_ISREG(mode)) return "";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

std::string NotAFileText(std::string_view shown, mode_t mode) {
  const std::string kind = KindOfFile(mode);
  if (kind.empty()) return "";
  return std::string(shown) + " is " + kind + ", not a file";
}

// Opens without waiting (a named pipe would wait for a reader) and keeps
// the descriptor only when it is a regular file; the waiting is then
// switched back on for ordinary reads and writes. -1 with `error` set, or
// with errno set and `error` empty, on failure.
int OpenRegularFile(const fs::path& path, int flags, std::string_view shown, std::string& error, off_t* size) {
  // A device is not even opened: opening some has effects of its own.
  struct stat before {};
  if (::stat(path.c_str(), &before) == 0 && !S_ISREG(before.st_mode)) {
    error = NotAFileText(shown, before.st_mode);
    return -1;
  }
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int saved = errno;
    error = NotAFileText(shown, st.st_mode);
    ::close(fd);
    errno = saved;
    return -1;
  }
  const int status = ::fcntl(fd, F_GETFL);
  if (status != -1) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
  if (size != nullptr) *size = st.st_size;
  return fd;
}

// The temporaries' names: ".tolvar-" + the target's name + "-" + six
// characters mkstemp picks.
constexpr std::string_view kTemporaryPrefix = ".tolvar-";
constexpr std::string_view kTemporarySuffix = "-XXXXXX";

bool IsTemporaryName(std::string_view name) {
  if (name.size() < kTemporaryPrefix.size() + 1 + kTemporarySuffix.size()) return false;
  if (!SameNameIgnoringCase(name.substr(0, kTemporaryPrefix.size()), kTemporaryPrefix)) return false;
  const std::string_view tail = name.substr(name.size() - kTemporarySuffix.size());
  if (tail[0] != '-') return false;
  for (char c : tail.substr(1)) {
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum) return false;
  }
  return true;
}

// Writes all of data to fd, again after an interruption or a short write.
bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Makes a rename in `dir` durable. A file system that cannot sync a folder
// says EINVAL; the rename stands either way, so nothing is reported.
void SyncFolder(const fs::path& dir) {
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::function<bool()>& WriteFault() {
  static std::function<bool()> fault;
  return fault;
}

}  // namespace

void SetWriteFault(std::function<bool()> fails) { WriteFault() = std::move(fails); }

bool WriteFaultNow() {
  const std::function<bool()>& fault = WriteFault();
  if (!fault || !fault()) return false;
  errno = ENOSPC;
  return true;
}

std::string DiskFileName(std::string_view name) { return Cp437ToUtf8(name, Cp437Controls::Kept); }

std::string ShownFileName(const fs::path& path) { return Utf8TextToCp437(path.filename().string()); }

fs::path ResolveDataFile(const fs::path& dir, std::string_view name) {
  const std::string diskName = DiskFileName(name);
  fs::path exact = dir / fs::path(diskName);
  std::error_code ec;
  // symlink_status: a link is a file of that name even when it points nowhere.
  if (fs::exists(fs::symlink_status(exact, ec))) return exact;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (SameNameIgnoringCase(it->path().filename().string(), diskName)) return it->path();
  }
  return exact;
}

bool DataFileExists(const fs::path& dir, std::string_view name) {
  std::error_code ec;
  return fs::exists(ResolveDataFile(dir, name), ec);
}

std::string NotAFileReason(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return "";
  return NotAFileText(ShownFileName(path), st.st_mode);
}

// ---- RecordFile ----

RecordFile::~RecordFile() {
  if (file_ != nullptr) std::fclose(file_);
}

bool RecordFile::Fail(std::string_view what) {
  error_ = std::string(what) + ": " + ErrnoText();
  return false;
}

bool RecordFile::Attach(int fd, const char* mode) {
  file_ = ::fdopen(fd, mode);
  if (file_ == nullptr) {
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return Fail("cannot open " + ShownFileName(path_));
  }
  if (!buffer_) buffer_ = std::make_unique<char[]>(kFileBufferBytes);
  std::setvbuf(file_, buffer_.get(), _IOFBF, kFileBufferBytes);
  position_ = 0;
  lastWasWrite_ = false;
  return true;
}

bool RecordFile::OpenExisting(const fs::path& dir, std::string_view name, std::size_t recordSize) {
  Close();
  error_.clear();
  path_ = ResolveDataFile(dir, name);
  recordSize_ = recordSize;
  const std::string shown = ShownFileName(path_);
  off_t size = 0;
  readOnly_ = false;
  int fd = OpenRegularFile(path_, O_RDWR, shown, error_, &size);
  if (fd < 0 && error_.empty() && (errno == EACCES || errno == EROFS)) {
    // A file we may not change can still be read; writes then fail with a message.
    fd = OpenRegularFile(path_, O_RDONLY, shown, error_, &size);
    readOnly_ = true;
  }
  if (fd < 0) return error_.empty() ? Fail("cannot open " + shown) : false;
  if (!Attach(fd, readOnly_ ? "rb" : "r+b")) return false;
  recordCount_ = static_cast<long>(static_cast<std::size_t>(size) / recordSize_);
  return true;
}

bool RecordFile::Create(const fs::path& dir, std::string_view name, std::size_t recordSize) {
  Close();
  error_.clear();
  path_ = ResolveDataFile(dir, name);
  recordSize_ = recordSize;
  readOnly_ = false;
  if (std::string why = NotAFileReason(path_); !why.empty()) {
    error_ = why;
    return false;
  }
  const int fd = OpenRegularFile(path_, O_RDWR | O_CREAT | O_TRUNC, ShownFileName(path_), error_, nullptr);
  if (fd < 0) return error_.empty() ? Fail("cannot create " + ShownFileName(path_)) : false;
  if (!Attach(fd, "w+b")) return false;
  recordCount_ = 0;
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
    error_ = "record " + std::to_string(index) + " is past the end of " + ShownFileName(path_);
    return false;
  }
  if (!SeekTo(index, false)) return false;
  if (std::fread(buffer, 1, recordSize_, file_) != recordSize_) {
    position_ = -1;
    return Fail("read " + ShownFileName(path_));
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
    error_ = "record " + std::to_string(index) + " is past the end of " + ShownFileName(path_);
    return false;
  }
  if (readOnly_) {
    errno = EACCES;
    return Fail("write " + ShownFileName(path_));
  }
  if (!SeekTo(index, true)) return false;
  // Each record goes to the file at once, so a full disk shows here and not
  // later at close; a failed append is cut off again, leaving the file as it was.
  if (WriteFaultNow() || std::fwrite(buffer, 1, recordSize_, file_) != recordSize_ || std::fflush(file_) != 0) {
    const int writeErrno = errno;
    std::clearerr(file_);
    if (index == recordCount_) {
      if (::ftruncate(::fileno(file_), static_cast<off_t>(recordCount_ * static_cast<long>(recordSize_))) != 0) {
        // Nothing more can be done; the partial record is not counted.
      }
    }
    position_ = -1;
    errno = writeErrno;
    return Fail("write " + ShownFileName(path_));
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
    return Fail("write " + ShownFileName(path_));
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
  const fs::path named = ResolveDataFile(dir, name);
  shownName_ = ShownFileName(named);
  target_ = named;
  std::error_code ec;
  if (fs::is_symlink(named, ec)) {
    // The link stays and the file it points to is replaced, so a day kept
    // elsewhere through a link is still found there.
    target_ = fs::canonical(named, ec);
    if (ec) {
      error_ = shownName_ + " is a link to a file that is not there";
      return false;
    }
  }
  struct stat old {};
  const bool replacing = ::stat(target_.c_str(), &old) == 0;
  if (replacing && !S_ISREG(old.st_mode)) {
    error_ = NotAFileText(shownName_, old.st_mode);
    return false;
  }
  const std::string tempName =
      std::string(kTemporaryPrefix) + target_.filename().string() + std::string(kTemporarySuffix);
  std::string pattern = (target_.parent_path() / tempName).string();
  fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd_ < 0) return Fail("cannot create a new file beside " + shownName_);
  temp_ = pattern;
  // The new file takes the old one's permissions; a new name gets the usual
  // ones for a data file (mkstemp's are owner-only).
  const mode_t mode = replacing ? (old.st_mode & 07777) : 0644;
  if (WriteFaultNow() || ::fchmod(fd_, mode) != 0) {
    return Fail("permissions of " + shownName_);
  }
  if (!buffer_) buffer_ = std::make_unique<char[]>(kFileBufferBytes);
  buffered_ = 0;
  return true;
}

bool ReplacementFile::FlushBuffer() {
  if (buffered_ == 0) return true;
  const bool ok = !WriteFaultNow() && WriteAll(fd_, buffer_.get(), buffered_);
  buffered_ = 0;
  return ok || Fail("write " + shownName_);
}

bool ReplacementFile::Append(const void* data, std::size_t size) {
  if (fd_ < 0) {
    if (error_.empty()) error_ = "file not open";
    return false;
  }
  // Whole 64 KiB blocks go to the file; a record can straddle two of them.
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const std::size_t room = kFileBufferBytes - buffered_;
    const std::size_t part = size < room ? size : room;
    std::memcpy(buffer_.get() + buffered_, bytes, part);
    buffered_ += part;
    bytes += part;
    size -= part;
    if (buffered_ == kFileBufferBytes && !FlushBuffer()) return false;
  }
  return true;
}

bool ReplacementFile::Commit() {
  if (fd_ < 0) {
    if (error_.empty()) error_ = "file not open";
    return false;
  }
  if (!FlushBuffer()) return false;
  if (WriteFaultNow() || ::fsync(fd_) != 0) return Fail("write " + shownName_);
  const int closed = ::close(fd_);
  fd_ = -1;
  if (closed != 0) return Fail("write " + shownName_);
  if (WriteFaultNow() || std::rename(temp_.c_str(), target_.c_str()) != 0) return Fail("replace " + shownName_);
  temp_.clear();
  SyncFolder(target_.parent_path());
  return true;
}

void ReplacementFile::Abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  buffered_ = 0;
  if (!temp_.empty()) {
    std::error_code ec;
    fs::remove(temp_, ec);
    temp_.clear();
  }
}

// ---- the program's own files ----

bool IsProgramFileName(std::string_view name) {
  const std::string diskName = DiskFileName(name);
  return SameNameIgnoringCase(diskName, kLockFileName) || IsTemporaryName(diskName);
}

int RemoveAbandonedTemporaries(const fs::path& dir) {
  int removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!IsTemporaryName(name)) continue;
    // Only files: a link or folder of that name is not ours.
    std::error_code kind;
    if (!it->is_regular_file(kind) || it->is_symlink(kind)) continue;
    std::error_code gone;
    if (fs::remove(it->path(), gone)) ++removed;
  }
  return removed;
}

// ---- small files ----

bool CreateTextFile(const fs::path& dir, std::string_view name, std::string_view content, std::string* error) {
  const fs::path path = ResolveDataFile(dir, name);
  const std::string shown = ShownFileName(path);
  std::string why = NotAFileReason(path);
  const int fd = why.empty() ? OpenRegularFile(path, O_WRONLY | O_CREAT | O_TRUNC, shown, why, nullptr) : -1;
  bool ok = fd >= 0 && !WriteFaultNow() && WriteAll(fd, content.data(), content.size());
  const int saved = errno;
  if (fd >= 0 && ::close(fd) != 0) ok = false;
  if (!ok && error != nullptr) {
    errno = saved;
    *error = why.empty() ? "cannot write " + shown + ": " + ErrnoText() : why;
  }
  return ok;
}

bool DeleteDataFile(const fs::path& dir, std::string_view name, std::string* error) {
  const fs::path path = ResolveDataFile(dir, name);
  if (std::remove(path.c_str()) != 0) {
    if (error != nullptr) *error = "cannot delete " + ShownFileName(path) + ": " + ErrnoText();
    return false;
  }
  return true;
}

}  // namespace tolvar
