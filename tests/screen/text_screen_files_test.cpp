/*
 * Exercises the text screen, the code page 437 conversion, the record and replacement files, and
 * the printing of reports. Most file tests build a TestProgram, which supplies a folder, a
 * scripted keyboard and a printer file LPT1, and then check the bytes left on disk. Text stays in
 * code page 437 inside the program and becomes UTF-8 on its way to the printer file. Keys must be
 * queued before the call that waits for them.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "screen/cp437.hpp"
#include "screen/data_files.hpp"
#include "screen/printer.hpp"
#include "screen/prompts.hpp"
#include "screen/report.hpp"
#include "screen/text_screen.hpp"
#include "support/file_size_limit.hpp"
#include "support/scripted_backend.hpp"
#include "support/test_program.hpp"

namespace tolvar {
namespace {

using test::Row;
using test::Rows;
using test::TestProgram;

TEST(TextScreen, WritesWrapAndScrollInsideTheWindow) {
  TextScreen s;
  s.SetWindow(11, 5, 15, 7);  // 5 columns, 3 rows
  s.SetTextColor(Yellow);
  s.SetBackground(Blue);
  s.Clear();
  s.Write("abcdefghijklmnopq");
  // Rows of 5: abcde / fghij / klmno, then pq scrolls the window up one row.
  EXPECT_EQ(Rows(s, 5, 7, 11, 15), "fghij\nklmno\npq");
  // The cursor counts from the window's corner: column 3, row 3 here is column 13, row 7 of the
  // screen, just after "pq".
  EXPECT_EQ(s.WhereX(), 3);
  EXPECT_EQ(s.WhereY(), 3);
  EXPECT_EQ(s.ReadCell(10, 5).Char, ' ');  // nothing outside the window
  EXPECT_EQ(s.ReadCell(16, 7).Char, ' ');
  EXPECT_EQ(s.ReadCell(11, 7).Attr, MakeAttr(Yellow, Blue));
  s.GotoXY(9, 1);  // outside the window: ignored
  EXPECT_EQ(s.WhereX(), 3);
  s.SetWindow(0, 1, 80, 25);  // invalid: ignored
  EXPECT_EQ(s.Window(), (Rect{11, 5, 15, 7}));
  s.Write("\r\nX");
  EXPECT_EQ(Rows(s, 5, 7, 11, 15), "klmno\npq\nX");
}

TEST(Cp437, MapsEveryByteAndTypedCharactersBack) {
  EXPECT_EQ(Cp437ToUnicode(201), U'\u2554');
  EXPECT_EQ(Cp437ToUnicode(205), U'\u2550');
  EXPECT_EQ(Cp437ToUnicode(24), U'\u2191');
  EXPECT_EQ(Cp437ToUnicode(25), U'\u2193');
  EXPECT_EQ(Cp437ToUnicode(0x84), U'\u00E4');
  EXPECT_EQ(Cp437ToUnicode(0xE1), U'\u00DF');
  // The counter is an int because a byte would wrap from 255 to 0 and the loop would never end.
  for (int b = 0x80; b < 256; ++b) {
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(static_cast<std::uint8_t>(b))), b) << b;
  }
  EXPECT_EQ(UnicodeToCp437(U'a'), 'a');
  EXPECT_FALSE(UnicodeToCp437(U'\u20AC'));  // the euro sign has no byte
  EXPECT_FALSE(UnicodeToCp437(U'\t'));
  EXPECT_EQ(Cp437ToUtf8("A\xC9\n\f", Cp437Controls::Kept), "A\u2554\n\f");
}

// Records count from 0. The 25 bytes hold records 0 and 1 and a tail of 5 bytes. Writing record 2
// starts at byte 20, covers the tail and leaves 30 bytes; writing record 4 would leave a gap at 3,
// so it is refused.
TEST(RecordFile, FindsFilesInAnyCaseAndCountsWholeRecords) {
  TestProgram t;
  t.WriteFile("OCT21.FB", std::string(25, 'x'));  // two records of 10 and a partial one
  RecordFile f;
  ASSERT_TRUE(f.OpenExisting(t.Dir, "oct21.fb", 10));
  EXPECT_EQ(f.Path().filename(), "OCT21.FB");
  EXPECT_EQ(f.RecordCount(), 2);
  char buffer[10] = {};
  EXPECT_TRUE(f.Read(1, buffer));
  EXPECT_FALSE(f.Read(2, buffer));  // the partial record is not a record
  EXPECT_TRUE(f.Write(1, "0123456789"));
  EXPECT_TRUE(f.Read(0, buffer));
  EXPECT_TRUE(f.Write(2, "abcdefghij"));  // overwrites the partial tail, appends
  EXPECT_FALSE(f.Write(4, "abcdefghij")); // never past the end
  EXPECT_EQ(f.RecordCount(), 3);
  EXPECT_TRUE(f.Close());
  EXPECT_EQ(t.FileBytes("OCT21.FB"), std::string(10, 'x') + "0123456789abcdefghij");

  // Opening a file that does not exist must fail without creating it.
  RecordFile missing;
  EXPECT_FALSE(missing.OpenExisting(t.Dir, "NOV1.FB", 10));
  EXPECT_FALSE(missing.IsOpen());
  EXPECT_FALSE(std::filesystem::exists(t.Dir / "NOV1.FB"));
}

TEST(ReplacementFile, ReplacesOnlyOnCommitAndKeepsTheExistingSpelling) {
  TestProgram t;
  t.WriteFile("week1.fb", "old");
  {
    ReplacementFile r;
    ASSERT_TRUE(r.Begin(t.Dir, "WEEK1.FB"));
    ASSERT_TRUE(r.Append("new!", 4));
    EXPECT_EQ(t.FileBytes("week1.fb"), "old");  // untouched until the commit
  }  // abandoned
  EXPECT_EQ(t.FileBytes("week1.fb"), "old");
  // Sets a mode the replacement has to carry over, since the commit must not change who can read
  // the file.
  std::filesystem::permissions(t.Dir / "week1.fb", std::filesystem::perms(0640));
  ReplacementFile r;
  ASSERT_TRUE(r.Begin(t.Dir, "WEEK1.FB"));
  ASSERT_TRUE(r.Append("new!", 4));
  ASSERT_TRUE(r.Commit());
  EXPECT_EQ(t.FileBytes("week1.fb"), "new!");
  EXPECT_EQ(std::filesystem::status(t.Dir / "week1.fb").permissions(), std::filesystem::perms(0640));
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(t.Dir)) ++files;
  EXPECT_EQ(files, 2);  // week1.fb and LPT1: no temporary left behind, no second spelling
}

TEST(PrinterChannel, AppendsReportsAsUtf8) {
  TestProgram t;
  t.WriteFile("LPT1", "earlier\n");
  PrinterChannel p;
  ASSERT_TRUE(p.Open(t.Dir / "LPT1"));
  ASSERT_TRUE(p.Print("M\x81LLER\n\f"));
  ASSERT_TRUE(p.Print("two\n"));
  p.Close();
  EXPECT_EQ(t.FileBytes("LPT1"), "earlier\nM\u00FCLLER\n\ftwo\n");

  PrinterChannel nowhere;
  EXPECT_FALSE(nowhere.Open(t.Dir / "no-such-folder" / "LPT1"));
  EXPECT_FALSE(nowhere.Print("x"));
  EXPECT_FALSE(nowhere.LastError().empty());
}

TEST(PrintReport, ReportsWhereThePrintoutWentOrWhyNot) {
  TestProgram t;
  // Queued beforehand to answer the message PrintReport shows. The test queues one key for each of
  // its two calls, and none may remain at the end.
  t.Keys.Char(' ');
  EXPECT_TRUE(PrintReport(t.Run, "line\n\f"));
  EXPECT_TRUE(t.Keys.WasShown("The printout was added to the file LPT1"));
  EXPECT_EQ(t.Printed().substr(t.Printed().size() - 6), "line\n\f");

  t.Run.Printer.Close();
  t.Run.Printer.Open(t.Dir / "missing-folder" / "LPT1");
  t.Keys.Char(' ');
  EXPECT_FALSE(PrintReport(t.Run, "x\n"));
  EXPECT_TRUE(t.Keys.WasShown("P  R  O  B  L  E  M"));
  EXPECT_EQ(t.Keys.Remaining(), 0u);
}

}  // namespace
}  // namespace tolvar

namespace tolvar {
namespace {


// The lines add up to 508,890 bytes. Text() must give them back in order and still allow
// appending, and they stay in code page 437 until printed.
TEST(Report, ALargeReportSpillsAndComesBackWhole) {
  Report report;
  std::string expected;
  for (int i = 0; i < 40000; ++i) {
    const std::string line = "line " + std::to_string(i) + " \x81\n";
    report += line;
    expected += line;
  }
  ASSERT_TRUE(report.Ok());
  EXPECT_EQ(report.Text(), expected);
  report += "more\f";
  EXPECT_EQ(report.Text(), expected + "more\f");

  TestProgram t;
  ASSERT_TRUE(t.Run.Printer.Print(report));
  EXPECT_EQ(t.Printed(), Cp437ToUtf8(expected + "more\f", Cp437Controls::Kept));
}

TEST(Report, APrinterFileThatCannotTakeTheWholeReportKeepsNoneOfIt) {
  TestProgram t;
  ASSERT_TRUE(t.Run.Printer.Print("an earlier printout\n\f"));
  const std::string before = t.Printed();
  Report report;
  // 20,000 lines of 32 bytes make 640,000 bytes, far more than the 100,000 the limit leaves, so
  // the write fails partway.
  for (int i = 0; i < 20000; ++i) report += "a line of a long weekly summary\n";
  {
    test::FileSizeLimit limit(before.size() + 100000);
    EXPECT_FALSE(t.Run.Printer.Print(report));
  }
  // Whatever was written before the failure must be taken back, or the next printout would follow
  // half a report.
  EXPECT_EQ(t.Printed(), before);
  EXPECT_FALSE(t.Run.Printer.LastError().empty());
  ASSERT_TRUE(t.Run.Printer.Print("next\n"));  // the channel goes on
  EXPECT_EQ(t.Printed(), before + "next\n");
}

}  // namespace
}  // namespace tolvar
