// The screen operations every screen is written with: colours, positioned
// text, key legends, the Y/N question, the date-name prompt, and the boxes
// that report a problem or a printout.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tolvar {

class Host;
class Report;

// White on blue (attribute 0x1F).
void NormalColors(Host& host);
// RestorePopup, then NormalColors.
void ClosePopup(Host& host);
// Text at column x, row y of the current text window, in the current
// colours, every byte as its glyph (a control code in a stored name does not
// move the cursor). A position outside the window moves nothing: the text
// then goes at the cursor.
void WriteAt(Host& host, int x, int y, std::string_view text);
// Text at column x of row 25, red on light gray, then NormalColors.
void WriteLegend(Host& host, int x, std::string_view text);
// Waits for Y or N (either case), leaves it in LastKey, then ClosePopup.
void AskYesNo(Host& host);
// A Y/n question at (textX, textY) of a box opened at (x, y) of the given
// size, answered with AskYesNo (which closes the box); true for Y.
bool AskInBox(Host& host, int x, int y, int width, int height, int textX, int textY, std::string_view question);
// A value (or a highlighted letter) in yellow on blue at (x, y) of the
// text window, then the normal colours.
void WriteYellow(Host& host, int x, int y, std::string_view text);
// Asks for a game day's date name; leaves it upper-cased and validated in
// DateName, or DateName empty.
void AskDateName(Host& host);

// One key press read whole: an ordinary key's code, or 0 for an extended
// key with its scan code in `scanCode`. The scan code is always taken, so it
// never counts as a key of the next prompt (Down's scan code is the code of
// "P"). LastKey holds the first code.
std::uint8_t ReadWholeKey(Host& host, std::uint8_t* scanCode = nullptr);
// Reads key presses until one of `letters` (upper case; typed letters are
// upper-cased first) and leaves it in LastKey; every other key, extended
// keys included, is ignored.
char ReadOneOf(Host& host, std::string_view letters);
// Waits for any key press, read whole, into LastKey.
void WaitAnyKey(Host& host);

// A red-titled box announcing a problem the program recognised (a file
// that cannot be read or written, a printer that cannot be reached): the
// title, up to four rows of text (a line too long for a row is wrapped into
// the next), and a key wait.
void ShowProblem(Host& host, std::initializer_list<std::string_view> lines);

// Sends a finished report to the printer channel whole (or to the printer
// command, when one is set) and says where it went (or why it could not),
// waiting for a key. False when it failed.
bool PrintReport(Host& host, Report& report);
bool PrintReport(Host& host, std::string_view report);

}  // namespace tolvar
