/*
 * Runs GameDayCreation from its first screen to the written day file, with scripted keys and a
 * data directory of its own. The script gives the date, the answers about an existing day and the
 * participants, and then the games; the result is a file of fixed-size records, the blank first
 * and a sheet for each active participant after it. Many checks compare raw bytes, since the
 * layout on disk matters as much as the values. The helpers type the keys in the order the
 * questions come, so a new question in the section means a change there.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>

#include "gamedays/game_day_creation.hpp"
#include "gamedays/team_selection.hpp"
#include "pool/day_file.hpp"
#include "pool/game_sheet_record.hpp"
#include "pool/participant_file.hpp"
#include "pool/participant_record.hpp"
#include "pool/team_list.hpp"
#include "screen/keys.hpp"
#include "support/big_pool.hpp"
#include "support/file_size_limit.hpp"
#include "support/test_program.hpp"

namespace tolvar {
namespace {

using test::ScriptedBackend;
using test::TestProgram;

// Both the size of a record and the distance from one to the next: record n starts at n *
// kSheetSize.
constexpr std::size_t kSheetSize = sizeof(GameSheetRecord);

// One record of players.fb; an inactive player is written to the file as well.
struct Player {
  bool Active;
  const char* Last;
  const char* First;
};

// One game as typed: kind, the letters and list number of each team, the
// favorite, the spread (only asked with a favorite) and the answer at
// "Is This Correct".
struct Game {
  char Kind;
  const char* Team1Prefix;
  const char* Team1Number;
  const char* Team2Prefix;
  const char* Team2Number;
  const char* Favorite;
  const char* Spread;  // nullptr for a pick game
  char Correct = 'Y';
};

// Types the answers in the order of the questions. A null Spread types nothing at all, because
// favorite 0 brings no spread question and an extra line would be taken as the answer to the next
// one.
void TypeGame(ScriptedBackend& keys, const Game& g) {
  keys.Char(static_cast<std::uint8_t>(g.Kind));
  keys.Line(g.Team1Prefix).Line(g.Team1Number);
  keys.Line(g.Team2Prefix).Line(g.Team2Number);
  keys.Line(g.Favorite);
  if (g.Spread != nullptr) keys.Line(g.Spread);
  keys.Char(static_cast<std::uint8_t>(g.Correct));
}

// Record n of a day file's bytes; a failure (and zeros) when it is too short.
GameSheetRecord SheetAt(const std::string& file, std::size_t n) {
  GameSheetRecord sheet{};
  // Record n needs n + 1 whole records in the file: record 2 needs three.
  if (file.size() < (n + 1) * kSheetSize) {
    // ADD_FAILURE and not an ASSERT, which cannot be used in a function that returns a value.
    ADD_FAILURE() << "the day file has no record " << n;
    return sheet;
  }
  std::memcpy(&sheet, file.data() + n * kSheetSize, kSheetSize);
  return sheet;
}

class GameDayCreationTest : public ::testing::Test {
 protected:
  // The pro teams are chosen from this table, so it has to be filled before a game is entered.
  // Tests that make a TestProgram of their own and enter games do the same.
  GameDayCreationTest() { InitTeamNameTable(t.Run); }

  void WritePlayers(const std::vector<Player>& players) {
    std::string bytes;
    for (const Player& p : players) {
      // RecordBuffer serves as scratch space here and is reset for each player, so nothing of the
      // one before is written with the next.
      InitParticipantRecord(t.Run);
      t.Run.RecordBuffer.Active = p.Active ? 1 : 0;
      t.Run.RecordBuffer.LastName = p.Last;
      t.Run.RecordBuffer.FirstName = p.First;
      bytes.append(reinterpret_cast<const char*>(&t.Run.RecordBuffer), sizeof(ParticipantRecord));
    }
    t.WriteFile("players.fb", bytes);
  }

  // F1, the date name, the key at the introduction and, when a day of that
  // date exists, the answer to replacing it; then the participants answer.
  void StartRun(const char* date, char replace, char participants) {
    t.Keys.Scan(scan::F1).Line(date).Char(' ');
    // 0 stands for no key: the question about replacing comes only when the day exists.
    if (replace != 0) t.Keys.Char(static_cast<std::uint8_t>(replace));
    t.Keys.Char(static_cast<std::uint8_t>(participants));
  }

  // The games, each followed by Y at "Input Another" but the last by N.
  void TypeGames(const std::vector<Game>& games) {
    for (std::size_t i = 0; i < games.size(); ++i) {
      TypeGame(t.Keys, games[i]);
      // A game answered with N at "Is This Correct" gets no key here, as "Input Another" does not
      // follow it. The caution box that does follow needs a key from the test itself.
      if (games[i].Correct == 'Y') t.Keys.Char(i + 1 < games.size() ? 'Y' : 'N');
    }
  }

  void RunSection() {
    ASSERT_NO_THROW(GameDayCreation(t.Run));
    // Keys left over mean that the section ended earlier than the script expected, even if it did
    // not throw.
    EXPECT_EQ(t.Keys.Remaining(), 0u);
    EXPECT_EQ(t.Run.Popups.Depth(), 0u);
  }

  std::vector<std::string> DirEntries() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(t.Dir)) names.push_back(e.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    return names;
  }

  TestProgram t;
};

// Prefix and list number together name a team: "CH" with 1 is CHICAGO BEARS, "NEW" with 2 is NEW
// YORK JETS. Favorite 1 makes it BEARS by 3.5.
const Game kBearsJets{'P', "CH", "1", "NEW", "2", "1", "3.5"};
// Lower-case prefixes find their teams too. Favorite 0 makes this a pick game, so there is no
// spread to type.
const Game kPickGame{'P', "dol", "1", "bil", "1", "0", nullptr};
// The kind is typed in lower case and has to be stored as 'P'.
const Game kSevenPoints{'p', "49", "1", "RAI", "1", "2", "7"};

TEST_F(GameDayCreationTest, ThreeGamesGiveTheBlankAndASheetPerActiveParticipantInFileOrder) {
  // DOE is inactive and stands between the other two, which tells a player's place in the file
  // from the number of the sheet. JONES has a first name of one blank.
  WritePlayers({{true, "SMITH", "JOHN"}, {false, "DOE", "JANE"}, {true, "JONES", " "}});
  StartRun("oct21", 0, 'Y');
  TypeGames({kBearsJets, kPickGame, kSevenPoints});
  RunSection();

  const std::string file = t.FileBytes("OCT21.FB");
  // The blank and two sheets; DOE gets none.
  ASSERT_EQ(file.size(), 3 * kSheetSize);
  EXPECT_EQ(t.Run.DayFileName, "OCT21.FB");

  // The blank: its owner names blank-filled behind their text.
  EXPECT_EQ(file.substr(14, 16), "\x09" "B_L_A_N_K" + std::string(6, ' '));
  // The first name is one blank: a length byte of 1 and ten blanks, 11 bytes in all.
  EXPECT_EQ(file.substr(30, 11), "\x01" + std::string(10, ' '));
  const GameSheetRecord blank = SheetAt(file, 0);
  EXPECT_EQ(blank.OwnerIndex.Get(), 32000);

  const GameSheetRecord smith = SheetAt(file, 1);
  const GameSheetRecord jones = SheetAt(file, 2);
  // A name is stored as its length byte, its text and blanks up to the field's end: 1 + 5 + 10 =
  // 16 bytes for SMITH.
  EXPECT_EQ(file.substr(kSheetSize + 14, 16), "\x05SMITH" + std::string(10, ' '));
  EXPECT_EQ(file.substr(kSheetSize + 30, 11), "\x04JOHN" + std::string(6, ' '));
  EXPECT_EQ(smith.OwnerIndex.Get(), 0);
  EXPECT_EQ(jones.OwnerLastName.Str(), "JONES");
  // The index is the place in players.fb counted from 0, with inactive players included: JONES is
  // 2 although his is the second sheet.
  EXPECT_EQ(jones.OwnerIndex.Get(), 2);

  for (std::size_t n = 0; n < 3; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(SheetAt(file, n).GameCount.Get(), 3);
    // Everything but the owner fields is the blank's.
    EXPECT_EQ(file.substr(n * kSheetSize, 14), file.substr(0, 14));
    // The owner fields take bytes 14 to 42; the games begin at byte 43.
    EXPECT_EQ(file.substr(n * kSheetSize + 43, kSheetSize - 43), file.substr(43, kSheetSize - 43));
  }

  const GameEntry& g1 = blank.Game(1);
  EXPECT_EQ(g1.Team1Name.Str(), "CHICAGO BEARS");
  EXPECT_EQ(g1.Team2Name.Str(), "NEW YORK JETS");
  EXPECT_EQ(g1.Favorite, 1);
  // The spread is compared as its six stored bytes. The length is given because the literal
  // contains zero bytes, at the first of which the string would otherwise end.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(g1.PointSpread.Bytes), 6), std::string("\x82\0\0\0\0\x60", 6));
  EXPECT_EQ(g1.GameKind, 'P');
  EXPECT_EQ(blank.Game(2).Team1Name.Str(), "DOLPHINS - MIAMI");
  EXPECT_EQ(blank.Game(2).Team2Name.Str(), "BILLS - BUFFALO");
  const GameEntry& g3 = blank.Game(3);
  EXPECT_EQ(g3.Team1Name.Str(), "49S - SAN FRAN");
  EXPECT_EQ(g3.Team2Name.Str(), "RAIDERS - L.A.");
  EXPECT_EQ(g3.Favorite, 2);
  EXPECT_EQ(g3.PointSpread.ToDouble(), 7.0);
  EXPECT_EQ(g3.GameKind, 'P');
  // Teams are numbered through the day, two to a game: game 3 has 5 and 6, the 5 being the one in
  // front of "Team1:" on the screen.
  for (int g = 1; g <= 3; ++g) {
    EXPECT_EQ(blank.Game(g).Team1Number, 2 * g - 1);
    EXPECT_EQ(blank.Game(g).Team2Number, 2 * g);
  }
  // Slots beyond the games keep their initial values.
  for (int g = 4; g <= kMaxGames; ++g) {
    SCOPED_TRACE(g);
    // A game takes 99 bytes, so the slot of game 4 starts at 43 + 99 * 3 = 340.
    const std::string slot = file.substr(43 + 99 * static_cast<std::size_t>(g - 1), 99);
    // An unused slot has two names of one blank each, in fields of 26 bytes, then 45 zero bytes
    // and two blanks: 26 + 26 + 45 + 2 = 99.
    EXPECT_EQ(slot.substr(0, 2), "\x01 ");
    EXPECT_EQ(slot.substr(26, 2), "\x01 ");
    EXPECT_EQ(slot.substr(52, 45), std::string(45, '\0'));
    EXPECT_EQ(slot.substr(97, 2), "  ");
  }
  EXPECT_TRUE(t.Keys.WasShown("Point Spread:  7.0__"));
  EXPECT_TRUE(t.Keys.WasShown("Favorite:  RAIDERS - L.A. ____"));
  EXPECT_TRUE(t.Keys.WasShown(" 5. Team1:     49S - SAN FRAN ____"));
  // The last game's values stay on the screen, in yellow on blue.
  const std::uint8_t yellow = MakeAttr(Yellow, Blue);
  EXPECT_EQ(test::Row(t.Screen(), 8, 31, 45), "49S - SAN FRAN ");
  // Columns 16 to 18 hold the team number " 5.", which is yellow like the name.
  EXPECT_EQ(test::RowAttrs(t.Screen(), 8, 16, 18), std::vector<std::uint8_t>(3, yellow));
  EXPECT_EQ(test::RowAttrs(t.Screen(), 8, 31, 45), std::vector<std::uint8_t>(15, yellow));
  EXPECT_EQ(test::RowAttrs(t.Screen(), 12, 31, 45), std::vector<std::uint8_t>(15, yellow));
  EXPECT_EQ(test::RowAttrs(t.Screen(), 14, 30, 32), std::vector<std::uint8_t>(3, yellow));
  // The spread field has five columns: "7.0" is yellow in the first three, and the two underscores
  // left over stay white.
  EXPECT_EQ(test::RowAttrs(t.Screen(), 14, 33, 34), std::vector<std::uint8_t>(2, MakeAttr(White, Blue)));
  // The day file is the one new name in the directory, so no temporary file has stayed.
  EXPECT_EQ(DirEntries(), (std::vector<std::string>{"LPT1", "OCT21.FB", "players.fb"}));
}

TEST_F(GameDayCreationTest, APickGameIsStoredWithoutFavoriteOrSpreadAndNeverAsksForOne) {
  StartRun("PICK", 0, 'Y');
  TypeGames({kPickGame});
  RunSection();
  const GameEntry game = SheetAt(t.FileBytes("PICK.FB"), 0).Game(1);
  EXPECT_EQ(game.Favorite, 0);
  // A spread of 0 is stored as six zero bytes.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(game.PointSpread.Bytes), 6), std::string(6, '\0'));
  EXPECT_FALSE(t.Keys.WasShown("Please Input the POINT SPREAD"));
  EXPECT_TRUE(t.Keys.WasShown("Favorite:  Pick ____"));
  EXPECT_TRUE(t.Keys.WasShown("Point Spread:  0.0__"));
}

TEST_F(GameDayCreationTest, ARejectedGameIsEnteredAgainWithItsTeamNumbers) {
  StartRun("WEEK2", 0, 'Y');
  Game rejected = kPickGame;
  // The same game as kPickGame but answered N at the end, so its teams must not turn up in the
  // file.
  rejected.Correct = 'N';
  TypeGame(t.Keys, kBearsJets);
  t.Keys.Char('Y');
  TypeGame(t.Keys, rejected);
  t.Keys.Char(' ');  // the caution box
  // Entered into the slot of the rejected game without another "Input Another" in between.
  TypeGame(t.Keys, kSevenPoints);
  t.Keys.Char('N');
  RunSection();
  EXPECT_TRUE(t.Keys.WasShown("C  A  U  T  I  O  N"));
  const GameSheetRecord blank = SheetAt(t.FileBytes("WEEK2.FB"), 0);
  EXPECT_EQ(blank.GameCount.Get(), 2);
  EXPECT_EQ(blank.Game(2).Team1Name.Str(), "49S - SAN FRAN");
  // The rejected game has used up no numbers: its place is game 2, so the teams are 3 and 4 and
  // not 5 and 6.
  EXPECT_EQ(blank.Game(2).Team1Number, 3);
  EXPECT_EQ(blank.Game(2).Team2Number, 4);
  // Slot 3 is untouched, which shows that the rejected game was not pushed into the next one.
  EXPECT_EQ(blank.Game(3).Team1Number, 0);
}

TEST_F(GameDayCreationTest, NoTeamOneStartsTheGameOverAndNoTeamTwoAsksForTeamTwoAgain) {
  StartRun("WEEK3", 0, 'Y');
  t.Keys.Char('C').Line("XYZ").Char(' ');  // no team 1: back to the kind
  t.Keys.Char('P').Line("").Char(' ');     // too many for team 1: back to the kind again
  t.Keys.Char('p').Line("CH").Line("3");
  t.Keys.Line("QQ").Char(' ');             // no team 2: team 2 again
  t.Keys.Line("GREEN").Line("1");
  t.Keys.Line("two").Line("3").Line("1");  // the favorite is asked until it is 0, 1 or 2
  // "lots" and "-1" are refused as spreads and 2.5 is taken.
  t.Keys.Line("lots").Line("-1").Line("2.5");
  t.Keys.Char('Y').Char('N');
  RunSection();
  const GameEntry game = SheetAt(t.FileBytes("WEEK3.FB"), 0).Game(1);
  // The kind comes from the third start; the C typed first leaves no trace.
  EXPECT_EQ(game.GameKind, 'P');
  EXPECT_EQ(game.Team1Name.Str(), "CHIEFS - K.C.");
  EXPECT_EQ(game.Team2Name.Str(), "GREEN BAY PACKERS");
  EXPECT_EQ(game.Favorite, 1);
  EXPECT_EQ(game.PointSpread.ToDouble(), 2.5);
  // Starting over twice has not moved the team numbers on.
  EXPECT_EQ(game.Team1Number, 1);
}

TEST_F(GameDayCreationTest, TheTwentiethGameEndsTheEntry) {
  StartRun("FULL", 0, 'Y');
  std::vector<Game> games(kMaxGames, kBearsJets);
  for (std::size_t i = 0; i < games.size(); ++i) {
    TypeGame(t.Keys, games[i]);
    // The 20th game gets no key after its confirmation. If "Input Another" were asked once more,
    // the script would have no answer to it.
    if (i + 1 < games.size()) t.Keys.Char('Y');
  }
  // No "Input Another" after the 20th: the script ends with its confirmation.
  RunSection();
  const GameSheetRecord blank = SheetAt(t.FileBytes("FULL.FB"), 0);
  EXPECT_EQ(blank.GameCount.Get(), 20);
  // 2 * 20 - 1 = 39, the highest number a team 1 can get.
  EXPECT_EQ(blank.Game(20).Team1Number, 39);
  EXPECT_EQ(blank.Game(20).Team2Number, 40);
}

TEST_F(GameDayCreationTest, ACollegeGameChoosesFromTheDataDirectorysTeamList) {
  // The names are stored in capitals and keep the order of the file, and the empty line gives no
  // entry. The prefix "a" therefore lists ALABAMA, AUBURN and ARMY, with ARMY as number 3.
  t.WriteFile("teams.col", "alabama\nauburn\n\narmy\n");
  StartRun("BOWL", 0, 'Y');
  TypeGames({{'C', "AU", "1", "a", "1", "1", "10"}, {'P', "CH", "1", "AT", "1", "0", nullptr}});
  RunSection();
  const std::string file = t.FileBytes("BOWL.FB");
  ASSERT_EQ(file.size(), kSheetSize);
  const GameSheetRecord blank = SheetAt(file, 0);
  EXPECT_EQ(blank.Game(1).GameKind, 'C');
  EXPECT_EQ(blank.Game(1).Team1Name.Str(), "AUBURN");
  EXPECT_EQ(blank.Game(1).Team2Name.Str(), "ALABAMA");
  EXPECT_EQ(blank.Game(1).PointSpread.ToDouble(), 10.0);
  EXPECT_TRUE(t.Keys.WasShown(" 3.    ARMY"));
  EXPECT_TRUE(t.Keys.WasShown("Point Spread:  10.0_"));
  EXPECT_EQ(blank.Game(2).GameKind, 'P');
  // A pro game's teams come from the built-in table.
  EXPECT_EQ(blank.Game(2).Team2Name.Str(), "ATLANTA FALCONS");
}

// An existing day: its game blank and two records of other bytes, so that
// anything written over it shows.
std::string OldDay(TestProgram& run) {
  // Uses the program's SheetBuffer as scratch space, so the day has to be made before the section
  // runs.
  InitGameSheet(run.Run);
  run.Run.SheetBuffer.OwnerLastName = kBlankOwnerName;
  std::string day(reinterpret_cast<const char*>(&run.Run.SheetBuffer), kSheetSize);
  // Two records' worth of bytes in a running pattern, the low eight bits of i * 7; a record
  // written over them would not match.
  for (std::size_t i = 0; i < 2 * kSheetSize; ++i) day.push_back(static_cast<char>(i * 7));
  return day;
}

TEST_F(GameDayCreationTest, AnExistingDayIsKeptUnlessBothQuestionsAreAnsweredYes) {
  struct Case {
    char replace;
    char participants;
  };
  // N to replacing ends the section at once, so that case has no second answer. Y goes on to the
  // participants question, where N ends it.
  for (const Case c : {Case{'N', 0}, Case{'Y', 'N'}}) {
    SCOPED_TRACE(c.replace);
    // Each case gets its own program, and with it a fresh directory and key script.
    TestProgram run;
    const std::string oldDay = OldDay(run);
    run.WriteFile("OCT21.FB", oldDay);
    run.Keys.Scan(scan::F1).Line("OCT21").Char(' ').Char(static_cast<std::uint8_t>(c.replace));
    if (c.participants != 0) run.Keys.Char(static_cast<std::uint8_t>(c.participants));
    ASSERT_NO_THROW(GameDayCreation(run.Run));
    EXPECT_EQ(run.Keys.Remaining(), 0u);
    EXPECT_TRUE(run.Keys.WasShown("The file for this date already exists. Do you want"));
    // Compared inside EXPECT_TRUE, so a mismatch does not print three records of binary data.
    EXPECT_TRUE(run.FileBytes("OCT21.FB") == oldDay);
  }
}

TEST_F(GameDayCreationTest, AReplacedDayKeepsTheSpellingOfTheOldFile) {
  t.WriteFile("oct21.fb", OldDay(t));
  StartRun("OCT21", 'Y', 'Y');
  TypeGames({kPickGame});
  RunSection();
  EXPECT_EQ(t.FileBytes("oct21.fb").size(), kSheetSize);
  // One day file, under its old lower-case name: the new day has replaced it and not been put
  // beside it as OCT21.FB.
  EXPECT_EQ(DirEntries(), (std::vector<std::string>{"LPT1", "oct21.fb"}));
}

TEST_F(GameDayCreationTest, WithoutParticipantsTheDayIsTheBlankAlone) {
  for (bool emptyFile : {false, true}) {
    SCOPED_TRACE(emptyFile);
    TestProgram run;
    InitTeamNameTable(run.Run);
    // A file of a single byte is shorter than one participant record and counts as having no
    // participants, just as a file that does not exist.
    if (emptyFile) run.WriteFile("players.fb", " ");
    run.Keys.Scan(scan::F1).Line("SOLO").Char(' ').Char('Y');
    TypeGame(run.Keys, kPickGame);
    run.Keys.Char('N');
    ASSERT_NO_THROW(GameDayCreation(run.Run));
    const std::string file = run.FileBytes("SOLO.FB");
    ASSERT_EQ(file.size(), kSheetSize);
    EXPECT_EQ(SheetAt(file, 0).OwnerLastName.Str(), "B_L_A_N_K");
  }
}

TEST_F(GameDayCreationTest, AWriteThatFailsHalfWayLeavesTheOldDayAsItWas) {
  // 200 sheets and the blank are 201 records, four times what the limit below lets through.
  std::vector<Player> players(200, Player{true, "PLAYER", "ONE"});
  WritePlayers(players);
  const std::string oldDay = OldDay(t);
  t.WriteFile("OCT21.FB", oldDay);
  StartRun("OCT21", 'Y', 'Y');
  TypeGames({kBearsJets});
  t.Keys.Char(' ');  // the problem box
  {
    // Set after players.fb and the old day are written, so it affects just the section's own
    // writing.
    test::FileSizeLimit limit(50 * kSheetSize);
    ASSERT_NO_THROW(GameDayCreation(t.Run));
  }
  EXPECT_EQ(t.Keys.Remaining(), 0u);
  EXPECT_TRUE(t.Keys.WasShown("The game day OCT21.FB could not be written:"));
  // The old day has three records of known bytes, so even a partly written new one would show.
  EXPECT_TRUE(t.FileBytes("OCT21.FB") == oldDay);
  EXPECT_EQ(DirEntries(), (std::vector<std::string>{"LPT1", "OCT21.FB", "players.fb"}));
}

TEST_F(GameDayCreationTest, TheCreationScreenWaitsForF1OrF10) {
  // The two letters, F2 and Down are passed over; F10 leaves for the main menu.
  t.Keys.Type("gx").Scan(scan::F2).Scan(scan::Down).Scan(scan::F10);
  RunSection();
  EXPECT_TRUE(t.Keys.WasShown("TOLVAR GAME CREATION SCREEN"));
  EXPECT_EQ(test::Row(t.Screen(), 25, 3, 22), "F1:CREATE GAME BLANK");
  EXPECT_EQ(test::Row(t.Screen(), 25, 66, 78), "F10:MAIN MENU");
  EXPECT_EQ(DirEntries(), (std::vector<std::string>{"LPT1"}));
}

TEST_F(GameDayCreationTest, ADateNameThatIsNoFileNameEndsTheSection) {
  // A blank inside the name, a path separator inside it, and a separator alone. One key answers
  // the refusal, and the section ends without asking for another date.
  for (const char* name : {"OCT 21", "A/B", "/"}) {
    SCOPED_TRACE(name);
    TestProgram run;
    run.Keys.Scan(scan::F1).Line(name).Char(' ');
    ASSERT_NO_THROW(GameDayCreation(run.Run));
    EXPECT_EQ(run.Keys.Remaining(), 0u);
    EXPECT_FALSE(run.Keys.WasShown("INPUT A DAY'S WORTH OF FOOTBALL"));
  }
}

TEST_F(GameDayCreationTest, ALargeDayIsAnnouncedWhileItIsWrittenWithItsCount) {
  test::WriteBigParticipants(t, 3000);
  // The count appears one second after the box at the earliest, so the clock has to run ahead of
  // the real time the writing takes.
  t.SlowClock(std::chrono::seconds(1));
  StartRun("week1", 0, 'Y');
  TypeGames({kBearsJets});
  RunSection();
  EXPECT_TRUE(t.Keys.WasShownAtOnce("Writing the day file WEEK1.FB ..."));
  // The total counts the participants read, active or not, while the file grows by the active
  // ones; the size below is therefore checked against a lower bound.
  EXPECT_TRUE(t.Keys.WasShownAtOnce(" of 3000 participants"));
  EXPECT_GT(t.FileBytes("WEEK1.FB").size(), 2000 * kSheetSize);
}

TEST_F(GameDayCreationTest, ASmallDayIsWrittenWithoutAWordInBetween) {
  WritePlayers({{true, "SMITH", "JOHN"}, {true, "JONES", " "}});
  StartRun("week1", 0, 'Y');
  TypeGames({kBearsJets});
  RunSection();
  // Two participants are far below kWorkMessageFrom, so no box opens and nothing is shown between
  // two keys.
  EXPECT_TRUE(t.Keys.ShownAtOnce().empty());
}

}  // namespace
}  // namespace tolvar
