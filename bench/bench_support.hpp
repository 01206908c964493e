// What the benchmarks share: the peak resident memory of this process
// (reset before each measured run, so that a benchmark reports its own
// peak, not the highest of the process), and the pieces of the floors: the
// least work an operation's result needs, done with plain system calls in
// 64 KiB blocks.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace tolvar::bench {

inline void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

inline long PeakMemoryKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

inline constexpr std::size_t kBlockBytes = 64 * 1024;

// Reads the whole file in 64 KiB blocks; the bytes seen.
inline std::uint64_t ReadInBlocks(const std::filesystem::path& path, std::vector<char>& block) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) throw std::runtime_error("cannot open " + path.string());
  std::uint64_t total = 0;
  for (ssize_t n; (n = ::read(fd, block.data(), block.size())) > 0;) total += static_cast<std::uint64_t>(n);
  ::close(fd);
  benchmark::DoNotOptimize(total);
  return total;
}

// Writes `size` bytes of `block` over and over to `fd` in 64 KiB writes.
inline void WriteInBlocks(int fd, const std::vector<char>& block, std::uint64_t size) {
  while (size > 0) {
    const std::size_t n = size < block.size() ? static_cast<std::size_t>(size) : block.size();
    if (::write(fd, block.data(), n) != static_cast<ssize_t>(n)) throw std::runtime_error("write failed");
    size -= n;
  }
}

// A new file beside `target`: its bytes come from `fill`, then it is synced
// and renamed over the target, as every whole-file replacement does.
template <typename Fill>
void ReplaceFile(const std::filesystem::path& target, Fill fill) {
  const std::filesystem::path temp = target.string() + ".floor";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) throw std::runtime_error("cannot create " + temp.string());
  fill(fd);
  if (::fsync(fd) != 0 || ::close(fd) != 0) throw std::runtime_error("cannot sync " + temp.string());
  std::filesystem::rename(temp, target);
}

}  // namespace tolvar::bench
