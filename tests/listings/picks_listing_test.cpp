// A participant's picks for a date: the printed listing and the way to the
// sheet on the screen.
#include <gtest/gtest.h>

#include "listings/picks_listing.hpp"
#include "screen/keys.hpp"
#include "support/day_fixture.hpp"
#include "support/scripted_backend.hpp"

namespace tolvar::test {
namespace {

const std::string kStars = Sp(5) + std::string(70, '*');
const std::string kDashes = Sp(22) + "- - - - - - - - - - - - - - - - - - -";
const std::vector<std::string> kTrailer = {
    "", Sp(10) + "= = = = = = = = = = = = = = = = = = = = = = = = = = = = = =",
    Sp(10) + "End of the TOLVAR printout."};

// Eleven lines, repeated at the top of each page; the page length checked for twelve games counts
// on that number.
std::vector<std::string> ListingHeading() {
  return {"", "", "", "", "",
          Sp(20) + "Summary of Picks for Week" + Sp(5) + "DEC20.FB",
          Sp(27) + "for   SMITH  ,  JOHN",
          kStars,
          Sp(24) + "Team1" + Sp(5) + "Point" + Sp(5) + "Spread" + Sp(3) + "Absolute",
          Sp(24) + "Team2" + Sp(4) + "Spread" + Sp(5) + "Choice" + Sp(4) + "Choice",
          kStars};
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
  to.insert(to.end(), lines.begin(), lines.end());
}

// Two SMITHs in the participant file and in the day: the lookup passes
// JANE and confirms JOHN.
class PicksListingTest : public testing::Test {
 protected:
  // JANE gets team 1 for both picks in every game and stands before JOHN in the file, so taking
  // the first SMITH would show. JOHN's sheet is kept in the fixture, where a test can add picks to
  // it.
  void WriteDay(const std::vector<GameSpec>& games, bool johnHasSheet = true) {
    WriteParticipants(t, {MakeParticipant(t, "SMITH", "JANE", {}), MakeParticipant(t, "SMITH", "JOHN", {})});
    const GameSheetRecord blank = MakeBlank(t, games);
    GameSheetRecord jane = MakeSheet(blank, "SMITH", "JANE", 0);
    for (int k = 1; k <= static_cast<int>(games.size()); ++k) Pick(jane, k, 1, 1);
    std::vector<GameSheetRecord> records{blank, jane};
    if (johnHasSheet) records.push_back(john = MakeSheet(blank, "SMITH", "JOHN", 1));
    WriteDayFile(t, "DEC20.FB", records);
  }
  // Call WriteDay first, with the same games: it writes the participants and makes JOHN's sheet,
  // which is stored again here with its changed picks.
  void Rewrite(const std::vector<GameSpec>& games) {
    const GameSheetRecord blank = MakeBlank(t, games);
    WriteDayFile(t, "DEC20.FB", {blank, MakeSheet(blank, "SMITH", "JANE", 0), john});
  }
  // P, the lookup of JOHN, the date.
  void ChooseJohn(char output) { t.Keys.Char(output).Line("smith").Char('n').Char('y').Line("dec20"); }

