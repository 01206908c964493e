#include "participants/participant_lookup.hpp"

#include <algorithm>
#include <limits>

#include "participants/participant_entry.hpp"
#include "pool/participant_file.hpp"
#include "pool/participant_record.hpp"
#include "pool/program.hpp"
#include "screen/format.hpp"
#include "screen/input.hpp"
#include "screen/keys.hpp"
#include "screen/popup.hpp"
#include "screen/prompts.hpp"

namespace tolvar {


bool LastNameStartsWith(const ParticipantRecord& record, std::string_view text) {
  const std::string lastName = record.LastName.Str();
  return lastName.size() >= text.size() && std::string_view(lastName).substr(0, text.size()) == text;
}

std::string FormatPc(long hits, long misses) { return FormatRatio(hits, hits + misses, 5, 3); }

void DrawParticipantScreen(Program& program) {
  NormalColors(program);
  program.Screen.Clear();
  WriteAt(program, 20, 1, "Individual Pool Participant Information");
  WriteAt(program, 20, 4, "Last/Code Name:  ____________________");
  WriteAt(program, 24, 6, "First Name:  _______________");
  WriteAt(program, 17, 8, "Other Information:  _________________________");
  WriteAt(program, 17, 10, "Other Information:  _________________________");
  WriteAt(program, 7, 12, "TOTALS - Games:          Hits:          Misses:          PC:");
  WriteAt(program, 7, 14, "* Picks Against SPREAD *    PC           ** ABSOLUTE Picks **       PC");
  WriteAt(program, 1, 16, "Col. - Hit:         Miss:                     Hit:         Miss:");
  WriteAt(program, 1, 18, "Pro. - Hit:         Miss:                     Hit:         Miss:");
}

namespace {

// One row of the categories: spread hits, misses and PC, then absolute
// hits, misses and PC.
void WriteCategoryRow(Program& program, int row, const LeInt16& spreadHits, const LeInt16& spreadMisses,
                      const LeInt16& absoluteHits, const LeInt16& absoluteMisses) {
  WriteAt(program, 12, row, RightAlign(spreadHits.Get(), 4));
  WriteAt(program, 26, row, RightAlign(spreadMisses.Get(), 4));
  WriteAt(program, 33, row, FormatPc(spreadHits.Get(), spreadMisses.Get()));
  WriteAt(program, 51, row, RightAlign(absoluteHits.Get(), 4));
  WriteAt(program, 65, row, RightAlign(absoluteMisses.Get(), 4));
  WriteAt(program, 73, row, FormatPc(absoluteHits.Get(), absoluteMisses.Get()));
}

void WriteTotalsRow(Program& program) {
  const ParticipantRecord& r = program.RecordBuffer;
  // The row is kept in 16-bit integers like the totals themselves.
  long sum = 0;
  for (auto field : kTotalFields) sum += (r.*field).Get();
  const std::int16_t games = Wrap16(sum);
  const std::int16_t hits = Wrap16(static_cast<long>(r.CollegeSpreadHits.Get()) + r.CollegeAbsoluteHits.Get() +
                                   r.ProSpreadHits.Get() + r.ProAbsoluteHits.Get());
  const std::int16_t misses = Wrap16(static_cast<long>(games) - hits);
  WriteAt(program, 22, 12, RightAlign(games, 4));
  WriteAt(program, 37, 12, RightAlign(hits, 4));
  WriteAt(program, 54, 12, RightAlign(misses, 4));
  WriteAt(program, 68, 12, FormatRatio(hits, games, 5, 3));
}

}  // namespace

void ShowParticipant(Program& program) {
  DrawParticipantScreen(program);
  program.Screen.SetTextColor(Yellow);
  const ParticipantRecord& r = program.RecordBuffer;
  WriteAt(program, 37, 4, r.LastName.Str());
  WriteAt(program, 37, 6, r.FirstName.Str());
  WriteAt(program, 37, 8, r.ExtraInfo1.Str());
  WriteAt(program, 37, 10, r.ExtraInfo2.Str());
  WriteCategoryRow(program, 16, r.CollegeSpreadHits, r.CollegeSpreadMisses, r.CollegeAbsoluteHits,
                   r.CollegeAbsoluteMisses);
  WriteCategoryRow(program, 18, r.ProSpreadHits, r.ProSpreadMisses, r.ProAbsoluteHits, r.ProAbsoluteMisses);
  WriteTotalsRow(program);
  OpenPopup(program, 18, 19, 44, 5);
  WriteAt(program, 4, 3, "Is this the CORRECT Individual (Y/n)? ");
  AskYesNo(program);
}

namespace {

std::string AskSearchText(Program& program) {
  OpenPopup(program, 10, 18, 60, 5);
  WriteAt(program, 4, 3, "Input the LAST/CODE Name of the Individual _ ");
  std::string text = ReadLine(program).substr(0, kSearchTextLength);
  ClosePopup(program);
  return UpperCase(text);
}

void ShowNoMatch(Program& program) {
  OpenPopup(program, 17, 18, 46, 5);
  program.Screen.SetTextColor(Red);
  WriteAt(program, 4, 3, "No Match Found - Hit Any Key to Continue");
  ReadWholeKey(program);
  ClosePopup(program);
}

// Walks the open file for an active participant whose last name begins
// with the text, showing each one until the coordinator confirms one.
// False when a record could not be read (the problem has been shown).
bool SearchParticipants(Program& program, std::string_view text) {
  // A record past the 16-bit index range (a file from elsewhere) could not
  // be written back to its own place, so it is not offered.
  const long count = std::min<long>(ParticipantCount(program), std::numeric_limits<std::int16_t>::max() + 1L);
  for (long i = 0; i < count && !program.FoundFlag; ++i) {
    if (!ReadParticipant(program, i)) return false;
    if (program.RecordBuffer.Active == 0) continue;
    if (LastNameStartsWith(program.RecordBuffer, text)) {
      ShowParticipant(program);
      if (program.LastKey == 'Y') program.FoundFlag = true;
    }
    program.ParticipantIndex = static_cast<std::int16_t>(i);
  }
  return true;
}

bool AskMakeChanges(Program& program) {
  return AskInBox(program, 20, 10, 40, 5, 4, 3, "Make CHANGEs in this Data (Y/n)? ");
}

// F2 deletes, F5 updates the totals, F10 changes nothing; other keys are
// ignored.
void RunChangeAction(Program& program) {
  WriteLegend(program, 54, "F10:RETURN - NO CHANGES");
  WriteLegend(program, 3, "F2:DELETE THIS PERSON");
  WriteLegend(program, 30, "F5:UPDATE TOTALS");
  for (;;) {
    std::uint8_t scanCode = 0;
    if (ReadWholeKey(program, &scanCode) != 0) continue;
    if (scanCode == scan::F2) {
      DeleteParticipant(program);
      if (program.RecordBuffer.Active != 0) {
        OpenPopup(program, 14, 10, 52, 5);
        WriteAt(program, 4, 3, "Record NOT Deleted - Hit Any Key to Continue");
        ReadWholeKey(program);
        ClosePopup(program);
      }
      return;
    }
    if (scanCode == scan::F5) {
      UpdateTotals(program);
      return;
    }
    if (scanCode == scan::F10) return;
  }
}

}  // namespace

void FindParticipant(Program& program) {
  program.FoundFlag = false;
  const std::string text = AskSearchText(program);
  if (text.empty()) return;

  if (!OpenExistingParticipantFile(program)) {
    // A participant file that cannot be opened has had its message; a
    // missing one is a file without records.
    if (!DataFileExists(program.DataDir, kParticipantFileName)) ShowNoMatch(program);
    return;
  }
  if (!SearchParticipants(program, text)) {
    program.FoundFlag = false;
    CloseParticipantFile(program);
    return;
  }
  if (!program.FoundFlag) {
    CloseParticipantFile(program);
    ShowNoMatch(program);
    return;
  }
  if (!program.EditAfterFind || !AskMakeChanges(program)) {
    CloseParticipantFile(program);
    return;
  }
  RunChangeAction(program);
  // The record goes back in every case, changed or not. When it cannot be
  // written the message has been shown and the file holds the record as it
  // was, so nobody is reported found.
  if (!WriteParticipant(program, program.ParticipantIndex)) program.FoundFlag = false;
  if (!CloseParticipantFile(program)) program.FoundFlag = false;
}

}  // namespace tolvar
