// The printer command: its words reach it as they stand (no shell), the
// printout arrives whole on its standard input, and every way it can fail
// is reported and sends the printout to the printer file instead.
#include "screen/printer_command.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "screen/prompts.hpp"
#include "screen/report.hpp"
#include "support/test_program.hpp"

namespace tolvar {
namespace {

using test::TestProgram;

// Scripts standing in for lp, in a folder put first on PATH for the test.
class PrinterCommandTest : public ::testing::Test {
 protected:
  // Puts the scripts' folder in front of the old search path, so a bare name such as record-lp is
  // found there while the scripts themselves still find cat further along.
  PrinterCommandTest() {
    bin = t.Dir / "bin";
    std::filesystem::create_directory(bin);
    const char* path = std::getenv("PATH");
    // getenv gives null when PATH is unset, and a std::string must not be built from null. The
    // copy is also needed because the setenv below may invalidate the pointer.
    oldPath = path != nullptr ? path : "";
    setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
    // Records its arguments one per line and its input.
    Script("record-lp", "printf '%s\\n' \"$@\" >\"" + (t.Dir / "args").string() + "\"\ncat >\"" +
                            (t.Dir / "input").string() + "\"\necho 'request id is office-1'\n");
    // Reads its whole input before it exits, so the sender sees status 3 and not a broken pipe,
    // even with a large printout.
    Script("failing-lp", "cat >/dev/null\necho 'lp: The printer or class does not exist.' >&2\nexit 3\n");
    Script("deaf-lp", "exit 0\n");
  }
  // The environment belongs to the whole process, so the old search path goes back for the tests
  // that follow.
  ~PrinterCommandTest() override { setenv("PATH", oldPath.c_str(), 1); }

  void Script(const std::string& name, const std::string& body) {
    const std::filesystem::path path = bin / name;
    // The stream is a temporary: it is flushed and closed at the end of this statement, before
    // anyone runs the script. The permissions below add the execute bit it needs to be started by
    // name.
    std::ofstream(path) << "#!/bin/sh\n" << body;
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  }

  TestProgram t;
  std::filesystem::path bin;
  std::string oldPath;
};

TEST(PrinterCommandWords, SplitAtBlanksAndTabsWithoutQuoting) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"lp -d office", "lp -d office"},
      {"  lp\t-d   office  ", "lp -d office"},
      {"lp -d 'big office'", "lp -d 'big office'"},
      {"", ""},
      {" \t ", ""},
  };
  for (const auto& [text, words] : cases) {
    PrinterCommand command;
    command.Set(text);
    // Text() gives the words joined by single blanks, so a run of blanks and tabs shrinks to one
    // and quote marks stay as ordinary characters.
    EXPECT_EQ(command.Text(), words) << text;
    EXPECT_EQ(command.IsSet(), !words.empty()) << text;
  }
}

TEST_F(PrinterCommandTest, TheCommandGetsItsWordsAsTheyStandAndThePrintoutWhole) {
  PrinterCommand command;
  // A shell would expand $HOME and *, and end the command at the semicolon. Here the script must
  // get exactly three arguments, which it records on three lines.
  command.Set("record-lp -d $HOME;rm *");
  Report report;
  // Byte 0x81 is the u with two dots in the DOS code page; the command must receive it as the
  // UTF-8 pair C3 BC, with the form feed unchanged.
  report += "Page: 1\nM\x81LLER\n\f\n";
  ASSERT_TRUE(command.Send(report)) << command.LastError();
  EXPECT_EQ(t.FileBytes("args"), "-d\n$HOME;rm\n*\n");
  EXPECT_EQ(t.FileBytes("input"), "Page: 1\nM\xC3\xBCLLER\n\f\n");
}

TEST_F(PrinterCommandTest, FailuresAreReported) {
  struct Case {
    std::string command, message, output;
  };
  const std::vector<Case> cases = {
      {"failing-lp -d office", "failing-lp ended with status 3", "lp: The printer or class does not exist."},
      {"no-such-lp -d office", "cannot start no-such-lp: No such file or directory", ""},
      // Stops before reading a printout bigger than a pipe holds: no
      // SIGPIPE ends this program.
      {"deaf-lp", "deaf-lp did not take the whole printout: Broken pipe", ""},
  };
  for (const Case& c : cases) {
    PrinterCommand command;
    command.Set(c.command);
    Report report;
    // One mebibyte is far above the usual 64 KiB pipe buffer. A short text could fit into the pipe
    // before deaf-lp exits, and its status 0 would then look like success.
    report += std::string(1 << 20, 'x');
    EXPECT_FALSE(command.Send(report)) << c.command;
    EXPECT_EQ(command.LastError(), c.message);
    EXPECT_EQ(command.LastOutput(), c.output);
  }
  sigset_t blocked;
  // With a null new set the call changes nothing and only reads this thread's signal mask.
  pthread_sigmask(SIG_SETMASK, nullptr, &blocked);
  EXPECT_FALSE(sigismember(&blocked, SIGPIPE)) << "SIGPIPE stays held back after the printout";
}

TEST_F(PrinterCommandTest, APrintoutSentToTheCommandIsNotInThePrinterFile) {
  t.Run.PrintCommand.Set("record-lp -d office");
  // The key is queued first because the message box waits for one inside PrintReport.
  t.Keys.Enter();
  EXPECT_TRUE(PrintReport(t.Run, "THE PRINTOUT\n\f\n"));
  EXPECT_EQ(t.FileBytes("input"), "THE PRINTOUT\n\f\n");
  EXPECT_EQ(t.Printed(), "");
  EXPECT_TRUE(t.Keys.WasShown("The printout was sent to the printer with"));
  EXPECT_TRUE(t.Keys.WasShown("record-lp -d office."));
}

TEST_F(PrinterCommandTest, WhenTheCommandFailsThePrintoutGoesToThePrinterFileAndTheBoxSaysBoth) {
  t.Run.PrintCommand.Set("failing-lp -d office");
  t.Keys.Enter();
  // The result is true although the command failed, since the printout was kept in the printer
  // file.
  EXPECT_TRUE(PrintReport(t.Run, "THE PRINTOUT\n\f\n"));
  EXPECT_EQ(t.Printed(), "THE PRINTOUT\n\f\n");
  EXPECT_TRUE(t.Keys.WasShown("Printing with failing-lp -d office failed:"));
  EXPECT_TRUE(t.Keys.WasShown("failing-lp ended with status 3"));
  EXPECT_TRUE(t.Keys.WasShown("lp: The printer or class does not exist."));
  EXPECT_TRUE(t.Keys.WasShown("It was added to the file LPT1 in this folder instead."));
  EXPECT_EQ(t.Run.Popups.Depth(), 0u);
}

}  // namespace
}  // namespace tolvar
