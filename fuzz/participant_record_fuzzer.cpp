// The participant file from outside: any bytes as players.fb, read record by
// record, searched by name and printed as the year-to-date summary.
//
// Input: the first byte picks the letter searched for (A..Z), the rest is
// the file.
#include <cstring>
#include <string>

#include "fuzz_support.hpp"
#include "pool/participant_file.hpp"
#include "participants/participant_lookup.hpp"
#include "pool/participant_record.hpp"
#include "results/year_to_date.hpp"
#include "support/test_program.hpp"

using namespace tolvar;

namespace {

// Every record as read through RecordBuffer is the file's bytes; a sound
// record's names are their length bytes long. Returns whether all are sound.
bool CheckEveryRecord(Program& p, const std::string& file) {
  bool allSound = true;
  for (long i = 0; i < ParticipantCount(p); ++i) {
    FUZZ_CHECK(ReadParticipant(p, i));
    const ParticipantRecord& r = p.RecordBuffer;
    FUZZ_CHECK(std::memcmp(&r, file.data() + i * sizeof r, sizeof r) == 0);
    if (IsParticipantSound(r)) {
      FUZZ_CHECK(r.LastName.Str().size() == r.LastName.Length);
      FUZZ_CHECK(r.FirstName.Str().size() == r.FirstName.Length);
    } else {
      allSound = false;
    }
  }
  return allSound;
}

// The active records whose last name begins with the letter: each is shown
// and asked about once.
long CountMatches(const std::string& file, char letter) {
  long matches = 0;
  for (std::size_t at = 0; at + sizeof(ParticipantRecord) <= file.size(); at += sizeof(ParticipantRecord)) {
    ParticipantRecord r;
    std::memcpy(&r, file.data() + at, sizeof r);
    const std::string last = r.LastName.Str();
    if (r.Active != 0 && !last.empty() && last[0] == letter) ++matches;
  }
  return matches;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const char letter = static_cast<char>('A' + data[0] % 26);
  const std::string file = fuzz::Bytes(data + 1, size - 1);

  test::TestProgram t;
  t.Keys.KeepScreens(false);
  Program& p = t.Run;
  t.WriteFile(kParticipantFileName, file);

  FUZZ_CHECK(OpenExistingParticipantFile(p));
  FUZZ_CHECK(ParticipantCount(p) == static_cast<long>(file.size() / sizeof(ParticipantRecord)));
  const bool allSound = CheckEveryRecord(p, file);
  FUZZ_CHECK(CloseParticipantFile(p));

  // The lookup asks about every match and nothing else; answered N each
  // time, it ends in the no-match box (one key).
  const long matches = CountMatches(file, letter);
  t.Keys.Line(std::string(1, letter));
  for (long i = 0; i < matches; ++i) t.Keys.Type("N");
  t.Keys.Type(" ");
  p.EditAfterFind = false;
  FindParticipant(p);
  FUZZ_CHECK(!p.FoundFlag);
  FUZZ_CHECK(t.Keys.Remaining() == 0);

  // The summary prints only from a file whose every record is sound; either
  // way one box waits for a key.
  p.ReportPageNumber = 0;
  p.ReportLineCount = 70;
  t.Keys.Type(" ");
  PrintYearToDate(p);
  FUZZ_CHECK(t.Keys.Remaining() == 0);
  FUZZ_CHECK(t.Printed().empty() == !allSound);

  // Looking and printing never change the file.
  FUZZ_CHECK(t.FileBytes(kParticipantFileName) == file);
  return 0;
}
