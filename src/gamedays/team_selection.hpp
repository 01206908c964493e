// The team tables and team selection: the coordinator types the first
// letters of a team's name, the matching names are listed with numbers, and
// the one whose number is typed is the game's team.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvar {

class Program;

// The longest team name a game sheet stores.
inline constexpr std::size_t kTeamNameLength = 25;
// The most names a match list shows; more matches ask for another letter.
inline constexpr int kMaxTeamMatches = 16;
// The college team list: one name per line.
inline constexpr const char* kCollegeTeamFileName = "teams.col";

// Fills TeamNameTable with the built-in professional team names (each
// team under its mascot first and under its city first).
void InitTeamNameTable(Program& program);

// The prompt box for the first letters of a team; returns them upper-cased
// (at most 25 characters, possibly none).
std::string AskTeamPrefix(Program& program, std::string_view label);

// The names that begin with `searchText` (compared on upper-cased copies),
// in the order of `candidates`: at most 16 are kept in MatchList while
// MatchCount counts every match.
struct TeamMatches {
  std::vector<std::string> MatchList;
  int MatchCount = 0;
};
TeamMatches FindTeams(const std::vector<std::string>& candidates, std::string_view searchText);

// Asks for the first letters, searches `candidates` and lets the coordinator
// choose one by number. No selection when nothing or more than 16 names
// match (the problem box has then been shown); the caller starts over.
std::optional<std::string> SelectTeam(Program& program, std::string_view label,
                                      const std::vector<std::string>& candidates);

// The two problem boxes of a search.
void ReportNoTeams(Program& program);
void ReportTooManyTeams(Program& program);

// The names of a team list file: one per line, blanks around a name and
// blank lines ignored, upper-cased, cut to 25 characters, order kept. A
// list saved as UTF-8 is read into code page 437. Empty when the file
// cannot be read.
std::vector<std::string> ReadTeamList(const std::filesystem::path& file);

// Where a college team list is looked for, in order: the data directory,
// the program's installed data folder, the source tree's data folder (for
// a program run from its build tree).
std::vector<std::filesystem::path> TeamListFolders(const Program& program);

// The names of the first readable "teams.col" (any case of the name) in
// `folders` that holds at least one name; empty when there is none.
std::vector<std::string> FindCollegeTeams(const std::vector<std::filesystem::path>& folders);

// The candidates for a game of the kind 'C' (college) or 'P' (professional):
// a college game uses the college list when there is one, otherwise (and
// for every professional game) the built-in table.
std::vector<std::string> TeamCandidates(Program& program, char gameKind);

}  // namespace tolvar
