/*
 * Types the first letters of a team name into a scripted TestProgram and checks which names are
 * listed, which one comes back and what the screen shows. Keys are queued before SelectTeam or
 * AskTeamPrefix is called, because the call itself reads them; the screens recorded at the key
 * waits are examined afterwards. The later tests write name lists as files under the program's
 * directory and follow them through ReadTeamList, FindCollegeTeams and TeamCandidates, which
 * supply the names for college games.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "gamedays/team_selection.hpp"
#include "pool/team_list.hpp"
#include "screen/format.hpp"
#include "support/test_program.hpp"

namespace tolvar {
namespace {

using test::TestProgram;

std::vector<std::string> ScreenLines(const std::string& screen) {
  std::vector<std::string> lines;
  std::istringstream in(screen);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // Exactly 25 entries come back, so screen row r is at index r - 1 even when the text had fewer
  // lines.
  lines.resize(25);
  return lines;
}

// The names of the numbered list box as the screen showed it while the
// number was being typed: row k + 1 of the box (screen row 3 + k), from
// column 4 of the box (screen column 13), each "k.    NAME".
std::vector<std::string> ListBoxLines(const std::string& screen, int count) {
  const std::vector<std::string> lines = ScreenLines(screen);
  std::vector<std::string> shown;
  for (int k = 1; k <= count; ++k) {
    // For k = 1 this is index 3, screen row 4. The 47 characters end at index 58, just before the
    // right border at index 59.
    std::string text = lines[static_cast<std::size_t>(2 + k)].substr(12, 47);
    // On an all-blank row the search gives npos, and npos + 1 is 0, so the whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    shown.push_back(text);
  }
  return shown;
}

std::vector<std::string> Numbered(const std::vector<std::string>& names) {
  std::vector<std::string> out;
  // Numbers take two places: the first name gets " 1." and the sixteenth "16.", which keeps the
  // names in one column.
  for (std::size_t k = 0; k < names.size(); ++k) out.push_back(RightAlign(static_cast<long long>(k + 1), 2) + ".    " + names[k]);
  return out;
}

class TeamSelection : public ::testing::Test {
 protected:
  // Tests that make their own TestProgram do not get this table and must fill it themselves or
  // pass a list.
  TeamSelection() { InitTeamNameTable(t.Run); }
  TestProgram t;
};

TEST_F(TeamSelection, TheBuiltInTableHoldsTheSixtyOneNamesInOrder) {
  const auto& table = t.Run.TeamNameTable;
  ASSERT_EQ(table.size(), 61u);
  EXPECT_EQ(table.front(), "BEARS - CHICAGO");
  EXPECT_EQ(table[28], "49s - SAN FRAN");
  EXPECT_EQ(table[43], "RAIDERS - L.A.");
  EXPECT_EQ(table.back(), "PANTHERS - CAROLINA");
  for (const std::string& name : table) EXPECT_LE(name.size(), kTeamNameLength) << name;
}

TEST_F(TeamSelection, ListsTheMatchesInTableOrderAndReturnsTheNumberedOne) {
  struct Case {
    const char* typed;
    std::vector<std::string> listed;
    const char* number;
    const char* chosen;
  };
  // Upper and lower case find the same names. The table holds "49s - SAN FRAN", yet the list and
  // the result read "49S - SAN FRAN", so names are upper-cased on the way.
  const std::vector<Case> cases = {
      {"CH", {"CHICAGO BEARS", "CHARGERS - SAN DIEGO", "CHIEFS - K.C."}, "2", "CHARGERS - SAN DIEGO"},
      {"ch", {"CHICAGO BEARS", "CHARGERS - SAN DIEGO", "CHIEFS - K.C."}, "3", "CHIEFS - K.C."},
      {"NEW", {"NEW YORK GIANTS", "NEW YORK JETS", "NEW ENG. PATRIOTS", "NEW ORLEANS SAINTS"}, "4",
       "NEW ORLEANS SAINTS"},
      {"49", {"49S - SAN FRAN"}, "1", "49S - SAN FRAN"},
      {"C",
       {"CHICAGO BEARS", "CINCY BENGALS", "CLEVE. BROWNS", "CARDINALS - PHOENIX", "CHARGERS - SAN DIEGO",
        "CHIEFS - K.C.", "COLTS - IND.", "COWBOYS - DALLAS", "CAROLINA PANTHERS"},
       "9", "CAROLINA PANTHERS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // A fresh program for each case, so that the last seen screen and the popup depth belong to
    // this case alone.
    TestProgram run;
    InitTeamNameTable(run.Run);
    run.Keys.Line(c.typed).Line(c.number);
    std::optional<std::string> chosen;
    ASSERT_NO_THROW(chosen = SelectTeam(run.Run, "Team 1", run.Run.TeamNameTable));
    // Stops here on an empty result, because the next line dereferences it.
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, c.chosen);
    // The last key wait was the Enter after the number: the box was open.
    const std::string& screen = run.Keys.SeenScreens().back();
    EXPECT_EQ(ListBoxLines(screen, static_cast<int>(c.listed.size())), Numbered(c.listed));
    EXPECT_EQ(run.Run.Popups.Depth(), 0u);
  }
}

TEST_F(TeamSelection, TheNumberIsAskedAgainUntilItIsOneOfTheList) {
  // CH lists three names, so the letter, 0, 4 and the empty line all fall outside 1 to 3 and the
  // question comes again. With no keys left over, none of them was accepted early.
  t.Keys.Line("CH").Line("x").Line("0").Line("4").Line("").Line("1");
  std::optional<std::string> chosen;
  ASSERT_NO_THROW(chosen = SelectTeam(t.Run, "Team 2", t.Run.TeamNameTable));
  EXPECT_EQ(chosen, "CHICAGO BEARS");
  EXPECT_EQ(t.Keys.Remaining(), 0u);
}

TEST_F(TeamSelection, NoMatchOrTooManyShowsItsBoxAndGivesNoSelection) {
  struct Case {
    const char* typed;
    const char* boxText;
  };
  // An empty prefix matches all 61 names of the table, well over the limit of 16.
  const Case cases[] = {
      {"XYZ", "There are no teams which meet this criteria!"},
      {"", "There are more than 16 teams which meet this"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TestProgram run;
    InitTeamNameTable(run.Run);
    run.Run.Screen.Clear();
    // The whole screen is kept, to prove afterwards that the closed boxes put back what they
    // covered.
    const std::string before = test::Rows(run.Run.Screen, 1, 25);
    // An extended key answers the box whole: nothing of it is left over.
    run.Keys.Line(c.typed).Scan(scan::Down);
    std::optional<std::string> chosen;
    ASSERT_NO_THROW(chosen = SelectTeam(run.Run, "Team 1", run.Run.TeamNameTable));
    EXPECT_FALSE(chosen);
    EXPECT_TRUE(run.Keys.WasShown(c.boxText));
    EXPECT_TRUE(run.Keys.WasShown("P R O B L E M"));
    EXPECT_EQ(test::Rows(run.Run.Screen, 1, 25), before);
    // The Down arrow is two codes, 0 and 0x50. Had the box read only the first, the second would
    // come out here in place of Q.
    run.Keys.Type("Q");
    EXPECT_EQ(run.Run.ReadKey(), 'Q');
  }
}

TEST_F(TeamSelection, SixteenMatchesFillABoxOfHeightTwentyOneAndSeventeenAreTooMany) {
  std::vector<std::string> names;
  for (int i = 1; i <= 17; ++i) names.push_back("TEAM " + RightAlign(i, 2));
  names.push_back("OTHER");

  // Seventeen names are passed but only sixteen begin with TE, so the limit is shown to count
  // matches and not the length of the list.
  std::vector<std::string> sixteen(names.begin(), names.begin() + 16);
  sixteen.push_back("OTHER");
  t.Keys.Line("te").Line("16");
  std::optional<std::string> chosen;
  ASSERT_NO_THROW(chosen = SelectTeam(t.Run, "Team 1", sixteen));
  EXPECT_EQ(chosen, "TEAM 16");
  const std::vector<std::string> lines = ScreenLines(t.Keys.SeenScreens().back());
  // Frame from row 3 to row 23, shadow on row 24, prompt on the box's row 19.
  EXPECT_EQ(static_cast<unsigned char>(lines[2][10]), 201);
  // The cast makes the byte compare as 200; a signed char would hold a negative number. Rows 3 to
  // 23 give the height of 21: sixteen names and five other rows.
  EXPECT_EQ(static_cast<unsigned char>(lines[22][10]), 200);
  EXPECT_EQ(static_cast<unsigned char>(lines[22][59]), 188);
  EXPECT_EQ(lines[20].substr(12, 33), "Please Select the Team by Number:");
  EXPECT_EQ(lines[18].substr(12, 14), "16.    TEAM 16");

  TestProgram more;
  // All seventeen TEAM names match now. The x answers the message box.
  more.Keys.Line("TE").Char('x');
  ASSERT_NO_THROW(chosen = SelectTeam(more.Run, "Team 1", names));
  // The variable still held TEAM 16 from the first call, so the second must have replaced it with
  // no selection.
  EXPECT_FALSE(chosen);
  EXPECT_TRUE(more.Keys.WasShown("There are more than 16 teams which meet this"));
}

TEST_F(TeamSelection, APrefixBoxShowsTheLabelAndKeepsTwentyFiveLetters) {
  // Thirty characters are typed and 25 kept, so the text ends at Y; the z and the digits are
  // dropped.
  t.Keys.Line("abcdefghijklmnopqrstuvwxyz0123");
  std::string text;
  ASSERT_NO_THROW(text = AskTeamPrefix(t.Run, "Team 2"));
  EXPECT_EQ(text, "ABCDEFGHIJKLMNOPQRSTUVWXY");
  EXPECT_TRUE(t.Keys.WasShown("Team 2"));
  EXPECT_TRUE(t.Keys.WasShown("Name of the Desired Team (i.e. AL for ALABAMA):"));
}

// ---- college team lists ----

class TeamLists : public ::testing::Test {
 protected:
  std::filesystem::path Folder(const std::string& name) {
    const auto dir = t.Dir / name;
    std::filesystem::create_directories(dir);
    return dir;
  }
  // Binary mode keeps line ends and single bytes as given. The temporary stream closes at the end
  // of the statement, so the file is complete before it is read. The folder must already exist.
  void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }
  TestProgram t;
};

TEST_F(TeamLists, ALineIsOneNameUpperCasedAndCutAtTwentyFive) {
  const auto file = t.Dir / "teams.col";
  // Blanks and carriage returns are trimmed, blank lines skipped, and the last line counts without
  // a line end. The alphabet line is cut after 25 characters, the last of them a space, which is
  // trimmed too and leaves 24.
  Write(file,
        "  alabama \r\n\n   \r\nAuburn\nSAN JOSE STATE UNIVERSITY OF CALIFORNIA\n"
        "ABCDEFGHIJKLMNOPQRSTUVWX YZ\ntexas a&m");
  EXPECT_EQ(ReadTeamList(file), (std::vector<std::string>{"ALABAMA", "AUBURN", "SAN JOSE STATE UNIVERSITY",
                                                           "ABCDEFGHIJKLMNOPQRSTUVWX", "TEXAS A&M"}));
  // A missing file and a path that is a folder both give an empty list, not an exception.
  EXPECT_TRUE(ReadTeamList(t.Dir / "missing.col").empty());
  EXPECT_TRUE(ReadTeamList(t.Dir).empty());
}

TEST_F(TeamLists, AListSavedAsUtf8IsReadInTheCharacterSetNamesAreStoredIn) {
  const auto file = t.Dir / "teams.col";
  // A byte-order mark, José (é is 0x82 in code page 437), a character the
  // screen lacks, a name of 27 characters beginning with É (cut at 25
  // characters, not bytes), and a line of an older list that already holds
  // code page 437 bytes (0x90 is É there).
  Write(file,
        "\xEF\xBB\xBF" "Air Force\nSan Jos\xC3\xA9 State\n\xC5\x81odz\n"
        "\xC3\x89" "COLE POLYTECHNIQUE FEDERAL\nCAF\x90\n");
  // É takes two bytes in UTF-8 but counts as one character, so 24 more follow it. The last line is
  // not valid UTF-8, and its byte comes through unchanged although earlier lines were converted.
  EXPECT_EQ(ReadTeamList(file), (std::vector<std::string>{"AIR FORCE", "SAN JOS\x82 STATE", "?ODZ",
                                                           "\x90" "COLE POLYTECHNIQUE FEDER", "CAF\x90"}));
  // The first name is found by its first letters.
  EXPECT_EQ(FindTeams(ReadTeamList(file), "AI").MatchCount, 1);
}

TEST_F(TeamLists, TheFirstFolderWithNamesWinsWhateverTheCaseOfTheFileName) {
  const auto none = Folder("none");
  const auto empty = Folder("empty");
  const auto upper = Folder("upper");
  const auto later = Folder("later");
  // This file exists but holds no names, so the search has to go on past it.
  Write(empty / "teams.col", "\n\n");
  Write(upper / "TEAMS.COL", "army\nnavy\n");
  Write(later / "teams.col", "rice\n");
  // Lists are not merged: RICE stays out because an earlier folder already gave names.
  EXPECT_EQ(FindCollegeTeams({t.Dir / "absent", none, empty, upper, later}),
            (std::vector<std::string>{"ARMY", "NAVY"}));
  EXPECT_EQ(FindCollegeTeams({later, upper}), (std::vector<std::string>{"RICE"}));
  EXPECT_TRUE(FindCollegeTeams({none, empty}).empty());
}

TEST_F(TeamLists, CollegeGamesUseTheDataDirectoryListAndProGamesTheBuiltInTable) {
  InitTeamNameTable(t.Run);
  // The data directory is searched first, so this one name hides any list in the later folders.
  Write(t.Dir / "teams.col", "wyoming\n");
  EXPECT_EQ(TeamCandidates(t.Run, 'C'), (std::vector<std::string>{"WYOMING"}));
  EXPECT_EQ(TeamCandidates(t.Run, 'P'), t.Run.TeamNameTable);
  EXPECT_EQ(TeamListFolders(t.Run).front(), t.Dir);
}

TEST_F(TeamLists, TheShippedCollegeListIsFoundAndEveryNameCanBeChosen) {
  // The folders after the data directory: the installed and the source data folder.
  std::vector<std::filesystem::path> folders = TeamListFolders(t.Run);
  folders.erase(folders.begin());
  const std::vector<std::string> names = FindCollegeTeams(folders);
  // Also guards the call of front() below, which needs a list that is not empty.
  ASSERT_GE(names.size(), 100u);
  EXPECT_EQ(names.front(), "AIR FORCE");
  // A set drops repeats, so equal sizes mean that no name occurs twice.
  std::set<std::string> unique(names.begin(), names.end());
  EXPECT_EQ(unique.size(), names.size());
  EXPECT_TRUE(unique.count("ALABAMA") && unique.count("AUBURN") && unique.count("NOTRE DAME"));
  for (const std::string& name : names) {
    EXPECT_EQ(UpperCase(name), name);
    EXPECT_LE(name.size(), kTeamNameLength);
    // Typed in full, a name lists few enough teams to be picked.
    EXPECT_LE(FindTeams(names, name).MatchCount, kMaxTeamMatches) << name;
  }
}

}  // namespace
}  // namespace tolvar
