/*
 * Gives each test its own temporary directory and a program run wired to it and to the scripted
 * keys. The constructor opens the printer file there, Printed and FileBytes read results back from
 * disk, and the destructor deletes the directory.
 */
#include "support/test_program.hpp"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace tolvar::test {

namespace {
std::filesystem::path MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tolvar-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern then holds the created directory's name.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}
}  // namespace

TestProgram::TestProgram() : Dir(MakeTempDir()), Run(Keys, Dir) {
  Run.RecordTag = "VASKORN";
  Run.BlankFill = std::string(35, ' ');
  Run.Today = [] { return CalendarDate{2026, 12, 22}; };
  Run.Printer.Open(Dir / kPrinterFileName);
}

TestProgram::~TestProgram() {
  Run.Printer.Close();
  std::error_code ec;
  // The error_code overload reports failure without throwing from the destructor.
  std::filesystem::remove_all(Dir, ec);
}

std::string TestProgram::Printed() const { return FileBytes(kPrinterFileName); }

std::string TestProgram::FileBytes(const std::string& name) const {
  std::ifstream in(Dir / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void TestProgram::WriteFile(const std::string& name, const std::string& bytes) const {
  std::ofstream out(Dir / name, std::ios::binary | std::ios::trunc);
  out << bytes;
}

void TestProgram::SlowClock(std::chrono::milliseconds step) {
  // The closure keeps its own time: with a step of 100 ms, successive reads give 100, 200, 300 ms.
  Run.Clock = [step, now = std::chrono::steady_clock::time_point{}]() mutable { return now += step; };
}

}  // namespace tolvar::test
