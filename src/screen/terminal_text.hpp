// The screen as text for the terminal: the exit page left in the shell,
// and the message shown while the terminal is too small.
#pragma once

#include <string>
#include <vector>

#include "screen/text_screen.hpp"

namespace tolvar {

// The rows as UTF-8 lines, each ended by '\n': blanks at the end of a row
// trimmed and blank rows at the bottom dropped.
std::string ScreenAsText(const TextScreen& screen);

// The lines asking for a larger terminal and saying how to leave instead,
// each at most `columns` wide (words wrapped) when the terminal is
// `columns` x `rows`.
std::vector<std::string> TooSmallMessage(int columns, int rows);

}  // namespace tolvar
