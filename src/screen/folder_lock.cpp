#include "screen/folder_lock.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

#include "screen/data_files.hpp"

namespace tolvar {

namespace {

// The lock is the open file's (flock), not the process's (fcntl): closing
// some other descriptor of the same file never drops it.
bool TryLock(int fd, int kind) {
  for (;;) {
    if (::flock(fd, kind | LOCK_NB) == 0) return true;
    if (errno != EINTR) return false;
  }
}

// The run that holds the lock writes its process number into the file; 0
// when there is none or that process is gone.
long HolderProcess(int fd) {
  char text[24] = {};
  const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
  if (n <= 0) return 0;
  long pid = 0;
  const auto [end, ec] = std::from_chars(text, text + n, pid);
  if (ec != std::errc() || pid <= 0) return 0;
  if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) return 0;
  return pid;
}

void NoteProcess(int fd) {
  const std::string text = std::to_string(::getpid()) + "\n";
  // Only a help for the message of a second run: the lock holds without it.
  // Under a file-size limit of 0 the write fails; its signal must not end
  // the run, which has not yet set the signals up.
  struct sigaction ignore {}, saved {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, &saved);
  if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, text.data(), text.size(), 0) < 0) {
  }
  ::sigaction(SIGXFSZ, &saved, nullptr);
}

int OpenLockFile(const std::filesystem::path& path, int flags) {
  // Not through a link (the process number would be written into whatever
  // it points to), and never waiting on a named pipe.
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  return fd;
}

}  // namespace

FolderLock::~FolderLock() { Release(); }

void FolderLock::Release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool FolderLock::Take(const std::filesystem::path& dir, std::string* message) {
  Release();
  const std::filesystem::path path = (dir.empty() ? std::filesystem::path(".") : dir) / kLockFileName;
  int kind = LOCK_EX;
  int fd = OpenLockFile(path, O_RDWR | O_CREAT);
  const int createErrno = errno;
  if (fd < 0 && (createErrno == EACCES || createErrno == EROFS)) {
    // A folder this run may only read: a shared lock still keeps out a run
    // that would change it, and the changes of this one fail anyway.
    fd = OpenLockFile(path, O_RDONLY);
    kind = LOCK_SH;
    if (fd < 0 && createErrno == EROFS) return true;   // nobody can change anything here
  }
  if (fd < 0) {
    // The file that could not be made is the reason, not its absence after.
    const int openErrno = (kind == LOCK_EX || errno == ENOENT) ? createErrno : errno;
    if (message != nullptr) {
      const std::string why = (openErrno == EINVAL || openErrno == ELOOP) ? "it is not a plain file"
                                                                         : std::strerror(openErrno);
      *message = "the pool in this folder cannot be locked against a second run: " + std::string(kLockFileName) +
                 ": " + why;
    }
    return false;
  }
  if (!TryLock(fd, kind)) {
    const int lockErrno = errno;
    const long holder = HolderProcess(fd);
    ::close(fd);
    if (message != nullptr) {
      if (lockErrno == EWOULDBLOCK) {
        *message = "the pool in this folder is already open in TOLVAR";
        if (holder > 0) *message += " (process " + std::to_string(holder) + ")";
        *message += ".\nOne run at a time: leave that run first, then start again.";
      } else {
        *message = "the pool in this folder cannot be locked against a second run: " + std::string(kLockFileName) +
                   ": " + std::strerror(lockErrno);
      }
    }
    return false;
  }
  fd_ = fd;
  if (kind == LOCK_EX) {
    NoteProcess(fd_);
    RemoveAbandonedTemporaries(dir.empty() ? std::filesystem::path(".") : dir);
  }
  return true;
}

}  // namespace tolvar