  TestProgram t;
  // Stays zeroed when WriteDay is told to leave JOHN out. Picks set on it reach the file only
  // through Rewrite.
  GameSheetRecord john{};
};

// The first four games cover a favorite of 1, 2, 0 and 3. The others are alike and only fill the
// page, to one game more than the twelve it holds.
std::vector<GameSpec> ThirteenGames() {
  std::vector<GameSpec> games = {{"ALABAMA", "AUBURN", 'C', 1, 7},
                                 {"BEARS", "PACKERS", 'P', 2, 7},
                                 {"ARMY", "NAVY", 'C', 0, 0},
                                 {"LIONS", "RAMS", 'P', 3, 3.5}};
  for (int k = 5; k <= 13; ++k) {
    // The leading zero keeps all these names seven characters long, so one set of column widths
    // fits them.
    const std::string n = (k < 10 ? "0" : "") + std::to_string(k);
    games.push_back({"TEAM" + n + "A", "TEAM" + n + "B", 'P', 1, 10});
  }
  return games;
}

TEST_F(PicksListingTest, ThirteenGamesPrintOnTwoPagesWithTheTrailerBetween) {
  WriteDay(ThirteenGames());
  Pick(john, 1, 1, 2);  // outright team 1, against the spread team 2
  // NAVY outright and ARMY against the spread, so the two marks fall on different rows and in
  // different columns.
  Pick(john, 3, 2, 1);
  // Game 2 not picked.
  Rewrite(ThirteenGames());

  ChooseJohn('P');
  // One more key is read after the date; without it the script would run out and the call would
  // throw.
  t.Keys.Enter();
  EXPECT_NO_THROW(ShowPersonPicks(t.Run));
  EXPECT_EQ(t.Keys.Remaining(), 0u);
  EXPECT_EQ(t.Run.Popups.Depth(), 0u);
  EXPECT_FALSE(t.Run.DayFile.IsOpen());

  std::vector<std::string> expected = ListingHeading();
  // A game takes four lines, the first blank. Names end in column 29, and three fields of ten
  // characters follow: point spread, spread choice and absolute choice. Sp(7) + "7.0" is a filled
  // field and Sp(10) an empty one.
  Append(expected, {"", Sp(22) + "ALABAMA" + Sp(7) + "7.0" + Sp(10) + Sp(7) + "***", kDashes,
                    Sp(23) + "AUBURN" + Sp(10) + Sp(7) + "***" + Sp(10),
                    // Favorite 2 by 7: the spread on row 2 only; no picks, no marks.
                    "", Sp(24) + "BEARS" + Sp(10) + Sp(10) + Sp(10), kDashes,
                    Sp(22) + "PACKERS" + Sp(7) + "7.0" + Sp(10) + Sp(10),
                    // A pick game.
                    "", Sp(25) + "ARMY" + Sp(6) + "pick" + Sp(7) + "***" + Sp(10), kDashes,
                    Sp(25) + "NAVY" + Sp(6) + "pick" + Sp(10) + Sp(7) + "***",
                    // A favorite that is neither team places no spread.
                    "", Sp(24) + "LIONS" + Sp(30), kDashes, Sp(25) + "RAMS" + Sp(30)});
  for (int k = 5; k <= 13; ++k) {
    // The page changes only when a thirteenth game is there to print. Changing it right after the
    // twelfth would give a list of twelve an empty second page.
    if (k == 13) {
      Append(expected, kTrailer);
      expected.push_back("\f");
      Append(expected, ListingHeading());
    }
    const std::string n = (k < 10 ? "0" : "") + std::to_string(k);
    Append(expected, {"", Sp(22) + "TEAM" + n + "A" + Sp(6) + "10.0" + Sp(20), kDashes,
                      Sp(22) + "TEAM" + n + "B" + Sp(30)});
  }
  Append(expected, kTrailer);
  expected.push_back("\f");
  ExpectLines(t.Printed(), expected);
}

TEST_F(PicksListingTest, TwelveGamesFitOnePage) {
  std::vector<GameSpec> games = ThirteenGames();
  games.pop_back();
  WriteDay(games);
  ChooseJohn('p');
  t.Keys.Enter();
  EXPECT_NO_THROW(ShowPersonPicks(t.Run));
  const std::vector<std::string> lines = Lines(t.Printed());
  // 11 heading lines, 48 for the games, 3 for the trailer and 1 for the form feed make 63.
  ASSERT_EQ(lines.size(), 11u + 12 * 4 + 3 + 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), 1);
  EXPECT_EQ(lines.back(), "\f");
}

TEST_F(PicksListingTest, ASheetWithoutGamesPrintsOnlyTheTrailerAndAFormFeed) {
  // JOHN still has a sheet for the day, only with no games on it, so this is not the case of the
  // missing record.
  WriteDay({});
  ChooseJohn('P');
  t.Keys.Enter();
  EXPECT_NO_THROW(ShowPersonPicks(t.Run));
  std::vector<std::string> expected = kTrailer;
  expected.push_back("\f");
  ExpectLines(t.Printed(), expected);
}

TEST_F(PicksListingTest, NoSheetForTheParticipantShowsTheMessageAndPrintsNothing) {
  // JOHN is still a participant and can be confirmed, but the day holds only JANE's sheet. The
  // shared last name must not be enough to match it.
  WriteDay(ThirteenGames(), /*johnHasSheet=*/false);
  ChooseJohn('P');
  // Stop at the message to read it.
  EXPECT_THROW(ShowPersonPicks(t.Run), ScriptExhausted);
  EXPECT_NE(Dump(t.Screen()).find("There is NO Record for this Person for this Date."), std::string::npos)
      << Dump(t.Screen());
  EXPECT_EQ(t.Printed(), "");
}

TEST_F(PicksListingTest, NobodyConfirmedOrNoDatePrintsNothing) {
  WriteDay(ThirteenGames());
  // Both SMITHs are refused in turn, and the space is the one key still read after that.
  t.Keys.Char('P').Line("smith").Char('n').Char('n').Char(' ');  // nobody confirmed
  EXPECT_NO_THROW(ShowPersonPicks(t.Run));
  t.Keys.Char('P').Line("smith").Char('n').Char('y').Enter();  // no date
  EXPECT_NO_THROW(ShowPersonPicks(t.Run));
  EXPECT_EQ(t.Keys.Remaining(), 0u);
  EXPECT_EQ(t.Run.Popups.Depth(), 0u);
  EXPECT_EQ(t.Printed(), "");
}

TEST_F(PicksListingTest, ScreenShowsTheParticipantsOwnSheet) {
  WriteDay(ThirteenGames());
  // The Down arrow (0 then 0x50, an upper-case P) does not choose the
  // printer.
  t.Keys.Scan(scan::Down);
  // The small s is accepted like the capital. No key follows the date, so the script runs out
  // while the sheet is on the screen.
  ChooseJohn('s');
  // Stop on the sheet review screen to read it.
  EXPECT_THROW(ShowPersonPicks(t.Run), ScriptExhausted);
  const std::string screen = Dump(t.Screen());
  EXPECT_NE(screen.find("JOHN"), std::string::npos) << screen;
  // JANE's sheet comes first in the file, so her name would appear if the search stopped at the
  // last name.
  EXPECT_EQ(screen.find("JANE"), std::string::npos) << screen;
  // These flags live in t.Run, so they can still be read after the exception has ended the call.
  EXPECT_FALSE(t.Run.WalkAllSheets);
  EXPECT_FALSE(t.Run.EditAfterFind);
  EXPECT_EQ(t.Printed(), "");
}

TEST_F(PicksListingTest, TheOutputQuestionTakesOnlyPOrS) {
  // Neither key is an answer, so the question is still waiting when the script runs out. Its 35
  // characters fill columns 23 to 57 exactly.
  t.Keys.Char('x').Char(key::Enter);
  EXPECT_THROW(ShowPersonPicks(t.Run), ScriptExhausted);
  EXPECT_EQ(Row(t.Screen(), 12, 23, 57), "Output to (P)rinter or to (S)creen?");
}

}  // namespace
}  // namespace tolvar::test
