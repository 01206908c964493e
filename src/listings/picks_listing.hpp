// A participant's picks for a date: printed as the "Summary of Picks for
// Week" listing, or shown on the screen through the sheet review. Also the
// pieces the blank game sheet printout shares with it.
#pragma once

#include "screen/report.hpp"
#include <string>

namespace tolvar {

class Program;
struct GameEntry;

// Asks Printer or Screen and shows one participant's picks there.
void ShowPersonPicks(Program& program);

// Finds a participant and a date, and prints the participant's sheet of
// that date whole: 12 games a page, each page closed by the trailer.
void PrintPicksListing(Program& program);

// Appends the closing block of a listing page: an empty line, the rule of
// equals signs and a closing line.
void PrintListingTrailer(Report& report);

// The point spread as a listing shows it: one decimal in at least 3
// columns, at most 4 characters ("3.5", "10.0"), or "pick" for 0.
std::string ListingSpreadText(const GameEntry& game);

}  // namespace tolvar
