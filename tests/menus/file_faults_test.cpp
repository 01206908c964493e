// Every action that writes, with each of its writes failing in turn: the
// first, one in the middle and the last. Driven from the main menu as the
// coordinator does it; each time the program shows the problem, comes back
// to where the action started, and leaves every file of the folder as it
// was before the action, byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "menus/main_menu.hpp"
#include "pool/team_list.hpp"
#include "screen/data_files.hpp"
#include "screen/keys.hpp"
#include "support/day_fixture.hpp"
#include "support/scripted_backend.hpp"
#include "support/test_program.hpp"

namespace tolvar {
namespace {

using test::ScriptedBackend;
using test::TestProgram;

// The pool of every case: SMITH, BAKER and enough others that the
// year-to-date printout is written in several pieces; the day OCT21 of
// three games with a sheet for each of the first 70; and BAKER's sheet with
// a pick, sent back in the exchange file bob.xch.
void MakePool(TestProgram& t) {
  InitTeamNameTable(t.Run);
  std::vector<ParticipantRecord> people{test::MakeParticipant(t, "SMITH", "ANN", {1, 2, 3, 4, 5, 6, 7, 8}),
                                        test::MakeParticipant(t, "BAKER", "BOB", {})};
  for (int i = 2; i < 1500; ++i) people.push_back(test::MakeParticipant(t, "P" + std::to_string(i), "X", {}));
  test::WriteParticipants(t, people);
  std::vector<GameSheetRecord> day{test::MakeBlank(t, test::ThreeGames())};
  for (int i = 0; i < 70; ++i) {
    day.push_back(test::MakeSheet(day[0], people[static_cast<std::size_t>(i)].LastName.Str(),
                                  people[static_cast<std::size_t>(i)].FirstName.Str(), i));
  }
  test::WriteDayFile(t, "OCT21.FB", day);
  GameSheetRecord sent = day[2];
  test::Pick(sent, 1, 2, 1);
  GameSheetRecord origin = sent;
  origin.OwnerLastName = "OCT21.FB";
  t.WriteFile("bob.xch", std::string(reinterpret_cast<const char*>(&sent), sizeof sent) +
                             std::string(reinterpret_cast<const char*>(&origin), sizeof origin));
}

std::map<std::string, std::string> FolderBytes(const TestProgram& t) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(t.Dir)) {
    const std::string name = entry.path().filename().string();
    files[name] = t.FileBytes(name);
  }
  return files;
}

struct FaultCase {
  const char* Action;
  // The keys from the main menu through the action's last answer.
  std::function<void(ScriptedBackend&)> Act;
  // The keys after it, back out of the program, once the problem box (if
  // any) has had its key.
  std::function<void(ScriptedBackend&)> Leave;
  // Whether the action ends in a box of its own that takes a key when it
  // succeeds (the problem box then takes that key).
  bool EndsInABox;
  // What the screen shows once the problem box has gone: the menu the
  // action was started from, or for the blank the game display again.
  const char* BackAt;
};

void Amounts(ScriptedBackend& keys) {
  for (int i = 0; i < 8; ++i) keys.Line("1");
}

