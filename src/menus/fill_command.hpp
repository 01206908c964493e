// `tolvar --fill FILE`: a participant fills in the picks of an exchange file
// on the game display screen, as the sheet review takes them, and F10 saves
// the sheet back into that file. No other file is read or written: not the
// participant file, not a day file, not the printer file.
#pragma once

#include <filesystem>
#include <string>

#include "pool/game_sheet_record.hpp"

namespace tolvar {

class Program;

// An exchange file read whole: its two records and where it lies.
struct ExchangeSheetFile {
  std::filesystem::path Folder;
  std::string Name;         // the file's name in Folder
  GameSheetRecord Sheet{};  // record 0, the participant's sheet
  GameSheetRecord Origin{}; // record 1, which names the day file
  std::string DateName;     // the day file's name without ".FB"
};

// Reads `path` as an exchange file. False, with the reason as one line in
// `error` and the file left as it is, when it is missing, not exactly two
// sheets long, damaged, or its record 1 names no day file.
bool ReadExchangeSheetFile(const std::filesystem::path& path, ExchangeSheetFile& file, std::string& error);

// Writes the sheet and record 1 back as the whole file, under a temporary
// name renamed into place. False, with the reason in `error`, when the
// file could not be replaced; it is then as it was.
bool SaveExchangeSheetFile(const ExchangeSheetFile& file, const GameSheetRecord& sheet, std::string& error);

// The participant's walk over the sheet: the picks can be entered and
// changed, teams, favorites, spreads and scores cannot. PgUp/PgDn and F10
// save the file; F10 ends. A save that fails is shown with the choice of
// trying again. True when the last save went through.
bool FillExchangeSheet(Program& program, const ExchangeSheetFile& file);

}  // namespace tolvar
