#include "pool/team_list.hpp"

#include <fstream>
#include <system_error>

#include "pool/program.hpp"
#include "screen/cp437.hpp"
#include "screen/data_folders.hpp"
#include "screen/data_files.hpp"
#include "screen/format.hpp"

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

namespace {

std::string_view TrimBlanks(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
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
  for (fs::path& folder : ProgramDataFolders()) folders.push_back(std::move(folder));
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
