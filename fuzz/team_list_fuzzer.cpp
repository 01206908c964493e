// A college team list from outside: any bytes as teams.col, read as the
// game day creation reads it, and searched by the first letters of a name.
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz_support.hpp"
#include "gamedays/team_selection.hpp"
#include "pool/team_list.hpp"
#include "support/test_program.hpp"

using namespace tolvar;

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

void CheckName(const std::string& name) {
  FUZZ_CHECK(!name.empty() && name.size() <= kTeamNameLength);
  FUZZ_CHECK(!IsBlank(name.front()) && !IsBlank(name.back()));
  FUZZ_CHECK(std::none_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; }));
  FUZZ_CHECK(name.find('\n') == std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = fuzz::Bytes(data, size);
  test::TestProgram t;
  t.WriteFile(kCollegeTeamFileName, file);

  const std::vector<std::string> names = ReadTeamList(t.Dir / kCollegeTeamFileName);
  // At most one name a line.
  FUZZ_CHECK(names.size() <= static_cast<std::size_t>(std::count(file.begin(), file.end(), '\n')) + 1);
  for (const std::string& name : names) CheckName(name);
  FUZZ_CHECK(FindCollegeTeams({t.Dir}) == names);

  // Every name is found by its own first letters, among at most 16 listed.
  for (std::size_t i = 0; i < names.size() && i < 8; ++i) {
    const std::string prefix = names[i].substr(0, 2);
    const TeamMatches matches = FindTeams(names, prefix);
    FUZZ_CHECK(matches.MatchCount >= 1);
    FUZZ_CHECK(matches.MatchList.size() == static_cast<std::size_t>(std::min(matches.MatchCount, kMaxTeamMatches)));
    if (matches.MatchCount <= kMaxTeamMatches)
      FUZZ_CHECK(std::find(matches.MatchList.begin(), matches.MatchList.end(), names[i]) != matches.MatchList.end());
  }
  return 0;
}
