#include "gamedays/blank_modification.hpp"

#include <unistd.h>

#include <algorithm>
#include <span>
#include <string>

#include "display/game_prompts.hpp"
#include "display/game_screen.hpp"
#include "pool/day_file.hpp"
#include "pool/game_sheet_record.hpp"
#include "pool/pick_rule.hpp"
#include "pool/program.hpp"
#include "pool/title.hpp"
#include "screen/data_files.hpp"
#include "screen/input.hpp"
#include "screen/keys.hpp"
#include "screen/popup.hpp"
#include "screen/prompts.hpp"
#include "screen/record_blocks.hpp"
#include "screen/work_message.hpp"

namespace tolvar {

namespace {

// The game fields a modification copies into the same game of every sheet.
struct CopiedFields {
  Real6 Team1Score, Team2Score, PointSpread, OverUnderLine;
  std::uint8_t ScoreEntered, Favorite;
};

CopiedFields TakeCopiedFields(const GameEntry& game) {
  return {game.Team1Score, game.Team2Score, game.PointSpread, game.OverUnderLine, game.ScoreEntered,
          game.Favorite};
}

void PutCopiedFields(GameEntry& game, const CopiedFields& fields) {
  game.Team1Score = fields.Team1Score;
  game.Team2Score = fields.Team2Score;
  game.PointSpread = fields.PointSpread;
  game.OverUnderLine = fields.OverUnderLine;
  game.ScoreEntered = fields.ScoreEntered;
  game.Favorite = fields.Favorite;
}

enum class Change { Skipped, Confirmed, Rejected };

double AskScore(Program& program, int x, const std::string& teamName) {
  OpenPopup(program, x, 16, 50, 5);
  WriteAt(program, 4, 3, "Score for " + teamName + " is: ");
  const auto score = static_cast<double>(ReadInteger(program, 0, kLargestScore));
  ClosePopup(program);
  return score;
}

// The scores of game g; confirmed scores go into the modification and at
// once into the blank in SheetBuffer.
Change ChangeScores(Program& program, int g, CopiedFields& modification) {
  if (!AskInBox(program, 25, 13, 30, 5, 4, 3, "Change the SCORES (Y/n)? ")) return Change::Skipped;
  GameEntry& blank = program.SheetBuffer.Game(g);
  WriteAt(program, 64, 9, "___");
  WriteAt(program, 64, 11, "___");
  const double score1 = AskScore(program, 20, blank.Team1Name.Str());
  WriteYellow(program, 64, 9, ScoreText(score1));
  const double score2 = AskScore(program, 10, blank.Team2Name.Str());
  WriteYellow(program, 64, 11, ScoreText(score2));
  if (!ConfirmCorrect(program, 25, 19)) return Change::Rejected;
  modification.Team1Score = score1;
  modification.Team2Score = score2;
  modification.ScoreEntered = 1;
  blank.Team1Score = score1;
  blank.Team2Score = score2;
  blank.ScoreEntered = 1;
  return Change::Confirmed;
}

// The favorite and spread of game g, stored like the scores.
Change ChangeSpread(Program& program, int g, CopiedFields& modification) {
  if (!AskInBox(program, 5, 17, 30, 5, 4, 3, "Change the SPREAD (Y/n)? ")) return Change::Skipped;
  GameEntry& blank = program.SheetBuffer.Game(g);
  const FavoriteChoice choice = AskFavoriteAndSpread(program, blank);
  if (!ConfirmCorrect(program, 25, 19)) return Change::Rejected;
  modification.Favorite = static_cast<std::uint8_t>(choice.Favorite);
  modification.PointSpread = choice.Spread;
  blank.Favorite = modification.Favorite;
  blank.PointSpread = modification.PointSpread;
  return Change::Confirmed;
}

// Reopens the day file after it was replaced, and reads the blank again.
// False (shown) when it cannot be had.
bool ReloadBlank(Program& program) {
  program.DayFile.Close();
  if (!program.DayFile.OpenExisting(program.DataDir, program.DayFileName, sizeof(GameSheetRecord))) {
    ShowProblem(program, {"The day file " + program.DayFileName + " could not be opened again:",
                          program.DayFile.LastError()});
    return false;
  }
  return ReadSheet(program, 0);
}

void ShowCopyFailure(Program& program, const std::string& what, const std::string& error) {
  ShowProblem(program, {what, error, "The modification was not saved; the day file",
                        program.DayFileName + " is as it was."});
}

// Writes the blank in SheetBuffer and every sheet with game g's fields set
// to the modification's into a new day file, which replaces the old one
// only when every record is in it. A failure is shown and leaves the day
// file as it was, and the blank in memory as the file holds it. False when
// the day file could not be had again.
bool WriteAndCopy(Program& program, int g, const CopiedFields& modification, long lastSheet) {
  if (::access(program.DayFile.Path().c_str(), W_OK) != 0) {
    ShowCopyFailure(program, "The day file may not be changed:", ShownFileName(program.DayFile.Path()));
    return ReloadBlank(program);
  }
  ReplacementFile day;
  if (!day.Begin(program.DataDir, program.DayFileName) || !day.Append(&program.SheetBuffer, sizeof program.SheetBuffer)) {
    ShowCopyFailure(program, "The new day file could not be written:", day.LastError());
    return ReloadBlank(program);
  }
  // The sheets a block at a time, changed where they lie and appended a
  // block at a time.
  WorkMessage work(program, "Writing the day file " + program.DayFileName + " ...", lastSheet, "sheets");
  RecordBlockReader sheets;
  if (!sheets.Open(program.DayFile.Path(), sizeof(GameSheetRecord), 1)) {
    work.Close();
    ShowCopyFailure(program, "The day file could not be read:", sheets.LastError());
    return ReloadBlank(program);
  }
  for (long n = 1; n <= lastSheet;) {
    work.Progress(n - 1);
    const std::span<unsigned char> block = sheets.Next();
    if (block.empty()) {
      work.Close();
      ShowCopyFailure(program, "Sheet " + std::to_string(n) + " could not be read:",
                      sheets.Failed() ? sheets.LastError() : "the file ended early");
      return ReloadBlank(program);
    }
    auto* sheet = reinterpret_cast<GameSheetRecord*>(block.data());
    const long inBlock = std::min<long>(static_cast<long>(block.size() / sizeof(GameSheetRecord)), lastSheet - n + 1);
    for (long i = 0; i < inBlock; ++i, ++n) {
      if (!IsSheetSound(sheet[i])) {
        work.Close();
        ShowCopyFailure(program, "Sheet " + std::to_string(n) + " is damaged or was not written by TOLVAR.", "");
        return ReloadBlank(program);
      }
      PutCopiedFields(sheet[i].Game(g), modification);
    }
    if (!day.Append(sheet, static_cast<std::size_t>(inBlock) * sizeof(GameSheetRecord))) {
      work.Close();
      ShowCopyFailure(program, "The new day file could not be written:", day.LastError());
      return ReloadBlank(program);
    }
  }
  const bool committed = day.Commit();
  work.Close();
  if (!committed) ShowCopyFailure(program, "The new day file could not be written:", day.LastError());
  return ReloadBlank(program);
}

// One modification of game g. False when the day file was lost on the way
// and the section has to end.
bool ModifyGame(Program& program, int g, long lastSheet) {
  CopiedFields modification = TakeCopiedFields(program.SheetBuffer.Game(g));
  const Change scores = ChangeScores(program, g, modification);
  if (scores == Change::Rejected) return true;
  // Scores confirmed here are saved even when the spread change is then
  // rejected, so that the blank and the sheets never disagree.
  const Change spread = ChangeSpread(program, g, modification);
  if (spread == Change::Rejected && scores != Change::Confirmed) return true;
  return WriteAndCopy(program, g, modification, lastSheet);
}

enum class BlankKey { Previous, Next, Modify, Finish };

BlankKey ReadBlankKey(Program& program) {
  for (;;) {
    if (program.ReadKey() != 0) continue;
    switch (program.ReadKey()) {
      case scan::Up: return BlankKey::Previous;
      case scan::Down: return BlankKey::Next;
      case scan::F5: return BlankKey::Modify;
      case scan::F10: return BlankKey::Finish;
      default: break;
    }
  }
}

}  // namespace

void ModifyBlank(Program& program) {
  DrawTitle(program);
  WriteAt(program, 28, 5, "MODIFY THE BLANK GAMES");
  WriteAt(program, 17, 8, "Change Either the POINT SPREAD or the SCORES");
  AskDateName(program);
  if (program.DateName.empty()) return;
  if (!OpenDayFileAndReadBlank(program)) return;
  const int lastGame = std::clamp<int>(program.SheetBuffer.GameCount.Get(), 0, kMaxGames);
  const long lastSheet = SheetCount(program) - 1;
  int currentGame = 1;
  for (bool finished = false; !finished;) {
    ShowGame(program, currentGame);
    if (program.SheetBuffer.Game(currentGame).GamePicked) ShowPicksAndOutcome(program, currentGame);
    // A blank without games has nothing to move to or modify.
    switch (ReadBlankKey(program)) {
      case BlankKey::Previous: currentGame = StepGame(currentGame, -1, lastGame); break;
      case BlankKey::Next: currentGame = StepGame(currentGame, 1, lastGame); break;
      case BlankKey::Modify:
        if (lastGame > 0 && !ModifyGame(program, currentGame, lastSheet)) finished = true;
        break;
      case BlankKey::Finish: finished = true; break;
    }
  }
  CloseDayFile(program);
}

}  // namespace tolvar
