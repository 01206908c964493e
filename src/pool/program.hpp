// The one object that holds a run: the platform services (through Host)
// and the variables the sections share. Every operation receives it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pool/game_sheet_record.hpp"
#include "pool/participant_record.hpp"
#include "screen/data_files.hpp"
#include "screen/host.hpp"

namespace tolvar {

class Program : public Host {
 public:
  using Host::Host;

  // A date name whose day file would be players.fb, the printer file or a
  // file of the folder that is not a day file.
  std::string DateNameProblem(std::string_view dateName) const override;

  // Copied into every new participant record and game sheet.
  std::string RecordTag;
  // 35 blanks, cut to each text field it fills.
  std::string BlankFill;

  // "players.fb" and the participant record being read, changed or written.
  RecordFile ParticipantFile;
  ParticipantRecord RecordBuffer{};
  // Success of the last open, lookup or confirmation.
  bool FoundFlag = false;
  // FindParticipant offers the change actions after a confirmation.
  bool EditAfterFind = false;
  // Record index of the participant FindParticipant confirmed.
  std::int16_t ParticipantIndex = 0;

  // The current day file and the game sheet being read, changed or written.
  RecordFile DayFile;
  GameSheetRecord SheetBuffer{};
  std::string DayFileName;
  // PgUp/PgDn in the sheet review move between sheets (true) or stay (false).
  bool WalkAllSheets = true;

  // The professional team names, filled at start-up.
  std::vector<std::string> TeamNameTable;

  // Lines on the current page and page number of the report being printed.
  int ReportLineCount = 0;
  int ReportPageNumber = 0;
};

}  // namespace tolvar
