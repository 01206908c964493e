// An exchange file from outside: any bytes as the file the coordinator
// names for the import, in a pool folder holding a day WEEK1.FB of two
// participants and their participant file. The import either takes the
// sheet into the day file and deletes the exchange file, or changes nothing.
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz_support.hpp"
#include "pool/day_file.hpp"
#include "pool/game_sheet_record.hpp"
#include "pool/participant_record.hpp"
#include "participants/sheet_exchange.hpp"
#include "screen/format.hpp"
#include "support/test_program.hpp"

using namespace tolvar;

namespace {

constexpr const char* kExchangeName = "SHEET.XF";
constexpr const char* kDayName = "WEEK1.FB";

GameSheetRecord MakeSheet(std::string_view last, std::string_view first, int index) {
  GameSheetRecord s;
  std::memset(&s, 0, sizeof s);
  s.Tag = "VASKORN";
  s.GameCount = 2;
  s.OwnerLastName = last;
  s.OwnerFirstName = first;
  s.OwnerIndex = static_cast<std::int16_t>(index);
  for (GameEntry& g : s.Games) {
    g.Team1Name = " ";
    g.Team2Name = " ";
    g.GameKind = ' ';
    g.OverUnderPick = ' ';
  }
  const char* teams[2][2] = {{"ALABAMA", "AUBURN"}, {"BEARS - CHICAGO", "GREEN BAY PACKERS"}};
  for (int k = 1; k <= 2; ++k) {
    GameEntry& g = s.Game(k);
    g.Team1Name = teams[k - 1][0];
    g.Team2Name = teams[k - 1][1];
    g.GameKind = k == 1 ? 'C' : 'P';
    g.Favorite = 1;
    g.PointSpread = 3.5;
    g.Team1Number = static_cast<std::uint8_t>(2 * k - 1);
    g.Team2Number = static_cast<std::uint8_t>(2 * k);
  }
  return s;
}

std::string DayFileBytes() {
  std::string day;
  for (const GameSheetRecord& s : {MakeSheet("B_L_A_N_K", " ", 32000), MakeSheet("SMITH", "JOHN", 0),
                                   MakeSheet("JONES", "ANN", 1)})
    day.append(reinterpret_cast<const char*>(&s), sizeof s);
  return day;
}

std::string ParticipantFileBytes() {
  std::string file;
  for (std::string_view last : {"SMITH", "JONES"}) {
    ParticipantRecord r;
    std::memset(&r, 0, sizeof r);
    r.Active = 1;
    r.LastName = last;
    file.append(reinterpret_cast<const char*>(&r), sizeof r);
  }
  return file;
}

// The day file after a successful import: the old one with the first sheet
// of the exchange sheet's owner replaced by the exchange sheet.
void CheckImported(const std::string& oldDay, const std::string& newDay, const std::string& exchange) {
  FUZZ_CHECK(exchange.size() >= 2 * sizeof(GameSheetRecord));
  GameSheetRecord sheet;
  GameSheetRecord origin;
  std::memcpy(&sheet, exchange.data(), sizeof sheet);
  std::memcpy(&origin, exchange.data() + sizeof sheet, sizeof origin);
  FUZZ_CHECK(IsSheetSound(sheet));
  FUZZ_CHECK(origin.OwnerLastName.IsValid() && UpperCase(origin.OwnerLastName.Str()) == kDayName);
  FUZZ_CHECK(newDay.size() == oldDay.size());
  int replaced = 0;
  for (std::size_t at = sizeof sheet; at < oldDay.size(); at += sizeof sheet) {
    if (std::memcmp(oldDay.data() + at, newDay.data() + at, sizeof sheet) == 0) continue;
    GameSheetRecord old;
    std::memcpy(&old, oldDay.data() + at, sizeof old);
    FUZZ_CHECK(old.OwnerLastName.Str() == sheet.OwnerLastName.Str());
    FUZZ_CHECK(old.OwnerFirstName.Str() == sheet.OwnerFirstName.Str());
    FUZZ_CHECK(std::memcmp(newDay.data() + at, exchange.data(), sizeof sheet) == 0);
    ++replaced;
  }
  FUZZ_CHECK(replaced <= 1);
  FUZZ_CHECK(std::memcmp(oldDay.data(), newDay.data(), sizeof sheet) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string day = DayFileBytes();
  static const std::string participants = ParticipantFileBytes();
  const std::string exchange = fuzz::Bytes(data, size);

  test::TestProgram t;
  t.Keys.KeepScreens(false);
  Program& p = t.Run;
  t.WriteFile(kDayName, day);
  t.WriteFile(kParticipantFileName, participants);
  t.WriteFile(kExchangeName, exchange);

  // A refused import shows one box; a successful one none.
  t.Keys.Line(kExchangeName).Type("  ");
  ImportParticipantSheet(p);
  const bool imported = !DataFileExists(t.Dir, kExchangeName);
  FUZZ_CHECK(t.Keys.Remaining() == (imported ? 2u : 1u));
  if (imported) {
    CheckImported(day, t.FileBytes(kDayName), exchange);
  } else {
    FUZZ_CHECK(t.FileBytes(kExchangeName) == exchange);
    FUZZ_CHECK(t.FileBytes(kDayName) == day);
  }
  FUZZ_CHECK(t.FileBytes(kParticipantFileName) == participants);
  return 0;
}
