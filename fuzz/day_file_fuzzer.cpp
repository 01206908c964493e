// A day file from outside: any bytes as WEEK1.FB, read sheet by sheet and
// used by the two printouts that read a whole day: the weekly summary and
// the blank game sheet.
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_support.hpp"
#include "pool/day_file.hpp"
#include "pool/game_sheet_record.hpp"
#include "listings/blank_sheet.hpp"
#include "results/weekly_calculation.hpp"
#include "support/test_program.hpp"

using namespace tolvar;

namespace {

constexpr const char* kDate = "WEEK1";

// Each record read is the file's bytes; a record refused leaves SheetBuffer
// as it was. Returns which records were taken.
std::vector<bool> ReadEverySheet(Program& p, const std::string& file) {
  std::vector<bool> sound;
  for (long n = 0; n < SheetCount(p); ++n) {
    GameSheetRecord before;
    std::memset(&p.SheetBuffer, 0xA5, sizeof p.SheetBuffer);
    std::memcpy(&before, &p.SheetBuffer, sizeof before);
    GameSheetRecord raw;
    std::memcpy(&raw, file.data() + n * sizeof raw, sizeof raw);
    const bool read = ReadSheet(p, n);
    // A regular file does not fail to read: only an unsound record is refused.
    FUZZ_CHECK(read == IsSheetSound(raw));
    FUZZ_CHECK(std::memcmp(&p.SheetBuffer, read ? &raw : &before, sizeof raw) == 0);
    sound.push_back(read);
  }
  return sound;
}

bool AllScored(const GameSheetRecord& blank) {
  for (int g = 1; g <= blank.GameCount.Get(); ++g)
    if (!blank.Game(g).ScoreEntered) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = fuzz::Bytes(data, size);
  test::TestProgram t;
  t.Keys.KeepScreens(false);
  Program& p = t.Run;
  const std::string name = DayFileNameFor(kDate);
  t.WriteFile(name, file);

  p.DayFileName = name;
  // A damaged record has its box, which takes a key.
  for (std::size_t i = 0; i <= file.size() / sizeof(GameSheetRecord); ++i) t.Keys.Type(" ");
  OpenDayFile(p, name);
  FUZZ_CHECK(p.FoundFlag);
  FUZZ_CHECK(SheetCount(p) == static_cast<long>(file.size() / sizeof(GameSheetRecord)));
  const std::vector<bool> sound = ReadEverySheet(p, file);
  FUZZ_CHECK(CloseDayFile(p));
  t.Keys.Clear();

  // The date prompt takes only a day file that starts with its game blank.
  GameSheetRecord blank{};
  if (!sound.empty()) std::memcpy(&blank, file.data(), sizeof blank);
  const bool isDay =
      !sound.empty() && blank.OwnerLastName.IsValid() && blank.OwnerLastName.Str() == kBlankOwnerName;
  bool allSound = isDay;
  for (bool s : sound) allSound = allSound && s;

  // Each printout takes the date, then shows exactly one box: the printout
  // made, or the reason it was not.
  t.Keys.Line(kDate).Type(" ");
  p.ReportPageNumber = 0;
  p.ReportLineCount = 70;
  PrintWeeklySummary(p);
  FUZZ_CHECK(t.Keys.Remaining() == 0);
  const std::string afterSummary = t.Printed();
  // The summary is printed only from a day file whose every sheet is sound
  // and every game of the blank has its scores.
  FUZZ_CHECK(afterSummary.empty() == !(allSound && AllScored(blank)));

  t.Keys.Line(kDate).Type(" ");
  PrintBlankSheet(p);
  FUZZ_CHECK(t.Keys.Remaining() == 0);
  FUZZ_CHECK((t.Printed().size() > afterSummary.size()) == (isDay && sound[0]));

  // Reading and printing never change the day file.
  FUZZ_CHECK(t.FileBytes(name) == file);
  return 0;
}
