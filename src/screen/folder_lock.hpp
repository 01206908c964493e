// One run at a time per pool folder. Two runs in one folder would each work
// on its own copy of what they read (a sheet under review, a participant
// being changed) and write it back over the other's work, so a run takes
// an advisory lock on a file in the folder at start and keeps it until it
// ends. The system drops the lock with the process however it ends, so a
// crashed or killed run never leaves the folder locked.
#pragma once

#include <filesystem>
#include <string>

namespace tolvar {

class FolderLock {
 public:
  FolderLock() = default;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  // Takes the lock of the pool in `dir` and then removes what a run that
  // died there left behind. False, with the message to show in `message`,
  // when another run has the folder or the lock cannot be had; no file is
  // changed then.
  bool Take(const std::filesystem::path& dir, std::string* message);
  void Release();

  // False when the folder's file system is read-only and the run goes on
  // without a lock (no run can change anything there).
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace tolvar
