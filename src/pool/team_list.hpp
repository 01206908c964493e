// The team lists a game's teams are chosen from: the built-in professional
// table and the college list read from the plain-text file "teams.col".
// Reading only; the prompts that choose from them belong to game day
// creation.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tolvar {

class Program;

// The longest team name a game sheet stores.
inline constexpr std::size_t kTeamNameLength = 25;
// The college team list: one name per line.
inline constexpr const char* kCollegeTeamFileName = "teams.col";

// Fills TeamNameTable with the built-in professional team names (each
// team under its mascot first and under its city first).
void InitTeamNameTable(Program& program);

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