const FaultCase kCases[] = {
    {"creating a day",
     [](ScriptedBackend& k) {
       k.Type("g").Scan(scan::F1).Line("nov04").Char(' ').Type("y");
       k.Type("p").Line("CH").Line("1").Line("NEW").Line("2").Line("1").Line("3.5").Type("y").Type("n");
     },
     [](ScriptedBackend& k) { k.Scan(scan::F10); }, false, "F10:Exit TOLVAR"},
    {"a blank modification",
     [](ScriptedBackend& k) {
       k.Type("r").Type("b").Line("oct21").Scan(scan::F5).Type("y").Line("21").Line("17").Type("y").Type("n");
     },
     [](ScriptedBackend& k) { k.Scan(scan::F10).Scan(scan::F10).Scan(scan::F10); }, false,
     "Score Team 1:  0_"},  // the blank's game display, showing the scores the file holds
    {"saving a sheet after pick entry",
     [](ScriptedBackend& k) {
       k.Type("r").Type("a").Line("oct21").Scan(scan::F5).Type("p").Type("n").Line("2").Type("y").Scan(scan::F10);
     },
     [](ScriptedBackend& k) { k.Scan(scan::F10).Scan(scan::F10); }, false, "(A)ll - Review ALL Picks for a Date"},
    {"appending a participant",
     [](ScriptedBackend& k) { k.Type("p").Type("i").Line("NEWMAN").Line("NED").Line("").Line("").Type("y"); },
     // Enter ends the entry of further participants (and is ignored at the menu).
     [](ScriptedBackend& k) { k.Enter().Scan(scan::F10).Scan(scan::F10); }, false,
     "(I)nput - Input/Create a Player Record"},
    {"updating a participant",
     [](ScriptedBackend& k) {
       k.Type("p").Type("c").Line("smi").Type("y").Type("y").Scan(scan::F5);
       Amounts(k);
       k.Type("y");
     },
     [](ScriptedBackend& k) { k.Scan(scan::F10).Scan(scan::F10); }, false, "(I)nput - Input/Create a Player Record"},
    {"export",
     [](ScriptedBackend& k) { k.Type("p").Type("o").Line("baker").Type("y").Type("n").Line("oct21").Line("ann.xch"); },
     [](ScriptedBackend& k) { k.Scan(scan::F10).Scan(scan::F10); }, false, "(I)nput - Input/Create a Player Record"},
    {"import",
     [](ScriptedBackend& k) { k.Type("p").Type("r").Line("bob.xch"); },
     [](ScriptedBackend& k) { k.Scan(scan::F10).Scan(scan::F10); }, false, "(I)nput - Input/Create a Player Record"},
    {"the printer (year-to-date printout)",
     [](ScriptedBackend& k) { k.Type("c").Type("y"); },
     [](ScriptedBackend& k) { k.Scan(scan::F10); }, true, "F10:Exit TOLVAR"},
};

// Runs the case from the main menu with the writes judged by `fails`;
// returns how many writes were asked for.
int RunCase(TestProgram& t, const FaultCase& c, bool problemBox, const std::function<bool(int)>& fails) {
  c.Act(t.Keys);
  if (problemBox || c.EndsInABox) t.Keys.Char(' ');
  c.Leave(t.Keys);
  int writes = 0;
  SetWriteFault([&writes, &fails] { return fails(++writes); });
  try {
    RunMainMenu(t.Run);
  } catch (...) {
    SetWriteFault(nullptr);
    ADD_FAILURE() << c.Action << ": the run did not end at the main menu\n" << test::Dump(t.Screen());
    return writes;
  }
  SetWriteFault(nullptr);
  EXPECT_EQ(t.Keys.Remaining(), 0u) << c.Action << "\n" << test::Dump(t.Screen());
  EXPECT_EQ(t.Run.Popups.Depth(), 0u) << c.Action;
  return writes;
}

TEST(FileFaults, EachWriteOfEachActionFailsCleanly) {
  for (const FaultCase& c : kCases) {
    SCOPED_TRACE(c.Action);
    int writes = 0;
    {
      TestProgram t;
      MakePool(t);
      const auto before = FolderBytes(t);
      writes = RunCase(t, c, false, [](int) { return false; });
      EXPECT_FALSE(t.Keys.WasShown("P  R  O  B  L  E  M")) << test::Dump(t.Screen());
      EXPECT_NE(FolderBytes(t), before) << "the action changed nothing";
    }
    ASSERT_GE(writes, 1);
    for (int failing : std::set<int>{1, (writes + 1) / 2, writes}) {
      SCOPED_TRACE("write " + std::to_string(failing) + " of " + std::to_string(writes) + " fails");
      TestProgram t;
      MakePool(t);
      const auto before = FolderBytes(t);
      RunCase(t, c, true, [failing](int n) { return n == failing; });
      const auto& seen = t.Keys.SeenScreens();
      std::size_t box = 0;
      while (box < seen.size() && seen[box].find("P  R  O  B  L  E  M") == std::string::npos) ++box;
      ASSERT_LT(box, seen.size()) << "no problem box was shown";
      EXPECT_NE(seen[box].find("No space left on device"), std::string::npos) << seen[box];
      ASSERT_LT(box + 1, seen.size());
      EXPECT_NE(seen[box + 1].find(c.BackAt), std::string::npos) << "after the box:\n" << seen[box + 1];
      EXPECT_TRUE(FolderBytes(t) == before) << "a file changed or a file was left";
    }
  }
}

}  // namespace
}  // namespace tolvar
