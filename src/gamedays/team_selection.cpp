/*
 * Turns a few typed letters into one team name. The prompt box yields a search text, a prefix
 * search over the caller's list counts and collects the names, and that count decides between a
 * problem box with no selection and a numbered list to choose from. The name handed back is the
 * upper-cased copy made by the search, not the caller's own spelling.
 */
#include "gamedays/team_selection.hpp"

#include "pool/program.hpp"
#include "pool/team_list.hpp"
#include "screen/format.hpp"
#include "screen/input.hpp"
#include "screen/popup.hpp"
#include "screen/prompts.hpp"

namespace tolvar {

std::string AskTeamPrefix(Program& program, std::string_view label) {
  OpenPopup(program, 9, 13, 60, 11);
  WriteAt(program, 27, 2, label);
  WriteAt(program, 4, 4, "Access College Teams by University Name (i.e. ALABAMA).");
  WriteAt(program, 4, 5, "Access Pro Teams by Team Mascot (i.e. DOLPHINS).");
  WriteAt(program, 4, 8, "Please Input First 2 or more letters of the");
  WriteAt(program, 4, 9, "Name of the Desired Team (i.e. AL for ALABAMA): ");
  const std::string typed = ReadLine(program).substr(0, kTeamNameLength);
  RestorePopup(program);
  return UpperCase(typed);
}

TeamMatches FindTeams(const std::vector<std::string>& candidates, std::string_view searchText) {
  TeamMatches matches;
  for (const std::string& entry : candidates) {
    const std::string name = UpperCase(entry);
    // An empty search text matches every name, so Enter alone lists up to 16 candidates whole and
    // sends a longer list to the too-many box.
    if (name.size() < searchText.size() || name.compare(0, searchText.size(), searchText) != 0) continue;
    ++matches.MatchCount;
    // Counting goes on after the list is full: 20 matches give a count of 20 with 16 names, which
    // is how SelectTeam notices the overflow.
    if (matches.MatchCount <= kMaxTeamMatches) matches.MatchList.push_back(name);
  }
  return matches;
}

std::optional<std::string> SelectTeam(Program& program, std::string_view label,
                                      const std::vector<std::string>& candidates) {
  const std::string searchText = AskTeamPrefix(program, label);
  const TeamMatches matches = FindTeams(candidates, searchText);
  if (matches.MatchCount == 0) {
    ReportNoTeams(program);
    return std::nullopt;
  }
  if (matches.MatchCount > kMaxTeamMatches) {
    ReportTooManyTeams(program);
    return std::nullopt;
  }
  const int count = matches.MatchCount;
  OpenPopup(program, 10, 3, 50, count + 5);
  for (int k = 1; k <= count; ++k) {
    WriteAt(program, 4, k + 1, RightAlign(k, 2) + ".    " + matches.MatchList[static_cast<std::size_t>(k - 1)]);
  }
  WriteAt(program, 4, count + 3, "Please Select the Team by Number:    ");
  // The prompt's 33 characters fill columns 4 to 36, so column 38 leaves one blank before the
  // typed number.
  program.Screen.GotoXY(38, count + 3);
  // Anything but a number in 1..MatchCount is wiped and asked again; the
  // box has no way out without a choice.
  const long chosen = ReadInteger(program, 1, count);
  ClosePopup(program);
  // Larger counts were refused above, so the list holds all the numbered names; number 1 is
  // element 0.
  return matches.MatchList[static_cast<std::size_t>(chosen - 1)];
}

void ReportNoTeams(Program& program) {
  OpenPopup(program, 10, 10, 50, 8);
  program.Screen.SetTextColor(Red);
  WriteAt(program, 19, 3, "P R O B L E M");
  program.Screen.SetTextColor(Black);
  WriteAt(program, 4, 5, "There are no teams which meet this criteria!");
  WriteAt(program, 4, 6, "You must start over!  Hit any key to continue.");
  WaitAnyKey(program);
  RestorePopup(program);
}

void ReportTooManyTeams(Program& program) {
  OpenPopup(program, 10, 10, 50, 9);
  program.Screen.SetTextColor(Red);
  WriteAt(program, 19, 3, "P R O B L E M");
  program.Screen.SetTextColor(Black);
  // The limit is spelled out in this text and must be changed together with kMaxTeamMatches.
  WriteAt(program, 4, 5, "There are more than 16 teams which meet this");
  WriteAt(program, 4, 6, "criteria.  Please add another letter to your");
  WriteAt(program, 4, 7, "selection criteria.  Hit any key to continue.");
  WaitAnyKey(program);
  RestorePopup(program);
}

}  // namespace tolvar
