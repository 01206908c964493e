/*
 * Lets the user page through the sheets of a day file one game at a time and enter or change picks
 * from the keyboard. ReviewSheets reads a record into SheetBuffer, hands it to WalkSheet, writes
 * it back and uses the returned SheetExit to choose the next record. The steps below WalkSheet
 * edit SheetBuffer in place and leave the disk alone, so a change lasts only once the caller has
 * saved the sheet. Yes/no answers asked with AskYesNo arrive in LastKey, which must be tested
 * before another prompt runs.
 */
#include "picks/sheet_review.hpp"

#include <algorithm>
#include <string>

#include "display/game_prompts.hpp"
#include "display/game_screen.hpp"
#include "pool/day_file.hpp"
#include "pool/pick_rule.hpp"
#include "pool/program.hpp"
#include "screen/input.hpp"
#include "screen/keys.hpp"
#include "screen/popup.hpp"
#include "screen/prompts.hpp"

namespace tolvar {

namespace {

// A message with a key wait.
void ShowNotice(Program& program, const std::string& line1, const std::string& line2) {
  OpenPopup(program, 12, 10, 56, 7);
  WriteAt(program, 4, 3, line1);
  WriteAt(program, 4, 4, line2);
  WriteAt(program, 4, 6, "Hit any key to continue.");
  WaitAnyKey(program);
  ClosePopup(program);
}

// Any number other than 1 gives team 2, so callers pass only what AskTeamNumber returned.
std::string TeamName(const GameEntry& game, int team) {
  return team == 1 ? game.Team1Name.Str() : game.Team2Name.Str();
}

// The box listing both teams with the team-number prompt, left open; a
// number other than 1 or 2, text included, is asked again.
int AskTeamNumber(Program& program, int x, int y, const GameEntry& game) {
  OpenPopup(program, x, y, 40, 7);
  WriteAt(program, 4, 3, "1.  " + game.Team1Name.Str());
  WriteAt(program, 4, 4, "2.  " + game.Team2Name.Str());
  WriteAt(program, 4, 6, "Pick either team 1 or team 2 _   ");
  program.Screen.GotoXY(35, 6);
  return static_cast<int>(ReadInteger(program, 1, 2));
}

// EnterPicks stores a spread pick only after a Y, so without this reset an old spread pick would
// survive an N on re-input. Teams, scores, favorite and point spread stay. The over/under pick
// goes back to a blank character, not zero, as InitGameSheet leaves it.
void ClearPicks(GameEntry& game) {
  game.SpreadPick = 0;
  game.SpreadStake = 0.0;
  game.SpreadPicked = 0;
  game.GamePicked = 0;
  game.OverUnderPick = ' ';
  game.OverUnderStake = 0.0;
  game.OverUnderPicked = 0;
  game.WinnerPick = 0;
}

void ShowSheetGame(Program& program, int game, const SheetWalkRules& rules) {
  ShowGame(program, game);
  ShowPicksAndOutcome(program, game);
  WriteLegend(program, 43, rules.Legend);
}

// The P/S/N box for a selected game; S changes the spread though the box
// does not list it, where the rules allow it.
char AskGameChange(Program& program, const SheetWalkRules& rules) {
  OpenPopup(program, 14, 10, 52, 7);
  WriteAt(program, 4, 3, "(P)icks - Modify the PICKS");
  WriteAt(program, 4, 5, "(N)one - Don't Modify Anything for this Game");
  // The lines start at column 4 with a parenthesis, so column 5 is the key letter, written again
  // here in yellow.
  program.Screen.SetTextColor(Yellow);
  WriteAt(program, 5, 3, "P");
  WriteAt(program, 5, 5, "N");
  const char choice = ReadOneOf(program, rules.SpreadChanges ? "PSN" : "PN");
  ClosePopup(program);
  return choice;
}

// The change chosen for game `game`; true when picks were entered, so the
// display moves on to the next game.
bool ChangeGame(Program& program, int game, const SheetWalkRules& rules) {
  const char choice = AskGameChange(program, rules);
  // Returning false keeps the same game up, and WalkSheet draws it again with the new spread.
  if (choice == 'S') {
    ChangeSheetSpread(program, game);
    return false;
  }
  if (choice != 'P') return false;
  GameEntry& entry = program.SheetBuffer.Game(game);
  if (entry.GamePicked) {
    OpenPopup(program, 7, 19, 66, 5);
    program.Screen.SetTextColor(Red);
    WriteAt(program, 4, 3, "This Game ALREADY SELECTED. Do You Want to Re-Input It (Y/n)? ");
    // AskYesNo also closes the box opened above; a refusal leaves the old picks untouched.
    AskYesNo(program);
    if (program.LastKey != 'Y') return false;
    ClearPicks(entry);
  }
  EnterPicks(program, game);
  return true;
}

enum class SheetKey { Exit, Select, Previous, Next, PageUp, PageDown };

// Waits until one of the six keys is pressed. The scan code counts only when ReadWholeKey returns
// 0; other results are dropped, and an unlisted scan code goes round the loop again.
SheetKey ReadSheetKey(Program& program) {
  for (;;) {
    std::uint8_t scanCode = 0;
    if (ReadWholeKey(program, &scanCode) != 0) continue;
    switch (scanCode) {
      case scan::F10: return SheetKey::Exit;
      case scan::F5: return SheetKey::Select;
      case scan::Up: return SheetKey::Previous;
      case scan::Down: return SheetKey::Next;
      case scan::PgUp: return SheetKey::PageUp;
      case scan::PgDn: return SheetKey::PageDown;
      default: break;
    }
  }
}

}  // namespace

SheetExit WalkSheet(Program& program, const SheetWalkRules& rules) {
  // The count bounds the game numbers passed to SheetBuffer.Game, so it is forced into
  // 0..kMaxGames whatever the caller left in the buffer.
  const int gameCount = std::clamp<int>(program.SheetBuffer.GameCount.Get(), 0, kMaxGames);
  int game = 1;
  for (;;) {
    ShowSheetGame(program, game, rules);
    switch (ReadSheetKey(program)) {
      case SheetKey::Exit: return {0, true};
      // Without WalkAllSheets the direction is 0 and the walk is not ended, so ReviewSheets saves
      // the sheet, reads the same record again and starts over at game 1.
      case SheetKey::PageUp: return {program.WalkAllSheets ? -1 : 0, false};
      case SheetKey::PageDown: return {program.WalkAllSheets ? 1 : 0, false};
      // A day without games has nothing to move to or select.
      case SheetKey::Previous: game = StepGame(game, -1, gameCount); break;
      case SheetKey::Next: game = StepGame(game, 1, gameCount); break;
      case SheetKey::Select:
        if (gameCount == 0) break;
        if (program.SheetBuffer.Game(game).ScoreEntered) {
          ShowScoreCaution(program);
          AskYesNo(program);
          // This leaves only the switch: the loop then redraws the game, which also clears up
          // after the caution.
          if (program.LastKey != 'Y') break;
        }
        if (ChangeGame(program, game, rules)) game = StepGame(game, 1, gameCount);
        break;
    }
  }
}

void ReviewSheets(Program& program, int startRecord) {
  OpenDayFile(program, program.DayFileName);
  if (!program.FoundFlag) return;
  // Record 0 is the game blank, so the participants' sheets are records 1 to SheetCount - 1; a
  // file of 13 records has last = 12.
  const long last = SheetCount(program) - 1;
  if (last < 1) {
    ShowNotice(program, "The day file " + program.DayFileName + " holds the game blank only:",
               "this day has no participant sheets.");
  } else if (startRecord < 1 || startRecord > last) {
    ShowNotice(program, "The day file " + program.DayFileName + " has no sheet",
               "number " + std::to_string(startRecord) + ".");
  } else {
    long record = startRecord;
    for (bool endWalk = false; !endWalk;) {
      // ReadSheet has already shown the reason, so the walk just ends and the file is closed
      // below.
      if (!ReadSheet(program, record)) break;
      const SheetExit exit = WalkSheet(program);
      // A failed write has been shown; the sheet on disk is as it was.
      WriteSheet(program, record);
      endWalk = exit.EndWalk;
      // The walk is a ring that leaves out the blank: with last = 12, PgDn on 12 gives 13 and
      // becomes 1, and PgUp on 1 gives 0 and becomes 12.
      record += exit.Direction;
      if (record < 1) record = last;
      if (record > last) record = 1;
    }
  }
  CloseDayFile(program);
}

void EnterPicks(Program& program, int gameIndex) {
  GameEntry& game = program.SheetBuffer.Game(gameIndex);
  // Refusing either confirmation starts again from the spread question, not from the pick just
  // refused.
  for (;;) {
    DrawPickLines(program);
    if (AskInBox(program, 5, 17, 30, 5, 4, 3, "Pick the SPREAD (Y/n)? ")) {
      WriteYellow(program, 15, 16, "Y");
      const int team = AskTeamNumber(program, 20, 17, game);
      ClosePopup(program);
      WriteYellow(program, 25, 16, TeamName(game, team) + " ");
      if (!ConfirmCorrect(program, 25, 10)) continue;
      // EvaluateGame compares this team number with the result. With team 1 favored by 3 and a
      // score of 24 to 20, the margin 4 beats the spread, so 1 is a hit and 2 a miss; 24 to 21 is
      // a push for both.
      game.SpreadPick = static_cast<std::uint8_t>(team);
      game.SpreadStake = 0.0;
      game.SpreadPicked = 1;
      game.GamePicked = 1;
    }
    OpenPopup(program, 15, 17, 50, 5);
    WriteAt(program, 4, 3, "Now Make Your Pick for the ABSOLUTE Winner");
    const int winner = AskTeamNumber(program, 20, 10, game);
    RestorePopup(program);
    ClosePopup(program);
    WriteYellow(program, 27, 20, TeamName(game, winner) + " ");
    if (!ConfirmCorrect(program, 25, 10)) continue;
    // The winner pick ignores the spread: at 24 to 21 a 1 stored here is an absolute hit even
    // though the spread is a push.
    game.WinnerPick = static_cast<std::uint8_t>(winner);
    game.GamePicked = 1;
    return;
  }
}

void ChangeSheetSpread(Program& program, int gameIndex) {
  GameEntry& game = program.SheetBuffer.Game(gameIndex);
  if (!AskInBox(program, 20, 15, 40, 5, 4, 3, "Change the POINT SPREAD (Y/n)? ")) return;
  for (;;) {
    const FavoriteChoice choice = AskFavoriteAndSpread(program, game);
    if (!ConfirmCorrect(program, 25, 19)) continue;
    // Favorite and spread are stored together and only after the confirmation, so a refused entry
    // never leaves one new and the other old.
    game.Favorite = static_cast<std::uint8_t>(choice.Favorite);
    game.PointSpread = choice.Spread;
    return;
  }
}

void ShowScoreCaution(Program& program) {
  OpenPopup(program, 14, 13, 52, 9);
  program.Screen.SetTextColor(Red);
  WriteAt(program, 20, 3, "C A U T I O N");
  // Red is for the heading only; the text color has to be set back before the lines below.
  program.Screen.SetTextColor(Black);
  WriteAt(program, 4, 5, "The Score has Already Been Input for this Game.");
  WriteAt(program, 4, 6, "Continue With the Modification (Y/n)? _ ");
}

}  // namespace tolvar
