// A fresh run for a test: a temporary data directory, a scripted keyboard,
// the printer channel captured in the directory's LPT1, and a fixed date.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "pool/program.hpp"
#include "support/scripted_backend.hpp"

namespace tolvar::test {

class TestProgram {
 public:
  TestProgram();
  ~TestProgram();
  TestProgram(const TestProgram&) = delete;
  TestProgram& operator=(const TestProgram&) = delete;

  ScriptedBackend Keys;
  std::filesystem::path Dir;
  Program Run;   // RecordTag and BlankFill set as at start-up

  const TextScreen& Screen() const { return Run.Screen; }
  // Everything printed so far (UTF-8 as the printer file holds it).
  std::string Printed() const;
  // Bytes of a file in the data directory ("" when missing).
  std::string FileBytes(const std::string& name) const;
  void WriteFile(const std::string& name, const std::string& bytes) const;
  // The run's clock moves on by `step` each time it is read, so that any
  // work seems to last long.
  void SlowClock(std::chrono::milliseconds step);
};

}  // namespace tolvar::test
