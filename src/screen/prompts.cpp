/*
 * Draws the boxes, questions and messages of the screens and reads the keys that answer them. A
 * box goes through one cycle: OpenPopup, WriteAt at positions counted within it, a key read, then
 * ClosePopup, which also puts back white on blue for whatever is written next. Answers travel in
 * the host's LastKey, which AskInBox reads after the box is closed, so nothing on the closing path
 * may read a key.
 */
#include "screen/prompts.hpp"

#include "screen/data_files.hpp"
#include "screen/format.hpp"
#include "screen/host.hpp"
#include "screen/input.hpp"
#include "screen/popup.hpp"
#include "screen/printer_command.hpp"
#include "screen/report.hpp"

namespace tolvar {

void NormalColors(Host& host) {
  host.Screen.SetTextColor(White);
  host.Screen.SetBackground(Blue);
}

void ClosePopup(Host& host) {
  RestorePopup(host);
  NormalColors(host);
}

void WriteAt(Host& host, int x, int y, std::string_view text) {
  host.Screen.GotoXY(x, y);
  // Names read from files pass through here: their bytes are glyphs.
  host.Screen.WriteGlyphs(text);
}

void WriteLegend(Host& host, int x, std::string_view text) {
  host.Screen.SetBackground(LightGray);
  host.Screen.SetTextColor(Red);
  host.Screen.GotoXY(x, kScreenHeight);
  host.Screen.WriteGlyphs(text);
  NormalColors(host);
}

std::uint8_t ReadWholeKey(Host& host, std::uint8_t* scanCode) {
  const std::uint8_t code = host.ReadKey();
  // Only a first code of 0 has a second one behind it; reading on after an ordinary key would wait
  // for another key press.
  const std::uint8_t scanned = code == 0 ? host.ReadKey() : 0;
  if (scanCode != nullptr) *scanCode = scanned;
  host.LastKey = static_cast<char>(code);
  return code;
}

char ReadOneOf(Host& host, std::string_view letters) {
  for (;;) {
    const std::uint8_t code = ReadWholeKey(host);
    if (code == 0) continue;
    const char letter = UpperKey(code);
    if (letters.find(letter) != std::string_view::npos) {
      // ReadWholeKey left the key as typed; storing the upper-case letter lets AskInBox compare
      // with 'Y' alone.
      host.LastKey = letter;
      return letter;
    }
  }
}

void WaitAnyKey(Host& host) { ReadWholeKey(host); }

void AskYesNo(Host& host) {
  ReadOneOf(host, "YN");
  ClosePopup(host);
}

bool AskInBox(Host& host, int x, int y, int width, int height, int textX, int textY, std::string_view question) {
  OpenPopup(host, x, y, width, height);
  WriteAt(host, textX, textY, question);
  AskYesNo(host);
  return host.LastKey == 'Y';
}

void WriteYellow(Host& host, int x, int y, std::string_view text) {
  host.Screen.SetTextColor(Yellow);
  host.Screen.SetBackground(Blue);
  WriteAt(host, x, y, text);
  NormalColors(host);
}

namespace {

void ShowFileNameMessage(Host& host, std::string_view message) {
  OpenPopup(host, 15, 10, 50, 6);
  WriteAt(host, 4, 3, message);
  WriteAt(host, 4, 4, "Please read the DIRECTIONS about file names.");
  WaitAnyKey(host);
  ClosePopup(host);
}

}  // namespace

void AskDateName(Host& host) {
  OpenPopup(host, 11, 17, 58, 6);
  WriteAt(host, 4, 4, "Please Input the Correct Date/File Name _ ");
  // The cut at 12 is wider than the 8 characters allowed, so a name of 10 still reaches the length
  // check and is refused instead of being shortened to a different, valid name.
  host.DateName = ReadLine(host).substr(0, 12);
  ClosePopup(host);
  if (host.DateName.empty()) return;
  host.DateName = UpperCase(host.DateName);
  // A failed check empties DateName, so the later checks find nothing and one message at most is
  // shown: "A B.C" is refused for its space alone. The name is not asked for again.
  if (host.DateName.find(' ') != std::string::npos) {
    host.DateName.clear();
    ShowFileNameMessage(host, "Invalid File Name - SPACES were included");
  }
  if (host.DateName.find('.') != std::string::npos) {
    host.DateName.clear();
    ShowFileNameMessage(host, "Invalid File Name - PERIODS were included");
  }
  if (host.DateName.size() > 8) {
    host.DateName.clear();
    ShowFileNameMessage(host, "Invalid File Name - More than 8 characters.");
  }
  // The name becomes a file name in the pool folder: a path separator
  // would reach into another folder.
  if (host.DateName.find_first_of("/\\") != std::string::npos) {
    host.DateName.clear();
    ShowFileNameMessage(host, "Invalid File Name - SLASHES were included");
  }
  if (host.DateName.empty()) return;
  if (const std::string problem = host.DateNameProblem(host.DateName); !problem.empty()) {
    host.DateName.clear();
    ShowFileNameMessage(host, problem);
  }
}

void ShowProblem(Host& host, std::initializer_list<std::string_view> lines) {
  OpenPopup(host, 10, 9, 59, 11);
  host.Screen.SetTextColor(Red);
  WriteAt(host, 21, 3, "P  R  O  B  L  E  M");
  // A line too long for the box (one that carries a file's name, say)
  // goes on in the next row, broken at a blank where it has one, as long as
  // rows are spare: every line of the message keeps at least its first row.
  constexpr std::size_t kWidth = 54;
  constexpr int kRows = 4;
  // Rows 5 to 8 hold the message and row 9 the key hint. Three lines leave one spare row for
  // wrapping; more than four make this negative, so nothing wraps and the lines past the fourth
  // are dropped.
  int spare = kRows - static_cast<int>(lines.size());
  int row = 5;
  for (std::string_view line : lines) {
    if (row >= 5 + kRows) break;
    // The first pass runs even for an empty line, which therefore still takes up its row.
    for (bool first = true; first || (!line.empty() && spare > 0); first = false) {
      if (!first) --spare;
      std::size_t take = line.size();
      if (take > kWidth) {
        // Looks at 55 characters so that a word ending exactly at the 54th stays whole. A
        // 60-character line with its last blank at index 50 gives 50 characters here and 9 in the
        // next row. A blank at index 0 would take nothing, and with no spare row the line is cut
        // at 54 and its rest is lost.
        const std::size_t blank = line.substr(0, kWidth + 1).rfind(' ');
        take = (blank == std::string_view::npos || blank == 0 || spare <= 0) ? kWidth : blank;
      }
      WriteAt(host, 4, row++, line.substr(0, take));
      line.remove_prefix(take);
      while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    }
  }
  WriteAt(host, 20, 9, "Hit any key to continue.");
  WaitAnyKey(host);
  ClosePopup(host);
}

bool PrintReport(Host& host, std::string_view text) {
  Report report;
  report += text;
  return PrintReport(host, report);
}

bool PrintReport(Host& host, Report& report) {
  // The command path shows its own box, so its result is returned without a second one.
  if (host.PrintCommand.IsSet()) return PrintThroughCommand(host, report);
  if (!host.Printer.Print(report)) {
    ShowProblem(host, {"The printout could not be written:", host.Printer.LastError(),
                       "Nothing of it was printed."});
    return false;
  }
  OpenPopup(host, 12, 10, 56, 6);
  WriteAt(host, 4, 3, "The printout was added to the file " + ShownFileName(host.Printer.Path()));
  WriteAt(host, 4, 4, "in this folder.  Hit any key to continue.");
  WaitAnyKey(host);
  ClosePopup(host);
  return true;
}

}  // namespace tolvar
