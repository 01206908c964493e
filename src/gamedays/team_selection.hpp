// Team selection: the coordinator types the first letters of a team's
// name, the matching names are listed with numbers, and the one whose
// number is typed is the game's team.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvar {

class Program;

// The most names a match list shows; more matches ask for another letter.
inline constexpr int kMaxTeamMatches = 16;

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

}  // namespace tolvar
