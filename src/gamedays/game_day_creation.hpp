// Game day creation: the date name, the games one by one, and the day file
// written in one go (the game blank, then a sheet for every active
// participant).
#pragma once

namespace tolvar {

class Program;

// The section's entry from the main menu: the creation screen and its keys
// (F1 creates a game day, F10 returns).
void GameDayCreation(Program& program);

// The creation screen with its explanation.
void ShowCreationScreen(Program& program);

// The creation run for the date name in DateName: introduction, the check
// for an existing day, the participants question, the games, the day file.
void CreateGameDay(Program& program);

// The introduction page of a run.
void ShowCreationIntro(Program& program);
// The four empty lines of the game summary.
void DrawGameSummary(Program& program);
// Asks whether an existing day may be replaced; the answer is in LastKey.
void ReportDayExists(Program& program);
// The box shown when a game is rejected and entered again.
void ShowReinputCaution(Program& program);

// The range a point spread is typed in.
inline constexpr double kLargestPointSpread = 99.9;

}  // namespace tolvar
