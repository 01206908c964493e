#include "gamedays/team_selection.hpp"

#include <fstream>
#include <system_error>

#include "pool/day_file.hpp"
#include "screen/cp437.hpp"
#include "screen/data_files.hpp"
#include "screen/format.hpp"
#include "screen/input.hpp"
#include "screen/popup.hpp"
#include "screen/prompts.hpp"
#include "pool/program.hpp"

namespace tolvar {

namespace fs = std::filesystem;

void InitTeamNameTable(Program& program) {
  // The order is the order of every match list.
  program.TeamNameTable = {
      "BEARS - CHICAGO",       "CHICAGO BEARS",        "BENGALS - CINCY",        "CINCY BENGALS",
      "BILLS - BUFFALO",       "BUFFALO BILLS",        "BRONCOS - DENVER",       "DENVER BRONCOS",
      "BROWNS - CLEVE",        "CLEVE. BROWNS",        "BUCCANEERS - T.B.",      "TAMPA BAY BUCS",
      "CARDINALS - PHOENIX",   "PHOENIX CARDINALS",    "CHARGERS - SAN DIEGO",   "SAN DIEGO CHARGERS",
      "CHIEFS - K.C.",         "KANS. CITY CHIEFS",    "COLTS - IND.",           "IND. COLTS",
      "COWBOYS - DALLAS",      "DALLAS COWBOYS",       "DOLPHINS - MIAMI",       "MIAMI DOLPHINS",
      "EAGLES - PHILLY",       "PHIL. EAGLES",         "FALCONS - ATLANTA",      "ATLANTA FALCONS",
      "49s - SAN FRAN",        "SAN FRAN 49S",         "FORTY NINERS - S.F.",    "GIANTS - N.Y.",
      "NEW YORK GIANTS",       "NEW YORK JETS",        "JETS - NEW YORK",        "LIONS - DETROIT",
      "DETROIT LIONS",         "OILERS - HOUSTON",     "HOUSTON OILERS",         "PACKERS - G.B.",
      "GREEN BAY PACKERS",     "PATRIOTS - N.E.",      "NEW ENG. PATRIOTS",      "RAIDERS - L.A.",
      "LOS ANG. RAIDERS",      "LOS ANG. RAMS",        "RAMS - L.A.",            "REDSKINS - WASH",
      "WASH. REDSKINS",        "SAINTS - N.O.",        "NEW ORLEANS SAINTS",     "SEAHAWKS - SEATTLE",
      "SEATTLE SEAHAWKS",      "STEELERS - PITT",      "PITTS. STEELERS",        "VIKINGS - MINN",
      "MINN. VIKINGS",         "JACKSONVILLE JAGS",    "JAGUARS - JACKSONVILLE", "CAROLINA PANTHERS",
      "PANTHERS - CAROLINA",
  };
}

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
    if (name.size() < searchText.size() || name.compare(0, searchText.size(), searchText) != 0) continue;
    ++matches.MatchCount;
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
  program.Screen.GotoXY(38, count + 3);
  // Anything but a number in 1..MatchCount is wiped and asked again; the
  // box has no way out without a choice.
  const long chosen = ReadInteger(program, 1, count);
  ClosePopup(program);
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
  WriteAt(program, 4, 5, "There are more than 16 teams which meet this");
  WriteAt(program, 4, 6, "criteria.  Please add another letter to your");
  WriteAt(program, 4, 7, "selection criteria.  Hit any key to continue.");
  WaitAnyKey(program);
  RestorePopup(program);
}

namespace {

std::string_view TrimBlanks(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// The code point of the UTF-8 sequence at text[i], advancing i past it;
// none when the bytes there are not well-formed UTF-8.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  int extra = 0;
  char32_t code = 0;
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3;
    code = lead & 0x07;
  } else {
    return std::nullopt;
  }
  if (i + static_cast<std::size_t>(extra) >= text.size()) return std::nullopt;
  for (int k = 1; k <= extra; ++k) {
    const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates and codes beyond Unicode are not UTF-8.
  if ((extra == 2 && code < 0x800) || (extra == 3 && (code < 0x10000 || code > 0x10FFFF)) ||
      (code >= 0xD800 && code <= 0xDFFF))
    return std::nullopt;
  i += static_cast<std::size_t>(extra) + 1;
  return code;
}

// A line of a team list in code page 437, the character set names are
// stored in. Text editors save the list as UTF-8: such a line is decoded
// (a byte-order mark dropped, a character code page 437 lacks shown as
// "?"). A line that is not UTF-8 is taken as code page 437 bytes as it is.
std::string TeamListLineToCp437(std::string_view line) {
  std::string out;
  for (std::size_t i = 0; i < line.size();) {
    const std::optional<char32_t> code = DecodeUtf8(line, i);
    if (!code) return std::string(line);
    if (*code < 0x80) {
      out.push_back(static_cast<char>(*code));
    } else if (*code != 0xFEFF) {
      out.push_back(static_cast<char>(UnicodeToCp437(*code).value_or('?')));
    }
  }
  return out;
}

}  // namespace

std::vector<std::string> ReadTeamList(const fs::path& file) {
  std::vector<std::string> names;
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return names;
  std::ifstream in(file, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    line = TeamListLineToCp437(line);
    // A name cut at 25 characters may end in a blank; that blank goes too.
    const std::string_view name = TrimBlanks(TrimBlanks(line).substr(0, kTeamNameLength));
    if (!name.empty()) names.push_back(UpperCase(name));
  }
  return names;
}

std::vector<fs::path> TeamListFolders(const Program& program) {
  std::vector<fs::path> folders{program.DataDir};
#ifdef TOLVAR_INSTALLED_DATA_DIR
  folders.emplace_back(TOLVAR_INSTALLED_DATA_DIR);
#endif
#ifdef TOLVAR_SOURCE_DATA_DIR
  folders.emplace_back(TOLVAR_SOURCE_DATA_DIR);
#endif
  return folders;
}

std::vector<std::string> FindCollegeTeams(const std::vector<fs::path>& folders) {
  for (const fs::path& folder : folders) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) continue;
    std::vector<std::string> names = ReadTeamList(ResolveDataFile(folder, kCollegeTeamFileName));
    if (!names.empty()) return names;
  }
  return {};
}

std::vector<std::string> TeamCandidates(Program& program, char gameKind) {
  if (gameKind == 'C') {
    std::vector<std::string> college = FindCollegeTeams(TeamListFolders(program));
    if (!college.empty()) return college;
  }
  return program.TeamNameTable;
}

}  // namespace tolvar
