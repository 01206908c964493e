#include "gamedays/game_day_creation.hpp"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "gamedays/team_selection.hpp"
#include "pool/day_file.hpp"
#include "pool/game_sheet_record.hpp"
#include "pool/participant_file.hpp"
#include "pool/participant_record.hpp"
#include "pool/program.hpp"
#include "pool/team_list.hpp"
#include "pool/title.hpp"
#include "screen/data_files.hpp"
#include "screen/format.hpp"
#include "screen/input.hpp"
#include "screen/keys.hpp"
#include "screen/popup.hpp"
#include "screen/prompts.hpp"
#include "screen/work_message.hpp"

namespace tolvar {

namespace {

constexpr std::string_view kCreationText[] = {
    "This screen creates the game blank of one date: the list of its games,",
    "with the favorite and the point spread of each, from which a game sheet",
    "is made for every participant.  You do not type a team's name in full.",
    "Type the first letter or two of it instead, and every team whose name",
    "begins with those letters is listed with a number in front of it; then",
    "select the team you want by typing its number.  College teams are listed",
    "by university name, pro teams by mascot and by city.",
    "",
    "When you continue, you are asked for a date.  The date becomes the name",
    "of the file that holds that day's games and picks, and you give the same",
    "name to reach that date later.  The name has at most 8 characters, with",
    "no spaces or periods, and it may be a private code (OCT21, WEEK7, ...).",
    "TOLVAR will not create the file of a date a second time without asking",
    "you first, since the new file would erase the first one and every pick",
    "entered in it.  See the section on FILE NAMES in the DIRECTIONS for more",
    "about choosing date names.",
};

constexpr std::string_view kIntroText[] = {
    "Here you enter the games of one day or one weekend, one day at a time.",
    "For each game you give its kind, its two teams, the favorite and the",
    "point spread.  After each game you are asked whether you want to enter",
    "another one; when you are finished, the day is saved and you return to",
    "the menu.  A day holds at most 20 games.",
};

// The game being entered, before it is confirmed.
struct GameInput {
  char Kind = 'P';
  std::string Team1Name;
  std::string Team2Name;
  int Favorite = 0;
  double Spread = 0;
  int Team1Number = 0;
  int Team2Number = 0;
};

// Keys until C or P; extended keys are ignored.
char AskGameKind(Program& program) {
  OpenPopup(program, 14, 17, 50, 5);
  WriteAt(program, 4, 3, "Is this a (C)ollege or (P)rofessional game? ");
  const char kind = ReadOneOf(program, "CP");
  ClosePopup(program);
  return kind;
}

void ShowTeam(Program& program, int row, const std::string& name, int number) {
  WriteYellow(program, 31, row, name + " ");
  WriteYellow(program, 16, row, RightAlign(number, 2) + ".");
}

int AskFavorite(Program& program, const GameInput& game) {
  OpenPopup(program, 15, 16, 32, 7);
  WriteAt(program, 4, 2, "1. " + game.Team1Name);
  WriteAt(program, 4, 3, "2. " + game.Team2Name);
  WriteAt(program, 4, 4, "0. Pick");
  WriteAt(program, 4, 6, "The FAVORITE is:     ");
  program.Screen.GotoXY(22, 6);
  const long favorite = ReadInteger(program, 0, 2);
  ClosePopup(program);
  return static_cast<int>(favorite);
}

double AskPointSpread(Program& program) {
  OpenPopup(program, 5, 17, 40, 6);
  WriteAt(program, 4, 4, "Please Input the POINT SPREAD _ ");
  const double spread = ReadReal(program, 0, kLargestPointSpread);
  ClosePopup(program);
  return spread;
}

bool ConfirmGame(Program& program) {
  return AskInBox(program, 25, 17, 31, 6, 6, 4, "Is This Correct (Y/n)? ");
}

bool AskInputAnother(Program& program) {
  return AskInBox(program, 25, 10, 31, 6, 7, 4, "Input Another (Y/n)? ");
}

// One game from its kind to the confirmation; false when the coordinator
// rejected it (nothing of it is kept).
bool EnterGame(Program& program, GameInput& game, const std::vector<std::string>& collegeTeams) {
  NormalColors(program);
  WriteAt(program, 1, 5, std::string(25, ' ') + "The FOOTBALL GAME Input Screen");
  DrawGameSummary(program);

  game.Kind = AskGameKind(program);
  const std::vector<std::string>& candidates = game.Kind == 'C' ? collegeTeams : program.TeamNameTable;

  // No team 1 starts the whole game over, from its kind.
  const std::optional<std::string> team1 = SelectTeam(program, "Team 1", candidates);
  if (!team1) return false;
  game.Team1Name = *team1;
  ShowTeam(program, 8, game.Team1Name, game.Team1Number);

  // No team 2 asks for team 2 again; team 1 stays.
  std::optional<std::string> team2 = SelectTeam(program, "Team 2", candidates);
  while (!team2) team2 = SelectTeam(program, "Team 2", candidates);
  game.Team2Name = *team2;
  ShowTeam(program, 10, game.Team2Name, game.Team2Number);

  game.Favorite = AskFavorite(program, game);
  game.Spread = 0;
  const std::string favoriteText =
      game.Favorite == 0 ? "Pick " : (game.Favorite == 1 ? game.Team1Name : game.Team2Name) + " ";
  WriteYellow(program, 31, 12, favoriteText);
  if (game.Favorite != 0) game.Spread = AskPointSpread(program);
  WriteYellow(program, 30, 14, FormatReal(game.Spread, 3, 1));

  if (ConfirmGame(program)) return true;
  ShowReinputCaution(program);
  return false;
}

void StoreGame(Program& program, const GameInput& game) {
  GameSheetRecord& sheet = program.SheetBuffer;
  const int g = sheet.GameCount.Get() + 1;
  sheet.GameCount = static_cast<std::int16_t>(g);
  GameEntry& slot = sheet.Game(g);
  slot.Team1Name = game.Team1Name;
  slot.Team2Name = game.Team2Name;
  slot.Favorite = static_cast<std::uint8_t>(game.Favorite);
  slot.PointSpread = game.Spread;
  slot.OverUnderLine = 0.0;
  slot.Team1Number = static_cast<std::uint8_t>(game.Team1Number);
  slot.Team2Number = static_cast<std::uint8_t>(game.Team2Number);
  slot.GameKind = game.Kind;
}

// The games of the day into SheetBuffer, until N at "Input Another" or the
// 20th game.
void EnterGames(Program& program) {
  // Read once for the run, so that every college game offers the same list.
  const std::vector<std::string> collegeTeams = TeamCandidates(program, 'C');
  int teamNumberBase = 0;
  for (;;) {
    GameInput game;
    game.Team1Number = teamNumberBase + 1;
    game.Team2Number = game.Team1Number + 1;
    if (!EnterGame(program, game, collegeTeams)) continue;
    teamNumberBase += 2;
    StoreGame(program, game);
    // A day has room for 20 games; the 20th ends the entry.
    if (program.SheetBuffer.GameCount.Get() >= kMaxGames) return;
    if (!AskInputAnother(program)) return;
  }
}

void ReportDayNotWritten(Program& program, std::string_view reason) {
  ShowProblem(program, {"The game day " + program.DayFileName + " could not be written:", reason,
                        "A day file of that date that was there before",
                        "is unchanged."});
}

// The records of "players.fb" as its size gives them, for the word on the
// screen while the day is written (before the file is opened).
long ParticipantRecordsOnDisk(const Program& program) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(ResolveDataFile(program.DataDir, kParticipantFileName), ec);
  return ec ? 0 : static_cast<long>(size / sizeof(ParticipantRecord));
}

// Appends a sheet for every active participant of "players.fb", in file
// order. A missing file means no participants; false when the file is
// there but cannot be read (its problem has been shown).
bool AppendParticipantSheets(Program& program, ReplacementFile& day, WorkMessage& work) {
  if (!DataFileExists(program.DataDir, kParticipantFileName)) return true;
  if (!OpenExistingParticipantFile(program)) return false;
  // The sheets are made in a block of copies of the blank and appended a
  // block at a time: only the owner's names and index differ from sheet
  // to sheet.
  constexpr long kBlockSheets = 32;
  std::vector<GameSheetRecord> block(kBlockSheets, program.SheetBuffer);
  long filled = 0;
  const auto appendBlock = [&]() {
    if (filled == 0 || day.Append(block.data(), static_cast<std::size_t>(filled) * sizeof(GameSheetRecord))) {
      filled = 0;
      return true;
    }
    CloseParticipantFile(program);
    work.Close();
    ReportDayNotWritten(program, day.LastError());
    return false;
  };
  const long count = ParticipantCount(program);
  for (long j = 0; j < count; ++j) {
    work.Progress(j);
    if (!ReadParticipant(program, j)) {
      CloseParticipantFile(program);
      return false;
    }
    const ParticipantRecord& participant = program.RecordBuffer;
    if (participant.Active == 0) continue;
    GameSheetRecord& sheet = block[static_cast<std::size_t>(filled)];
    // Blanks first, so the bytes behind the names are blanks.
    sheet.OwnerLastName = program.BlankFill;
    sheet.OwnerFirstName = program.BlankFill;
    sheet.OwnerLastName = participant.LastName.View();
    sheet.OwnerFirstName = participant.FirstName.View();
    sheet.OwnerIndex = static_cast<std::int16_t>(j);
    if (++filled == kBlockSheets && !appendBlock()) return false;
  }
  if (!appendBlock()) return false;
  CloseParticipantFile(program);
  return true;
}

// The day file in one go: written beside the old one and put in its place
// only when every record is on disk, so the old day stays whole until then
// and after any failure.
void WriteDayFile(Program& program) {
  program.DayFileName = DayFileNameFor(program.DateName);
  ReplacementFile day;
  if (!day.Begin(program.DataDir, program.DayFileName) || !day.Append(&program.SheetBuffer, sizeof program.SheetBuffer)) {
    ReportDayNotWritten(program, day.LastError());
    return;
  }
  WorkMessage work(program, "Writing the day file " + program.DayFileName + " ...", ParticipantRecordsOnDisk(program),
                   "participants");
  if (!AppendParticipantSheets(program, day, work)) {
    day.Abandon();
    return;
  }
  const bool committed = day.Commit();
  work.Close();
  if (!committed) ReportDayNotWritten(program, day.LastError());
}

}  // namespace

