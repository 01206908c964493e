// Finding a participant by the first letters of the last or code name, and
// the participant information screen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tolvar {

class Program;
struct ParticipantRecord;

// The longest search text the lookup keeps.
inline constexpr std::size_t kSearchTextLength = 20;

// Asks for a name prefix and offers every active match in file order; on a
// confirmation sets FoundFlag, ParticipantIndex and RecordBuffer (and, when
// EditAfterFind is true, offers the change actions and writes the record
// back). The participant file is closed on return.
void FindParticipant(Program& program);

// The information screen of RecordBuffer, then "Is this the CORRECT
// Individual (Y/n)? " with the answer, Y or N, left in LastKey.
void ShowParticipant(Program& program);

// Clears the screen and draws the labels of the information screen.
void DrawParticipantScreen(Program& program);

// True when the first text.size() characters of the stored last name are
// the text (a shorter last name never matches).
bool LastNameStartsWith(const ParticipantRecord& record, std::string_view text);

// A hit ratio as the information screen shows it: hits / (hits + misses)
// with 3 decimals in 5 columns, the divisor 1 when the sum is 0.
std::string FormatPc(long hits, long misses);

}  // namespace tolvar
