// A file of fixed-size records read front to back in large blocks of whole
// records, for the passes over every record of a big file: a record is
// looked at (and may be changed) where it lies in the block, never copied
// on its own, and the file is read in a few large reads.
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace tolvar {

class RecordBlockReader {
 public:
  RecordBlockReader() = default;
  RecordBlockReader(const RecordBlockReader&) = delete;
  RecordBlockReader& operator=(const RecordBlockReader&) = delete;
  ~RecordBlockReader();

  // Opens the file to read its records from record `first` on, in blocks
  // of about 64 KiB. False (LastError set) when it cannot be opened.
  bool Open(const std::filesystem::path& path, std::size_t recordSize, long first);
  void Close();

  // The next block: the bytes of one or more whole records, which the
  // caller may change until the next call. Empty at the end of the file
  // (a trailing partial record is not a record) and after a read error
  // (LastError then set).
  std::span<unsigned char> Next();
  // The index of the first record of the block Next returned last.
  long BlockStart() const { return blockStart_; }

  bool Failed() const { return !error_.empty(); }
  const std::string& LastError() const { return error_; }

 private:
  int fd_ = -1;
  std::size_t recordSize_ = 0;
  std::vector<unsigned char> buffer_;
  long blockStart_ = 0;
  long nextRecord_ = 0;
  std::filesystem::path path_;
  std::string error_;
};

}  // namespace tolvar