void ShowCreationScreen(Program& program) {
  DrawTitle(program);
  WriteLegend(program, 3, "F1:CREATE GAME BLANK");
  WriteLegend(program, 66, "F10:MAIN MENU");
  WriteAt(program, 1, 5, std::string(27, ' ') + "TOLVAR GAME CREATION SCREEN");
  int row = 7;
  for (std::string_view line : kCreationText) WriteAt(program, 4, row++, line);
}

void GameDayCreation(Program& program) {
  ShowCreationScreen(program);
  for (;;) {
    if (program.ReadKey() != 0) continue;
    const std::uint8_t scanCode = program.ReadKey();
    if (scanCode == scan::F10) return;
    if (scanCode != scan::F1) continue;
    AskDateName(program);
    if (program.DateName.empty()) return;
    CreateGameDay(program);
    return;
  }
}

void ShowCreationIntro(Program& program) {
  DrawTitle(program);
  WriteAt(program, 1, 5, std::string(17, ' ') + "INPUT A DAY'S WORTH OF FOOTBALL - REGULAR GAME");
  int row = 8;
  for (std::string_view line : kIntroText) WriteAt(program, 4, row++, line);
  WriteAt(program, 29, 25, "Hit Any Key to Continue");
  WaitAnyKey(program);
}

