// A date name becomes the name of a day file in the pool folder, found
// whatever its case. Every section that asks for one refuses a name whose
// day file would be the participant file or a file that is not a day file,
// before it asks or writes anything else.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "gamedays/blank_modification.hpp"
#include "gamedays/game_day_creation.hpp"
#include "listings/blank_sheet.hpp"
#include "listings/picks_listing.hpp"
#include "menus/review_section.hpp"
#include "participants/sheet_exchange.hpp"
#include "pool/day_file.hpp"
#include "pool/team_list.hpp"
#include "results/weekly_calculation.hpp"
#include "screen/keys.hpp"
#include "support/day_fixture.hpp"
#include "support/test_program.hpp"

namespace tolvar {
namespace {

using test::TestProgram;

struct Section {
  const char* name;
  // The keys up to the date prompt.
  std::function<void(TestProgram&)> keysToDate;
  std::function<void(Program&)> run;
};

const Section kSections[] = {
    {"game day creation", [](TestProgram& t) { t.Keys.Scan(scan::F1); }, GameDayCreation},
    {"blank modification", [](TestProgram&) {}, ModifyBlank},
    {"weekly summary", [](TestProgram& t) { t.Keys.Char('W'); }, CalculateResults},
    {"review of all sheets", [](TestProgram& t) { t.Keys.Char('A'); }, ReviewSection},
    {"one participant's picks", [](TestProgram& t) { t.Keys.Char('S').Line("smith").Char('y'); },
     ShowPersonPicks},
    {"blank game sheet", [](TestProgram&) {}, PrintBlankSheet},
    {"export", [](TestProgram& t) { t.Keys.Line("smith").Char('y').Char('n'); }, ExportParticipantSheet},
};

struct Name {
  const char* typed;
  const char* message;
};

TEST(DateNames, NoSectionTakesANameThatIsNotADayFile) {
  const Name names[] = {
      {"players", "Invalid File Name - it names the PLAYER file"},
      {"Players", "Invalid File Name - it names the PLAYER file"},
      {"notes", "NOTES.FB in this folder is not a day file"},
      {"week9", "week9.fb is a folder, not a file"},
  };
  for (const Section& section : kSections) {
    for (const Name& name : names) {
      SCOPED_TRACE(std::string(section.name) + ", " + name.typed);
      TestProgram t;
      InitTeamNameTable(t.Run);
      t.Run.EditAfterFind = true;
      test::WriteParticipants(t, {test::MakeParticipant(t, "SMITH", "JOHN", {1, 2, 3, 4, 5, 6, 7, 8})});
      // Upper case on disk: the lookup is blind to case.
      std::filesystem::rename(t.Dir / "players.fb", t.Dir / "PLAYERS.FB");
      t.WriteFile("NOTES.FB", "a note of the coordinator's, not a day");
      std::filesystem::create_directory(t.Dir / "week9.fb");
      const std::string players = t.FileBytes("PLAYERS.FB");
      section.keysToDate(t);
      t.Keys.Line(name.typed).Char(' ');
      EXPECT_NO_THROW(section.run(t.Run)) << test::Dump(t.Screen());
      EXPECT_EQ(t.Keys.Remaining(), 0u);
      EXPECT_TRUE(t.Keys.WasShown(name.message)) << test::Dump(t.Screen());
      EXPECT_TRUE(t.FileBytes("PLAYERS.FB") == players);
      EXPECT_EQ(t.FileBytes("NOTES.FB"), "a note of the coordinator's, not a day");
      EXPECT_FALSE(t.Keys.WasShown("already exists"));
    }
  }
}

TEST(DateNames, ADayFileInAnyCaseIsStillADayFile) {
  TestProgram t;
  test::MakeDay(t, "oct21.fb", test::ThreeGames(), {"ADAMS"});
  EXPECT_EQ(DayFileNameProblem(t.Dir, "OCT21"), "");
  EXPECT_EQ(DayFileNameProblem(t.Dir, "NOV04"), "");  // not there yet: may be created
  t.WriteFile("SHORT.FB", std::string(100, '\0'));
  EXPECT_EQ(DayFileNameProblem(t.Dir, "SHORT"), "SHORT.FB in this folder is not a day file");
}

}  // namespace
}  // namespace tolvar
