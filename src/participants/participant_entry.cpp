/*
 * Enters new participants, adds amounts to a participant's totals, marks a participant deleted and
 * pages through the active ones. The record being worked on sits in program.RecordBuffer, which is
 * shared with the lookup code. Only the entry path writes to the participant file here;
 * UpdateTotals and DeleteParticipant change the buffer alone, so their caller has to load the
 * record first and write it back afterwards, as FindParticipant does.
 */
#include "participants/participant_entry.hpp"

#include <array>
#include <string>

#include "participants/participant_lookup.hpp"
#include "pool/participant_file.hpp"
#include "pool/participant_record.hpp"
#include "pool/program.hpp"
#include "screen/format.hpp"
#include "screen/input.hpp"
#include "screen/popup.hpp"
#include "screen/prompts.hpp"

namespace tolvar {

namespace {

// What the entry form holds until it is confirmed: the texts as typed (up
// to 20, 15, 25 and 25 characters), upper-cased, the optional ones a single
// blank when left empty.
struct ParticipantForm {
  std::string LastName;
  std::string FirstName;
  std::string ExtraInfo1;
  std::string ExtraInfo2;
};

std::string ReadField(Program& program, std::size_t length, bool optional) {
  // Longer input is cut, not refused: with length 15, a line of 18 characters loses its last
  // three.
  std::string text = ReadLine(program).substr(0, length);
  // Only optional fields get the blank. The last name must stay empty when nothing is typed,
  // because that is how FillParticipantForm sees that the user wants to leave.
  if (optional && text.empty()) text.assign(1, ' ');
  return UpperCase(text);
}

// Steps through the form on the information screen; false when the last
// name was left empty.
bool FillParticipantForm(Program& program, ParticipantForm& form) {
  DrawParticipantScreen(program);
  OpenPopup(program, 13, 19, 53, 5);
  WriteAt(program, 4, 3, "Just hit the ENTER key to get out of this screen.");
  OpenPopup(program, 10, 6, 65, 6);
  WriteAt(program, 4, 4, "Input LAST or CODE Name of Individual: ____________________");
  program.Screen.GotoXY(43, 4);
  form.LastName = ReadField(program, 20, false);
  RestorePopup(program);
  ClosePopup(program);
  if (form.LastName.empty()) return false;
  // Shown in full, although only 15 characters are stored.
  WriteYellow(program, 37, 4, form.LastName);

  OpenPopup(program, 10, 8, 65, 6);
  WriteAt(program, 4, 4, "Input FIRST Name of Individual (if any): _______________");
  program.Screen.GotoXY(45, 4);
  form.FirstName = ReadField(program, 15, true);
  ClosePopup(program);
  WriteYellow(program, 37, 6, form.FirstName);

  // This box stays open behind both extra line prompts and is closed after the loop, so opens and
  // closes pair up from the inside out.
  OpenPopup(program, 10, 18, 60, 6);
  WriteAt(program, 4, 3, "There are two lines available to you in order to keep");
  WriteAt(program, 4, 4, "any extra information about this individual, i.e. phone");
  // PopupY places the prompt, ShownRow is the row of the information screen where the answer
  // appears, and Text points into the caller's form, so the loop fills it directly.
  const struct {
    int PopupY;
    int ShownRow;
    std::string* Text;
  } extraLines[] = {{10, 8, &form.ExtraInfo1}, {12, 10, &form.ExtraInfo2}};
  for (const auto& line : extraLines) {
    OpenPopup(program, 10, line.PopupY, 65, 5);
    WriteAt(program, 4, 3, "Input EXTRA INFORMATION (if any): _________________________");
    program.Screen.GotoXY(38, 3);
    *line.Text = ReadField(program, 25, true);
    ClosePopup(program);
    WriteYellow(program, 37, line.ShownRow, *line.Text);
  }
  ClosePopup(program);
  return true;
}

bool AskInformationCorrect(Program& program) {
  return AskInBox(program, 20, 14, 40, 5, 4, 3, "Is this Information CORRECT (Y/n)? ");
}

// Appends the confirmed form as a new record; false when it could not be
// stored (the reason has been shown and the file is as it was).
bool AppendParticipant(Program& program, const ParticipantForm& form) {
  OpenParticipantFile(program);
  // The result of opening comes back in FoundFlag, not as a return value.
  if (!program.FoundFlag) return false;
  // The count is also the index of the new record, since indexes start at 0: with three records
  // stored at 0 to 2, the new one goes to 3.
  const long n = ParticipantCount(program);
  if (n >= kMaxParticipants) {
    CloseParticipantFile(program);
    ShowProblem(program, {"The participant file is full: it holds the most",
                          "participants it can.  Nothing was added."});
    return false;
  }
  // The buffer may still hold another participant, so it is initialised before the four texts go
  // in.
  InitParticipantRecord(program);
  ParticipantRecord& r = program.RecordBuffer;
  r.LastName = form.LastName;
  r.FirstName = form.FirstName;
  r.ExtraInfo1 = form.ExtraInfo1;
  r.ExtraInfo2 = form.ExtraInfo2;
  const bool written = WriteParticipant(program, n);
  // Closing has its own variable so that it also happens after a failed write; joined directly
  // with && it would be skipped then.
  const bool closed = CloseParticipantFile(program);
  return written && closed;
}

}  // namespace

void EnterParticipant(Program& program) {
  for (;;) {
    // Declared inside the loop, so answering no to the question below drops all four texts and
    // starts with an empty form.
    ParticipantForm form;
    if (!FillParticipantForm(program, form)) return;
    if (!AskInformationCorrect(program)) continue;
    if (!AppendParticipant(program, form)) return;
  }
}

namespace {

// X, Y, Width and Height place the prompt box. ShownX and ShownY are where the new total
// overwrites the old one on the information screen, so they must match the columns and rows used
// by ShowParticipant.
struct AmountPrompt {
  int X, Y, Width, Height;
  const char* Prompt;
  int ShownX, ShownY;
};

// In the order of kTotalFields.
constexpr AmountPrompt kAmountPrompts[8] = {
    {1, 18, 65, 5, "Add how many HITS to PICKS Against Spread for College: ", 12, 16},
    {10, 18, 65, 5, "Add how many MISSES to PICKS Against Spread for College: ", 26, 16},
    {15, 18, 55, 5, "Add how many HITS to ABSOLUTE PICKS College: ", 51, 16},
    {20, 18, 55, 5, "Add how many MISSES to ABSOLUTE PICKS College: ", 65, 16},
    {1, 19, 65, 5, "Add how many HITS to PICKS Against Spread for Pros: ", 12, 18},
    {10, 19, 65, 5, "Add how many MISSES to PICKS Against Spread for Pros: ", 26, 18},
    {20, 19, 55, 5, "Add how many HITS to ABSOLUTE PICKS Pros: ", 51, 18},
    {24, 19, 55, 5, "Add how many MISSES to ABSOLUTE PICKS Pros: ", 65, 18},
};

void ShowNotChanged(Program& program) {
  OpenPopup(program, 22, 9, 36, 8);
  program.Screen.SetTextColor(Red);
  WriteAt(program, 15, 3, "C  A  U  T  I  O  N");
  WriteAt(program, 6, 5, "This record was NOT CHANGED.");
  WriteAt(program, 8, 6, "Hit any key to continue.");
  ReadWholeKey(program);
  ClosePopup(program);
}

}  // namespace

// Works in two passes. The first collects the amounts in a local array and shows the totals they
// would give; the second changes the record, and only after a yes. A no therefore leaves the
// buffer as it was, though the screen already showed new numbers.
void UpdateTotals(Program& program) {
  ParticipantRecord& r = program.RecordBuffer;
  std::array<std::int16_t, 8> amounts{};
  OpenPopup(program, 8, 7, 64, 5);
  WriteAt(program, 5, 3, "Input amounts to be ADDED, PCs calculated at a later time.");
  for (std::size_t i = 0; i < amounts.size(); ++i) {
    const AmountPrompt& p = kAmountPrompts[i];
    OpenPopup(program, p.X, p.Y, p.Width, p.Height);
    WriteAt(program, 4, 3, p.Prompt);
    // Negative amounts are allowed, which lets a total be corrected downwards: 12 with -2 becomes
    // 10.
    amounts[i] = static_cast<std::int16_t>(ReadInteger(program, -32768, 32767));
    ClosePopup(program);
    // Uses the same sum and Wrap16 as the second pass, so the number shown is the one that will be
    // stored. A total of 12 plus 3 appears as 15, aligned to four places.
    WriteYellow(program, p.ShownX, p.ShownY,
               RightAlign(Wrap16(static_cast<long>((r.*kTotalFields[i]).Get()) + amounts[i]), 4));
  }
  ClosePopup(program);

  if (!AskInBox(program, 20, 19, 40, 5, 4, 3, "Are these CORRECT (Y/n)? ")) {
    ShowNotChanged(program);
    return;
  }
  for (std::size_t i = 0; i < amounts.size(); ++i) {
    LeInt16& total = r.*kTotalFields[i];
    total.Set(Wrap16(static_cast<long>(total.Get()) + amounts[i]));
  }
}

namespace {

// Reads one key, upper-cased: true for Y.
bool ConfirmedWithY(Program& program) {
  // Closes the box its caller opened, whatever the answer, so DeleteParticipant can return at once
  // on a no.
  const std::uint8_t code = ReadWholeKey(program);
  program.LastKey = UpperKey(code);
  ClosePopup(program);
  return program.LastKey == 'Y';
}

}  // namespace

void DeleteParticipant(Program& program) {
  OpenPopup(program, 10, 8, 60, 9);
  program.Screen.SetTextColor(Yellow);
  WriteAt(program, 21, 3, "C  A  U  T  I  O  N");
  WriteAt(program, 5, 5, "You have chosen to delete this individual from the");
  WriteAt(program, 5, 6, "PLAYER file.  You will be given two chances to stop.");
  WriteAt(program, 5, 7, "Hit the letter \"Y\" if you want to continue deletion.");
  if (!ConfirmedWithY(program)) return;

  OpenPopup(program, 10, 16, 60, 7);
  program.Screen.SetTextColor(Red);
  WriteAt(program, 7, 3, "S E C O N D     a n d     L A S T    C H A N C E");
  WriteAt(program, 5, 5, "Hit the letter \"Y\" if you want to continue deletion.");
  if (!ConfirmedWithY(program)) return;

  // The record keeps its place in the file, so the indexes of the others do not shift; the search
  // and the review skip it by this field. FindParticipant also reads it to tell whether the
  // deletion was confirmed.
  program.RecordBuffer.Active = 0;
}

void ReviewAllParticipants(Program& program) {
  // The loop below runs only while this is false, so a true left from an earlier lookup would end
  // the review before its first record.
  program.FoundFlag = false;
  // A missing file is a file without records: nothing to show.
  if (!OpenExistingParticipantFile(program)) return;
  const long count = ParticipantCount(program);
  for (long i = 0; i < count && !program.FoundFlag; ++i) {
    // Leaves the loop instead of the function, so that the file is still closed.
    if (!ReadParticipant(program, i)) break;
    if (program.RecordBuffer.Active == 0) continue;
    ShowParticipant(program);
    // ShowParticipant ends with a yes/no question whose answer is taken from LastKey. After a Y,
    // FoundFlag stays true and RecordBuffer still holds the confirmed participant.
    if (program.LastKey == 'Y') program.FoundFlag = true;
  }
  CloseParticipantFile(program);
}

}  // namespace tolvar
