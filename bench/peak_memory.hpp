// The peak resident memory of this process, reset before each measured run
// so that a benchmark reports its own peak, not the highest of the process.
#pragma once

#include <fstream>
#include <string>

namespace tolvar::bench {

inline void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

inline long PeakMemoryKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

}  // namespace tolvar::bench
