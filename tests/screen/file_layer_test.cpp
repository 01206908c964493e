// The file layer against the folder as the system really has it: a second
// run, what a dead run left, odd kinds of files under the pool's names,
// links, names beyond ASCII, and where the shipped data is found.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "screen/cp437.hpp"
#include "screen/data_files.hpp"
#include "screen/data_folders.hpp"
#include "screen/folder_lock.hpp"
#include "screen/printer.hpp"
#include "screen/record_blocks.hpp"
#include "screen/prompts.hpp"
#include "support/scripted_backend.hpp"
#include "support/test_program.hpp"

namespace tolvar {
namespace {

namespace fs = std::filesystem;
using test::TestProgram;

// Gives the names of all entries, folders and links included, as a set, so that two states of a
// folder compare equal whatever order the system lists them in.
std::set<std::string> FilesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

// Ends the test program when a call blocks, instead of hanging the suite.
class Deadline {
 public:
  // SIGALRM ends the process by default. A process has a single alarm, so a second Deadline alive
  // at the same time would replace the first one's time.
  explicit Deadline(unsigned seconds) { ::alarm(seconds); }
  // Cancels the pending alarm; otherwise it would strike a later test.
  ~Deadline() { ::alarm(0); }
};

TEST(FolderLock, ASecondRunIsRefusedAndNamesTheFirstUntilItEnds) {
  TestProgram t;
  FolderLock first;
  std::string message;
  ASSERT_TRUE(first.Take(t.Dir, &message)) << message;
  ASSERT_TRUE(first.Held());
  const std::string lockBytes = t.FileBytes(kLockFileName);
  // The lock file holds the process number and a newline, from which a refused run can name the
  // holder.
  EXPECT_EQ(lockBytes, std::to_string(::getpid()) + "\n");

  // A lock is the open file's: a second one is refused even in this process.
  FolderLock second;
  EXPECT_FALSE(second.Take(t.Dir, &message));
  EXPECT_NE(message.find("already open"), std::string::npos) << message;
  EXPECT_NE(message.find("(process " + std::to_string(::getpid()) + ")"), std::string::npos) << message;
  // The refused attempt must not empty or rewrite the holder's file.
  EXPECT_EQ(t.FileBytes(kLockFileName), lockBytes);

  // Another descriptor of the lock file opened and closed does not free it.
  ::close(::open((t.Dir / kLockFileName).c_str(), O_RDONLY));
  // A classic POSIX record lock would be lost here, since closing any descriptor of a file drops
  // the process's record locks on it.
  EXPECT_FALSE(second.Take(t.Dir, &message));

  first.Release();
  // The object refused twice can still take the lock once it is free.
  EXPECT_TRUE(second.Take(t.Dir, &message)) << message;
}

TEST(FolderLock, TakingItRemovesOnlyTheTemporariesADeadRunLeft) {
  TestProgram t;
  t.WriteFile("WEEK1.FB", "day");
  // A temporary is named .tolvar-, the target's name, a dash and six characters. This one and the
  // next fit the pattern and are plain files, so both must go.
  t.WriteFile(".tolvar-WEEK1.FB-a1B2c3", "half a day");
  t.WriteFile(".tolvar-bob.xch-ZZZZZZ", "half an exchange");
  t.WriteFile(".tolvar-notes", "not ours: no six-character tail");
  t.WriteFile(".tolvar-WEEK1.FB-abc", "not ours: too short a tail");
  fs::create_directory(t.Dir / ".tolvar-D.FB-abcdef");  // a folder is never removed
  // The name fits the pattern, so only being a link keeps it from removal.
  fs::create_symlink("WEEK1.FB", t.Dir / ".tolvar-L.FB-qwerty");
  const std::set<std::string> before = FilesIn(t.Dir);

  FolderLock lock;
  std::string message;
  ASSERT_TRUE(lock.Take(t.Dir, &message)) << message;
  // Built from the listing taken before, so that whatever the fixture put in the folder counts as
  // well.
  std::set<std::string> expected = before;
  expected.erase(".tolvar-WEEK1.FB-a1B2c3");
  expected.erase(".tolvar-bob.xch-ZZZZZZ");
  expected.insert(kLockFileName);
  EXPECT_EQ(FilesIn(t.Dir), expected);
  EXPECT_EQ(t.FileBytes("WEEK1.FB"), "day");

  // A refused run leaves the first run's work in progress alone.
  t.WriteFile(".tolvar-WEEK2.FB-x9x9x9", "the first run's");
  FolderLock second;
  EXPECT_FALSE(second.Take(t.Dir, &message));
  // The clean-up may run only once the lock is held; done earlier, it would delete a file that the
  // first run is still writing.
  EXPECT_EQ(t.FileBytes(".tolvar-WEEK2.FB-x9x9x9"), "the first run's");
}

TEST(FolderLock, ALockFileThatIsALinkIsNotWrittenThrough) {
  TestProgram t;
  t.WriteFile("players.fb", "participants");
  // Were the link followed, writing the process number would destroy the participants.
  fs::create_symlink("players.fb", t.Dir / kLockFileName);
  FolderLock lock;
  std::string message;
  EXPECT_FALSE(lock.Take(t.Dir, &message));
  EXPECT_NE(message.find("cannot be locked"), std::string::npos) << message;
  EXPECT_EQ(t.FileBytes("players.fb"), "participants");
}

TEST(DataFiles, AnythingButAFileUnderADataFileNameIsReportedAsWhatItIs) {
  TestProgram t;
  fs::create_directory(t.Dir / "players.fb");
  // Opening a pipe with nobody at the other end can block without limit, which is why each case
  // runs under a Deadline.
  ASSERT_EQ(::mkfifo((t.Dir / "WEEK1.FB").c_str(), 0644), 0);
  // The link leads to a device, so the kind must be judged by what the link points to, not by the
  // link.
  fs::create_symlink("/dev/null", t.Dir / "WEEK2.FB");
  struct Case {
    const char* Name;
    const char* Reason;
  };
  // The typed names differ from the disk in case for the first two; the reason gives the name as
  // it is on disk.
  for (const Case& c : {Case{"PLAYERS.FB", "players.fb is a folder, not a file"},
                        Case{"week1.fb", "WEEK1.FB is a named pipe, not a file"},
                        Case{"WEEK2.FB", "WEEK2.FB is a device, not a file"}}) {
    SCOPED_TRACE(c.Name);
    Deadline deadline(10);
    RecordFile file;
    EXPECT_FALSE(file.OpenExisting(t.Dir, c.Name, 10));
    EXPECT_EQ(file.LastError(), c.Reason);
    EXPECT_FALSE(file.IsOpen());
    ReplacementFile replacement;
    EXPECT_FALSE(replacement.Begin(t.Dir, c.Name));
    EXPECT_EQ(replacement.LastError(), c.Reason);
    std::string error;
    EXPECT_FALSE(CreateTextFile(t.Dir, c.Name, " ", &error));
    EXPECT_EQ(error, c.Reason);
    RecordBlockReader blocks;
    // The block reader takes a finished path, so the match regardless of case is made by
    // ResolveDataFile first.
    EXPECT_FALSE(blocks.Open(ResolveDataFile(t.Dir, c.Name), 10, 0));
    EXPECT_EQ(blocks.LastError(), c.Reason);
  }
  RecordFile missing;
  EXPECT_FALSE(missing.OpenExisting(t.Dir, "WEEK3.FB", 10));
  // With no entry to match, the message keeps the name as typed and adds the system's reason.
  EXPECT_EQ(missing.LastError(), "cannot open WEEK3.FB: No such file or directory");
  // Nothing was left beside them.
  EXPECT_EQ(FilesIn(t.Dir), (std::set<std::string>{"LPT1", "players.fb", "WEEK1.FB", "WEEK2.FB"}));
}

TEST(PrinterChannel, TakesAFileOrADeviceAndRefusesAnythingElseWithoutWaiting) {
  TestProgram t;
  const fs::path dir = t.Dir / "kinds";
  fs::create_directory(dir);
  fs::create_directory(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
  // A device is accepted here, unlike under a data file's name.
  fs::create_symlink("/dev/null", dir / "device");
  struct Case {
    const char* Name;
    bool Opens;
    const char* Error;
  };
  for (const Case& c : {Case{"new", true, ""}, Case{"device", true, ""},
                        Case{"folder", false, "folder is a folder, not a file or a printer"},
                        Case{"pipe", false, "pipe is a named pipe, not a file or a printer"}}) {
    SCOPED_TRACE(c.Name);
    Deadline deadline(10);
    PrinterChannel printer;
    EXPECT_EQ(printer.Open(dir / c.Name), c.Opens);
    EXPECT_EQ(printer.LastError(), c.Error);
    // Printing on a channel that failed to open must report failure too.
    EXPECT_EQ(printer.Print("page\n\f"), c.Opens);
  }
  EXPECT_EQ(t.FileBytes("kinds/new"), "page\n\f");
  struct stat st {};
  ASSERT_EQ(::stat((dir / "pipe").c_str(), &st), 0);
  // The refused pipe is still a pipe: it was not replaced by a file.
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST(PrinterChannel, AProblemWithThePrinterFileNamesTheFileNotItsFolder) {
  TestProgram t;
  PrinterChannel printer;
  EXPECT_FALSE(printer.Open(t.Dir / "a-folder-with-a-rather-long-name" / "and-another-one-below-it" / "LPT1"));
  EXPECT_EQ(printer.LastError(), "cannot open LPT1: No such file or directory");
}

TEST(ShowProblem, ALineTooLongForTheBoxGoesOnInASpareRowAndNoLineIsLost) {
  TestProgram t;
  // One key for each of the two boxes.
  t.Keys.Char(' ').Char(' ');
  const std::string longLine = "JOHNSON-WEEK1-RETURNED.X is a named pipe, not a file and so on";
  ShowProblem(t.Run, {"The file JOHNSON-WEEK1-RETURNED.X could not be opened:", longLine, "Nothing was changed."});
  // Four lines leave no spare row: the long one is cut, the last one stays.
  ShowProblem(t.Run, {"The game day NOV04.FB could not be written:", longLine, "A day file of that date",
                      "is unchanged."});
  ASSERT_EQ(t.Keys.SeenScreens().size(), 2u);
  // Cuts line y, counted from 1, out of a saved screen. A screen cell is one byte, so substr(12)
  // starts at column 13.
  auto row = [&t](int screen, int y) {
    const std::string& text = t.Keys.SeenScreens()[static_cast<std::size_t>(screen)];
    std::size_t at = 0;
    for (int i = 1; i < y; ++i) at = text.find('\n', at) + 1;
    return text.substr(at, text.find('\n', at) - at);
  };
  // The box's text column is 13 of the screen, its right frame at 69.
  EXPECT_EQ(row(0, 13).substr(12), "The file JOHNSON-WEEK1-RETURNED.X could not be opened:  \xBA");
  // The text is 54 characters wide. This part takes 52, and " and" would make it 56, so the line
  // breaks before that word and goes on in the fourth row.
  EXPECT_EQ(row(0, 14).substr(12), "JOHNSON-WEEK1-RETURNED.X is a named pipe, not a file    \xBA");
  EXPECT_EQ(row(0, 15).substr(12, 10), "and so on ");
  EXPECT_EQ(row(0, 16).substr(12, 21), "Nothing was changed. ");
  // With no row to spare the line is cut at exactly 54 characters, in the middle of "and".
  EXPECT_EQ(row(1, 14).substr(12), "JOHNSON-WEEK1-RETURNED.X is a named pipe, not a file a  \xBA");
  EXPECT_EQ(row(1, 15).substr(12, 24), "A day file of that date ");
  EXPECT_EQ(row(1, 16).substr(12, 14), "is unchanged. ");
}

TEST(ReplacementFile, ALinkStaysAndTheFileItPointsToIsReplaced) {
  TestProgram t;
  fs::create_directory(t.Dir / "kept");
  t.WriteFile("kept/week1.dat", "old");
  // An unusual mode, so that a replacement made with default permissions would show.
  fs::permissions(t.Dir / "kept/week1.dat", fs::perms(0640));
  fs::create_symlink("kept/week1.dat", t.Dir / "WEEK1.FB");
  ReplacementFile r;
  ASSERT_TRUE(r.Begin(t.Dir, "week1.fb")) << r.LastError();
  EXPECT_EQ(r.Target(), fs::canonical(t.Dir / "kept/week1.dat"));
  ASSERT_TRUE(r.Append("new", 3));
  ASSERT_TRUE(r.Commit()) << r.LastError();
  // Renaming the new file onto the link's own name would have destroyed the link.
  EXPECT_TRUE(fs::is_symlink(t.Dir / "WEEK1.FB"));
  EXPECT_EQ(t.FileBytes("kept/week1.dat"), "new");
  EXPECT_EQ(fs::status(t.Dir / "kept/week1.dat").permissions(), fs::perms(0640));
  EXPECT_EQ(FilesIn(t.Dir / "kept"), (std::set<std::string>{"week1.dat"}));

  fs::create_symlink("nowhere.dat", t.Dir / "WEEK2.FB");
  ReplacementFile dangling;
  // A dangling link is refused rather than followed, so the missing target is not created.
  EXPECT_FALSE(dangling.Begin(t.Dir, "WEEK2.FB"));
  EXPECT_EQ(dangling.LastError(), "WEEK2.FB is a link to a file that is not there");
  EXPECT_FALSE(fs::exists(t.Dir / "nowhere.dat"));
}

TEST(ReplacementFile, PermissionsThatCannotBeKeptAreReportedAndNothingIsReplaced) {
  TestProgram t;
  t.WriteFile("WEEK1.FB", "old");
  fs::permissions(t.Dir / "WEEK1.FB", fs::perms(0640));
  const std::set<std::string> before = FilesIn(t.Dir);
  ReplacementFile r;
  // While the hook returns true, changes to files fail as if the disk were full.
  SetWriteFault([] { return true; });  // the first change asked for is the permissions
  const bool begun = r.Begin(t.Dir, "WEEK1.FB");
  // Taken off before any check, so that the fault cannot reach other file work.
  SetWriteFault(nullptr);
  EXPECT_FALSE(begun);
  EXPECT_EQ(r.LastError(), "permissions of WEEK1.FB: No space left on device");
  // After a failed Begin the object stays unusable: neither Append nor Commit may touch the old
  // file.
  EXPECT_FALSE(r.Append("new", 3));
  EXPECT_FALSE(r.Commit());
  EXPECT_EQ(t.FileBytes("WEEK1.FB"), "old");
  EXPECT_EQ(FilesIn(t.Dir), before);  // no temporary left
}

TEST(ReplacementFile, RecordsAcrossManyBlocksArriveWhole) {
  TestProgram t;
  std::string expected;
  ReplacementFile r;
  ASSERT_TRUE(r.Begin(t.Dir, "BIG.FB"));
  for (int n = 0; n < 200; ++n) {
    // 2023 bytes do not divide evenly into the usual block sizes, so records cross block borders,
    // and the changing letter shows a piece lost or out of order.
    const std::string record(2023, static_cast<char>('A' + n % 26));
    expected += record;
    ASSERT_TRUE(r.Append(record.data(), record.size()));
  }
  const std::string huge(200000, 'z');  // more than a block in one piece
  expected += huge;
  ASSERT_TRUE(r.Append(huge.data(), huge.size()));
  // Until Commit nothing exists under the target's name, even with 604600 bytes appended.
  EXPECT_FALSE(fs::exists(t.Dir / "BIG.FB"));
  ASSERT_TRUE(r.Commit());
  EXPECT_EQ(t.FileBytes("BIG.FB"), expected);
}

TEST(FileNames, NamesTypedInCodePage437AreUtf8OnDiskAndBack) {
  TestProgram t;
  // The literal is split because a hex escape takes in every hex digit that follows: without the
  // break, the e would become part of the number.
  EXPECT_EQ(DiskFileName("j\x94" "e"), "j\u00F6e");
  EXPECT_EQ(DiskFileName("WEEK\x8E.FB"), "WEEK\u00C4.FB");
  EXPECT_EQ(ShownFileName(fs::path("/x/j\u00F6e2")), "j\x94" "e2");
  // The euro sign has no place in code page 437 and a lone 0xFF is not valid UTF-8; each becomes
  // one question mark.
  EXPECT_EQ(Utf8TextToCp437("caf\u00E9 \u20AC \xFF."), "caf\x82 ? ?.");

  // Written under the typed name, found under it in any case of its ASCII letters.
  ASSERT_TRUE(CreateTextFile(t.Dir, "j\x94" "e", "x"));
  EXPECT_TRUE(fs::exists(t.Dir / "j\u00F6e"));
  EXPECT_TRUE(DataFileExists(t.Dir, "J\x94" "E"));
  std::ofstream(t.Dir / "j\u00F6e2") << std::string(20, 'r');
  RecordFile file;
  ASSERT_TRUE(file.OpenExisting(t.Dir, "j\x94" "e2", 10)) << file.LastError();
  // 20 bytes in records of 10 give records 0 and 1, so 2 is the first number past the end.
  EXPECT_EQ(file.RecordCount(), 2);
  char record[10];
  EXPECT_FALSE(file.Read(2, record));
  // The message carries the name in code page 437, ready for the screen, not as the UTF-8 found on
  // disk.
  EXPECT_EQ(file.LastError(), "record 2 is past the end of j\x94" "e2");

  ReplacementFile r;
  ASSERT_TRUE(r.Begin(t.Dir, "\x81" "BER.FB"));
  ASSERT_TRUE(r.Append("day", 3));
  ASSERT_TRUE(r.Commit());
  EXPECT_EQ(t.FileBytes("\u00FC" "BER.FB"), "day");
  EXPECT_TRUE(DeleteDataFile(t.Dir, "\x81" "BER.FB"));
  EXPECT_FALSE(fs::exists(t.Dir / "\u00FC" "BER.FB"));
}

TEST(FileNames, TheProgramsOwnFilesAreKnownByName) {
  EXPECT_TRUE(IsProgramFileName(".tolvar.lock"));
  EXPECT_TRUE(IsProgramFileName(".TOLVAR.LOCK"));
  EXPECT_TRUE(IsProgramFileName(".tolvar-WEEK1.FB-Ab12Cd"));
  EXPECT_FALSE(IsProgramFileName("tolvar.lock"));
  // What follows the last dash is WEEK1.FB, eight characters instead of six, so this is not taken
  // for a temporary.
  EXPECT_FALSE(IsProgramFileName(".tolvar-WEEK1.FB"));
  EXPECT_FALSE(IsProgramFileName("bob.xch"));
}

TEST(DataFolders, BesideTheProgramThenTheUsersThenTheSystemsThenABuildTreesSource) {
  TestProgram t;
  struct Case {
    const char* What;
    // In order: the program's path, XDG_DATA_HOME, XDG_DATA_DIRS and the home folder.
    DataFolderFacts Facts;
    std::vector<fs::path> Folders;
  };
  // The first folder comes from the program's path: /opt/tv/bin/tolvar gives /opt/tv/share/tolvar.
  // In the list "/a:relative/b::/c/" the relative and the empty entry are dropped, leaving /a and
  // /c. A folder reached in two ways is listed twice, as /usr/share/tolvar is when the variables
  // are empty.
  const std::vector<Case> cases = {
      {"defaults", {"/opt/tv/bin/tolvar", std::nullopt, std::nullopt, "/home/ann"},
       {"/opt/tv/share/tolvar", "/home/ann/.local/share/tolvar", "/usr/local/share/tolvar", "/usr/share/tolvar"}},
      {"variables", {"/usr/bin/tolvar", "/data/ann", "/a:relative/b::/c/", "/home/ann"},
       {"/usr/share/tolvar", "/data/ann/tolvar", "/a/tolvar", "/c/tolvar"}},
      {"empty variables count as unset", {"/usr/bin/tolvar", "", "", std::nullopt},
       {"/usr/share/tolvar", "/usr/local/share/tolvar", "/usr/share/tolvar"}},
      {"a relative XDG_DATA_HOME is ignored", {"/usr/bin/tolvar", "here", "/s", "/home/ann"},
       {"/usr/share/tolvar", "/s/tolvar"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_EQ(ProgramDataFolders(c.Facts), c.Folders);
  }
  // A program with the build's marker beside it also looks in the folder it names.
  fs::create_directories(t.Dir / "build");
  // The newline at the end of the marker must not become part of the folder's name.
  std::ofstream(t.Dir / "build" / kBuildTreeMarker) << "/src/tolvar/data\n";
  const std::vector<fs::path> built = ProgramDataFolders({t.Dir / "build/tolvar", "/x", "/y", std::nullopt});
  // The marker's folder comes last and is used as written, with no tolvar added to it.
  EXPECT_EQ(built, (std::vector<fs::path>{t.Dir / "share/tolvar", "/x/tolvar", "/y/tolvar", "/src/tolvar/data"}));
}

}  // namespace
}  // namespace tolvar
