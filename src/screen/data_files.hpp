// Files in the data directory: record files of fixed-size records, small
// text files, whole-file replacements and deletion. Names are matched
// without regard to case, so files brought over from an older system in
// upper case are found.
//
// Names given to these functions are code page 437, as typed on the screen
// and stored in records; on disk they are UTF-8. The conversion is made
// here, both ways: a name on disk comes back in code page 437 for messages.
#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tolvar {

// A seam for tests of failing disks. Every write the file layer makes to a
// file of the pool (a record, a replacement's permissions, blocks, sync and
// rename, a text file, a piece of a printout) first asks the function set
// here; when it answers true, that write fails as on a full disk. None is
// set in the program; an empty function removes it.
void SetWriteFault(std::function<bool()> fails);
// Asked before each such write: true (with errno set) when it must fail.
bool WriteFaultNow();

// A name in code page 437 as the file's name on disk (UTF-8).
std::string DiskFileName(std::string_view name);
// A file's name on disk as text for the screen (code page 437).
std::string ShownFileName(const std::filesystem::path& path);

// The path of `name` in `dir`: the existing file whose name matches
// without regard to case (the exact spelling first), else dir / name.
std::filesystem::path ResolveDataFile(const std::filesystem::path& dir, std::string_view name);

// True when a file of that name (any case) exists in dir.
bool DataFileExists(const std::filesystem::path& dir, std::string_view name);

// Why an existing path cannot be used as a data file ("WEEK1.FB is a
// folder, not a file"); empty when it is a regular file or missing.
std::string NotAFileReason(const std::filesystem::path& path);

// A file of fixed-size records, opened for reading and writing. Reads and
// writes go through a 64 KiB buffer; the file position moves only when an
// access is not at the next record.
class RecordFile {
 public:
  RecordFile() = default;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  ~RecordFile();

  // Opens an existing file for reading and writing (for reading only when
  // it may not be changed); false (and no file open) when it is missing or
  // cannot be opened.
  bool OpenExisting(const std::filesystem::path& dir, std::string_view name, std::size_t recordSize);
  // Creates the file empty, replacing any file of that name.
  bool Create(const std::filesystem::path& dir, std::string_view name, std::size_t recordSize);
  bool IsOpen() const { return file_ != nullptr; }

  // File size over record size, rounded down: a trailing partial record is
  // not a record.
  long RecordCount() const { return recordCount_; }

  // Reads record `index` into `buffer`; false past the last record (the
  // buffer then unchanged) or on a read error (the buffer then holds part of
  // the record: callers read into a buffer of their own first).
  bool Read(long index, void* buffer);
  // Writes record `index` (at most one past the last) straight through to
  // the file; false on error, with a failed append taken back.
  bool Write(long index, const void* buffer);
  // Closes the file; false when buffered data could not be written.
  bool Close();

  const std::filesystem::path& Path() const { return path_; }
  // What went wrong in the last failed operation, for a message.
  const std::string& LastError() const { return error_; }

 private:
  bool Fail(std::string_view what);
  bool SeekTo(long index, bool forWrite);
  bool Attach(int fd, const char* mode);

  std::FILE* file_ = nullptr;
  // The stdio buffer, ours: given none, the C library keeps its small default.
  std::unique_ptr<char[]> buffer_;
  std::filesystem::path path_;
  std::size_t recordSize_ = 0;
  long recordCount_ = 0;
  long position_ = -1;       // record index at the file position, -1 unknown
  bool lastWasWrite_ = false;
  bool readOnly_ = false;
  std::string error_;
};

// A whole file written under a temporary name and renamed over the target
// only by Commit, so the target is at every moment the old file or the new
// one. Abandoned (the temporary removed) unless committed.
//
// A target that is a symbolic link is not replaced by a file: the file the
// link points to is replaced, and the link stays.
class ReplacementFile {
 public:
  ReplacementFile() = default;
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;
  ~ReplacementFile();

  // Starts the file that will replace `name` in dir (the existing spelling
  // of the name is kept when one exists).
  bool Begin(const std::filesystem::path& dir, std::string_view name);
  bool Append(const void* data, std::size_t size);
  // Writes what is buffered, syncs, renames into place and syncs the folder,
  // so the new name survives a power cut.
  bool Commit();
  void Abandon();

  // The file that is replaced (a link's target when the name is a link).
  const std::filesystem::path& Target() const { return target_; }
  const std::string& LastError() const { return error_; }

 private:
  bool Fail(std::string_view what);
  bool FlushBuffer();

  int fd_ = -1;
  std::unique_ptr<char[]> buffer_;
  std::size_t buffered_ = 0;
  std::filesystem::path temp_;
  std::filesystem::path target_;
  std::string shownName_;   // the name as the messages give it
  std::string error_;
};

// The pool folder's lock file (see FolderLock).
inline constexpr const char* kLockFileName = ".tolvar.lock";

// True for a name this program keeps for itself in the pool folder: its
// lock file and the temporaries of replacements in progress.
bool IsProgramFileName(std::string_view name);

// Removes the temporaries of replacements that a run ended before it could
// finish or take back (only files named as ReplacementFile names them).
// Call only while holding the pool folder's lock: another run's
// temporaries are its work in progress. Returns how many were removed.
int RemoveAbandonedTemporaries(const std::filesystem::path& dir);

// Creates (replacing) a file holding exactly `content`.
bool CreateTextFile(const std::filesystem::path& dir, std::string_view name, std::string_view content,
                    std::string* error = nullptr);

// Deletes the file (any case); false when it could not be removed.
bool DeleteDataFile(const std::filesystem::path& dir, std::string_view name, std::string* error = nullptr);

}  // namespace tolvar