void DrawGameSummary(Program& program) {
  WriteAt(program, 15, 8, "     Team1:     __________________________");
  WriteAt(program, 15, 10, "     Team2:     __________________________");
  WriteAt(program, 20, 12, "Favorite:  __________________________");
  WriteAt(program, 15, 14, "Point Spread:  _____");
}

void ReportDayExists(Program& program) {
  OpenPopup(program, 14, 10, 60, 7);
  program.Screen.SetTextColor(Red);
  WriteAt(program, 19, 3, "P R O B L E M");
  program.Screen.SetTextColor(Black);
  WriteAt(program, 4, 5, "The file for this date already exists. Do you want");
  WriteAt(program, 4, 6, "to CONTINUE and write a new file over the old (Y/n)?");
  AskYesNo(program);
}

void ShowReinputCaution(Program& program) {
  OpenPopup(program, 10, 10, 60, 9);
  program.Screen.SetTextColor(Red);
  WriteAt(program, 21, 3, "C  A  U  T  I  O  N");
  WriteAt(program, 7, 6, "Hit Any Key to Return to the Top of This Section");
  WriteAt(program, 13, 7, "in Order to Re-Input the Information.");
  WaitAnyKey(program);
  ClosePopup(program);
}

void CreateGameDay(Program& program) {
  ShowCreationIntro(program);

  if (DataFileExists(program.DataDir, DayFileNameFor(program.DateName))) {
    ReportDayExists(program);
    if (program.LastKey == 'N') return;
  }

  OpenPopup(program, 12, 10, 56, 6);
  WriteAt(program, 4, 3, "Are You SURE That You Have ALL of the");
  WriteAt(program, 4, 4, "PARTICIPANTS Listed in the Player Data Base (Y/n)? ");
  AskYesNo(program);
  if (program.LastKey == 'N') return;

  InitGameSheet(program);
  program.SheetBuffer.OwnerLastName = kBlankOwnerName;
  DrawTitle(program);
  EnterGames(program);
  WriteDayFile(program);
}

}  // namespace tolvar
