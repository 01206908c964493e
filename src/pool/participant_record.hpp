// One pool participant as "players.fb" stores it: 116 bytes.
#pragma once

#include <cstddef>

#include "screen/record_types.hpp"

namespace tolvar {

struct ParticipantRecord {
  std::uint8_t Active;          // non-zero: active; 0: deleted
  PString<7> Tag;               // RecordTag, written at creation, never read
  PString<15> LastName;         // last name or code name, upper case
  PString<10> FirstName;        // upper case; a single blank when left empty
  PString<25> ExtraInfo1;       // upper case; a single blank when none
  PString<25> ExtraInfo2;
  LeInt16 CollegeSpreadHits;
  LeInt16 CollegeSpreadMisses;
  LeInt16 CollegeAbsoluteHits;
  LeInt16 CollegeAbsoluteMisses;
  LeInt16 ProSpreadHits;
  LeInt16 ProSpreadMisses;
  LeInt16 ProAbsoluteHits;
  LeInt16 ProAbsoluteMisses;
  Real6 Reserved[2];            // zero, never read
};

static_assert(sizeof(ParticipantRecord) == 116);
static_assert(offsetof(ParticipantRecord, Active) == 0);
static_assert(offsetof(ParticipantRecord, Tag) == 1);
static_assert(offsetof(ParticipantRecord, LastName) == 9);
static_assert(offsetof(ParticipantRecord, FirstName) == 25);
static_assert(offsetof(ParticipantRecord, ExtraInfo1) == 36);
static_assert(offsetof(ParticipantRecord, ExtraInfo2) == 62);
static_assert(offsetof(ParticipantRecord, CollegeSpreadHits) == 88);
static_assert(offsetof(ParticipantRecord, CollegeSpreadMisses) == 90);
static_assert(offsetof(ParticipantRecord, CollegeAbsoluteHits) == 92);
static_assert(offsetof(ParticipantRecord, CollegeAbsoluteMisses) == 94);
static_assert(offsetof(ParticipantRecord, ProSpreadHits) == 96);
static_assert(offsetof(ParticipantRecord, ProSpreadMisses) == 98);
static_assert(offsetof(ParticipantRecord, ProAbsoluteHits) == 100);
static_assert(offsetof(ParticipantRecord, ProAbsoluteMisses) == 102);
static_assert(offsetof(ParticipantRecord, Reserved) == 104);

inline constexpr const char* kParticipantFileName = "players.fb";

// Record indexes are 16-bit: the file holds at most this many participants.
inline constexpr long kMaxParticipants = 32767;

// The eight totals in the order the totals entry asks for them.
inline constexpr LeInt16 ParticipantRecord::*kTotalFields[8] = {
    &ParticipantRecord::CollegeSpreadHits, &ParticipantRecord::CollegeSpreadMisses,
    &ParticipantRecord::CollegeAbsoluteHits, &ParticipantRecord::CollegeAbsoluteMisses,
    &ParticipantRecord::ProSpreadHits, &ParticipantRecord::ProSpreadMisses,
    &ParticipantRecord::ProAbsoluteHits, &ParticipantRecord::ProAbsoluteMisses,
};

// 16-bit two's-complement arithmetic, as the totals are kept: a sum past
// the range wraps around.
inline std::int16_t Wrap16(long value) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<unsigned long>(value) & 0xFFFFu));
}

}  // namespace tolvar
