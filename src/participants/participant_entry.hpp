// Creating and changing participant records: entry of new participants,
// adding a week's hits and misses, the confirmed deletion, and the review
// of all participants.
#pragma once

namespace tolvar {

class Program;

// The entry form, repeated until an empty last name; each confirmed entry
// is appended to "players.fb".
void EnterParticipant(Program& program);

// Asks for the eight amounts to add to the totals of RecordBuffer (whose
// information screen is on screen) and adds them once they are confirmed.
void UpdateTotals(Program& program);

// Clears Active of RecordBuffer when the coordinator confirms twice.
void DeleteParticipant(Program& program);

// Shows every active participant in file order until one is confirmed.
// Reads only.
void ReviewAllParticipants(Program& program);

}  // namespace tolvar
