/*
 * Shows the full-screen text pages: the twelve pages of directions, the five start-up pages, the
 * framed page about the pool's files and the closing box. The text lies in constant arrays of
 * lines; a page sets up the screen, places its block with WriteBlock, writes its prompt near or on
 * the bottom row and then waits in ReadPageKey. The pages share program.Screen, whose current
 * colors apply to whatever is written next, and program.LastKey, which keeps the last key pressed.
 * Only ShowDirections acts on that key, and the exit page waits for none.
 */
#include "menus/info_pages.hpp"

#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "pool/program.hpp"
#include "pool/title.hpp"
#include "screen/format.hpp"
#include "screen/prompts.hpp"

namespace tolvar {

namespace {

// A block of text lines written from column `Column`, one line per row from
// `FirstRow` on; a line carries its own indentation. No line may reach
// column 79, so that nothing wraps and nothing scrolls the screen.
struct TextBlock {
  // Columns and rows count from 1. With the limit above, a block at column 1 has room for lines of
  // 78 characters and one at column 4 for 75, since 4 + 75 - 1 = 78.
  int Column;
  // The last row used is FirstRow plus the number of lines less one: 15 lines from row 9 end on
  // row 23. Nothing checks this, so a block that grows must be counted against the row of the
  // page's prompt.
  int FirstRow;
  // A view, not a copy: the array behind it must outlive the block. The arrays used here are
  // namespace constants, so even a block built inside a call can point at them.
  std::span<const std::string_view> Lines;
};

// Writes over whatever is on the screen and clears nothing itself, so the caller has to set the
// colors and prepare the screen first.
void WriteBlock(Program& program, const TextBlock& block) {
  int row = block.FirstRow;
  for (std::string_view line : block.Lines) {
    // An empty line writes nothing but still takes its row, which is how the arrays make their
    // gaps. Whatever stood in that row before stays visible.
    if (!line.empty()) WriteAt(program, block.Column, row, line);
    ++row;
  }
}

// One key of a page wait, upper-cased into LastKey. An extended key counts as
// one key: its scan code is read as well, so that it cannot act as a second
// key on the next page or on the main menu (the scan code of Down arrow, for
// one, is the code of the letter P).
char ReadPageKey(Program& program) {
  // Reading the whole key here is what keeps the second half of an extended key out of the next
  // read.
  const std::uint8_t code = ReadWholeKey(program);
  // Upper-casing lets ShowDirections compare with 'Q' alone and still accept q. LastKey keeps this
  // value after the page is gone, so the caller of a page function finds the last page's key
  // there.
  program.LastKey = UpperKey(code);
  return program.LastKey;
}

// ---------------------------------------------------------------- Directions

constexpr std::string_view kDirectionsPrompt =
    "  hit any key to continue with directions or \"Q\" to return to the main menu";

// Page 1 is the only directions page under the program title, so its 15 lines start lower than the
// others, on row 9, and end on row 23.
constexpr std::string_view kDirections1[] = {
    "  A football pool is a group of people who, every week of the season, pick",
    "  the winners of that week's games.  For each game a participant picks the",
    "  absolute winner, the team that simply wins the game, and may also pick",
    "  the winner against the point spread, the team that does better than the",
    "  spread says it will.",
    "",
    "  Small prizes usually go to the best pickers of each week, and a larger",
    "  prize to the best picker of the whole season.  (In some places prizes",
    "  like these count as gambling; find out before you offer any.)",
    "",
    "  Run by hand, a pool means copying game sheets, checking every pick of",
    "  every participant against the final scores and adding up the hits and",
    "  misses, week after week.  TOLVAR does that work for the coordinator: it",
    "  keeps the participants, the games and the picks, scores every pick and",
    "  prints the results.",
};

// The reference to FILE NAMES is to the heading inside page 6; rename the two together. The limit
// of 20 games is stated here and again on page 4.
constexpr std::string_view kDirections2[] = {
    "  TOLVAR runs in a Linux terminal of at least 80 columns by 25 rows.  The",
    "  function keys F1 to F10 can also be typed as Escape and then a digit",
    "  (Escape 1 for F1 ... Escape 0 for F10), since many terminals keep F1, F10",
    "  and F11 for themselves.",
    "",
    "  Pro teams come from TOLVAR's built-in table, each listed by mascot and by",
    "  city.  College teams come from the plain-text file teams.col, one team",
    "  per line, which you may edit (see FILE NAMES).  To choose a team, type",
    "  the first letter or two of its name: TOLVAR lists the teams that begin",
    "  with them, numbered, and you type the number of the one you want.",
    "",
    "     The major sections of TOLVAR are:",
    "",
    "  (G)ame Day Creation / Modification - creates the game blank of a date:",
    "  up to 20 games, each college or pro, with its two teams, the favorite and",
    "  the point spread, and makes a game sheet from it for every participant.",
    "  Creating a date again replaces its day file (TOLVAR asks first).",
    "",
    "  (R)eview / Modify Picks - enter and review every participant's picks,",
    "  change the game blank (favorites, spreads and the final scores), show or",
    "  print one participant's picks, and print a blank game sheet.",
};

// The position of the last two lines matters. The four empty lines before them put "Now, the VERY
// FIRST THING" on row 21, where DrawDirectionsPage writes three of its words again in yellow.
// Adding or removing a line above, or changing the words before VERY, means changing that row or
// column too.
constexpr std::string_view kDirections3[] = {
    "  (C)alculate How Individuals Did - W, for weekly, checks that every game",
    "  of a date has its final score, scores every pick as a HIT, a miss or a",
    "  Push and prints the weekly summary of hits, misses and hit ratios of",
    "  every participant.  Y, for year-to-date, prints the season totals.",
    "",
    "  (P)layer's Section - everything about the participants: (I)nput a new",
    "  participant; (C)orrect one, to delete him or her or to add the week's",
    "  hits and misses to the season totals; review (A)ll of them; and (O)utput",
    "  or (R)ead the exchange file that carries one participant's game sheet.",
    "",
    "  On every menu you choose a line by its letter, upper or lower case.  The",
    "  bottom row of a screen shows the function keys it takes; F10 goes back",
    "  to the menu before, and F10 on the main menu ends TOLVAR.  Messages and",
    "  questions appear in windows of their own; a question that ends in (Y/n)?",
    "  takes only Y or N.",
    "",
    "",
    "",
    "",
    "  Now, the VERY FIRST THING to do is to create the data base of the pool's",
    "  participants: main menu P, then I, once for every participant.",
};

// The figures hang together: with at most 20 games to a day, a week of 42 games needs three dates,
// as 20 + 20 leaves two over.
constexpr std::string_view kDirections4[] = {
    "  A typical pool runs for the whole season.  Every participant pays a",
    "  stake at the start, and the stakes pay for all of the prizes.",
    "",
    "  The college season runs about fourteen weeks, from the end of August to",
    "  early December; the pro season about eighteen weeks, from September into",
    "  January.  A week can have about 42 games.  A game day holds at most 20",
    "  games, so a big week is entered as two or three dates (SAT1 and SUN1).",
    "",
    "  For every game a participant makes two picks: the absolute winner and",
    "  the winner against the point spread.",
    "",
    "  Each week one prize goes to the best college picks and one to the best",
    "  pro picks.  At the end of the season two grand prizes go to the best",
    "  hit percentages of the season, one for college and one for pro games.",
    "",
    "  Before you offer any prize, find out whether such prizes are legal",
    "  where you and your participants live.",
};

// The sums of the example must keep balancing when an amount is edited: 11 x 50 = 550 comes in,
// and 14 x 2 x 10 = 280 plus 2 x 135 = 270 goes out, again 550. The 14 weeks are the length of the
// college season given on page 4.
constexpr std::string_view kDirections5[] = {
    "  THE COORDINATOR'S WEEK",
    "",
    "    1. Enter the week's games as a game day (main menu G).",
    "    2. Print blank game sheets (review section O) and hand them out.",
    "    3. Enter the picks from the returned sheets (review section A), or",
    "       send a participant an exchange file (player section O and R).",
    "    4. After the games, send every participant a copy of the weekly",
    "       summary and of his or her picks.",
    "",
    "  AN EXAMPLE OF THE MONEY, for a pool of eleven participants",
    "",
    "    Stakes at the start of the season:         11 x $50       =  $550",
    "    Weekly prizes, college and pro, 14 weeks:  14 x 2 x $10   =  $280",
    "    Two grand prizes at the end of the season:  2 x $135      =  $270",
    "",
    "  The prizes, $280 + $270 = $550, pay out every dollar paid in.  With more",
    "  participants the weekly prizes or the grand prizes grow.",
};

// The longest page: 22 lines from row 2 fill the screen down to row 23, so there is hardly room
// for more above the prompt. The invalid names show different reasons: OCTOBER211994 has 13
// characters, while 10 21 94 has just the 8 allowed and fails only for its spaces.
constexpr std::string_view kDirections6[] = {
    "  FILE NAMES",
    "",
    "  A pool's files live in the folder TOLVAR is started in, so give every",
    "  pool a folder of its own and start TOLVAR from there:",
    "     players.fb    the participants and their season totals",
    "     WEEK1.FB      one file per game day: the date name plus .FB",
    "     LPT1          the printouts",
    "     teams.col     your own college team list, if you keep one here",
    "",
    "  A date name has at most 8 characters, with no spaces, periods or slashes.",
    "     Valid:     WEEK1     102194     21OCT94",
    "     Invalid:   OCTOBER211994 (too long)   OCT 21   10 21 94 (spaces)",
    "  Everything you type is turned to upper case: week1 is the date WEEK1.",
    "",
    "  teams.col holds one college team per line (at most 25 characters are",
    "  kept, in upper case; blank lines are ignored).  TOLVAR looks for it in",
    "  the pool folder first, then in its installed data folder.  To use your",
    "  own list, copy the shipped teams.col into the pool folder and edit it",
    "  with any text editor.",
    "",
    "  Old files are removed with the shell's rm command, for example",
    "  rm WEEK1.FB, typed in the pool folder while TOLVAR is not running.",
};

// Page 10 sends the reader here by the heading EXCHANGE FILES, so the heading and that reference
// must stay the same.
constexpr std::string_view kDirections7[] = {
    "  EXCHANGE FILES",
    "",
    "  A participant can fill in his or her own game sheet instead of handing",
    "  the picks to the coordinator.  One participant's sheet of one date",
    "  travels in an exchange file:",
    "",
    "    1. In the player section press O, choose the participant and the date,",
    "       and name the file, for example JOE.21.  It is written in the pool",
    "       folder, under the name exactly as you typed it.",
    "    2. Give the file to the participant, who fills in the picks and",
    "       returns it.",
    "    3. Put the returned file in the pool folder, press R in the player",
    "       section and type its name.  The sheet in the file replaces the",
    "       participant's sheet in the day file, and the exchange file is",
    "       deleted.",
    "",
    "  The returned sheet replaces the whole sheet, teams, spreads and scores",
    "  included, so make changes to the game blank after it has been read in.",
    "  If the day file or the participant's sheet is not found, nothing is",
    "  changed and the exchange file is kept.",
};

// The count of four in the first sentence covers the paragraphs that follow it: weekly summary,
// year-to-date summary, picks listing and blank sheet. A printout added or dropped changes both.
constexpr std::string_view kDirections8[] = {
    "  OUTPUTS",
    "",
    "  TOLVAR makes four printouts.  Each one is added to the end of the file",
    "  LPT1 in the pool folder: print it with  lp LPT1  or open it in an",
    "  editor, and remove it (rm LPT1) once you no longer need its printouts.",
    "",
    "  The weekly summary (main menu C, then W): for one date, every",
    "  participant's hits and misses in college and pro games, against the",
    "  spread and absolute, with the hit ratios.",
    "",
    "  The year-to-date summary (main menu C, then Y): every participant's",
    "  season totals and hit ratios, 16 participants to a page.",
    "",
    "  The picks listing (review section P): one participant's picks for a",
    "  date, printed or shown on the screen.",
    "",
    "  The blank game sheet (review section O): the games of a date as a form",
    "  that participants fill in by hand.",
};

// The order of these steps follows from the sheets being made together with the day file: whoever
// is entered later has none, and creating the day again to add one discards the picks already
// entered.
constexpr std::string_view kDirections9[] = {
    "  Work in this order:",
    "",
    "  1. Create the data base of participants first (main menu P, then I for",
    "     every participant).  A game day has sheets only for the participants",
    "     who were in the data base when it was created.",
    "",
    "  2. Create the game blank of a date (main menu G) with all of its games",
    "     at one time.  When the games are complete TOLVAR writes the day file:",
    "     the game blank and a game sheet, a copy of the blank, for every",
    "     active participant.",
    "",
    "  3. A participant entered after a game day was created has no sheet in",
    "     it.  To give him or her one, create the game blank of that date",
    "     again.  This replaces the day file, so any picks already entered for",
    "     that date are lost; TOLVAR asks before it replaces a day.",
};

// Names two other pages by their headings, EXCHANGE FILES on page 7 and PRACTICE SESSIONS on page
// 12, and says that the latter is at the end, so page 12 has to stay last.
constexpr std::string_view kDirections10[] = {
    "  CHANGING A GAME DAY",
    "",
    "  Changes to the game blank (a favorite, a point spread, the final scores)",
    "  are made from the review section with B.  TOLVAR writes each change into",
    "  the same game of every participant's sheet.",
    "",
    "  A change to one participant's sheet (the picks, or a favorite and spread",
    "  for that participant alone) is made from the review section with A or P",
    "  and touches only that sheet.",
    "",
    "  PRACTICE",
    "  Before the real season, try TOLVAR on a made-up date, for example TEST1,",
    "  with a few games; see PRACTICE SESSIONS at the end of these directions.",
    "",
    "  PARTICIPANTS WHO ENTER THEIR OWN PICKS",
    "  A participant can fill in his or her own sheet through an exchange file",
    "  (player section O and R); see EXCHANGE FILES.",
};

// Step 4 describes amounts that are added, not totals that are replaced. Someone who typed 7 hits
// instead of 5 puts it right by entering -2, and a second entry of the same week would count it
// twice.
constexpr std::string_view kDirections11[] = {
    "  AFTER THE GAMES",
    "",
    "  1. Enter the final scores on the game blank (review section B).  Each",
    "     score is written into every participant's sheet.",
    "  2. Review the picks (review section A): every pick now shows whether it",
    "     was a HIT, a miss or a Push.",
    "  3. Print the weekly summary (main menu C, then W).  It is printed only",
    "     when every game of the date has its final score.",
    "  4. Add each participant's hits and misses of the week to the season",
    "     totals: player section C, find the participant, answer Y to make",
    "     changes and press F5.  Each amount is added to its total: type 0",
    "     where a total does not change, and correct a wrong entry by adding",
    "     the difference, as a negative number where a total came out too large.",
    "  5. Print the yearly summary whenever you like (main menu C, then Y).",
};

// The date PRACTICE uses all 8 characters a date name may have, and the rm line further down must
// name the same date with .FB added.
constexpr std::string_view kDirections12[] = {
    "  Before the first real week, hold a practice session or two:",
    "",
    "    1. Enter two or three made-up participants (player section I).",
    "    2. Create a game day for a made-up date, for example PRACTICE, with",
    "       three or four games (main menu G).",
    "    3. Enter picks for every participant, then the final scores, and make",
    "       the printouts.",
    "    4. Try an exchange file: output one sheet and read it back in.",
    "",
    "  When you are done, remove the practice files from the pool folder with",
    "  the shell's rm command, while TOLVAR is not running:",
    "",
    "       rm PRACTICE.FB",
    "       rm players.fb     (if it holds only practice participants)",
    "       rm LPT1           (the practice printouts)",
    "",
    "  TOLVAR starts a new, empty participant file when it finds none.",
};

// One page of the directions: an optional heading at a place of its own, and the text block below
// it.
struct DirectionsPage {
  // Column and row are used only when Heading is not empty; the pages without a heading set both
  // to 0, which is no place on the screen.
  int HeadingColumn;
  int HeadingRow;
  std::string_view Heading;  // empty: the page has no heading of its own
  TextBlock Text;
};

// Pages without a heading run from the top of the screen.
constexpr int kTopRow = 2;

// The order here is the order of reading, and the page number is the index plus one. Numbers 1 and
// 3 get special treatment in DrawDirectionsPage, so a page put in before the third moves the
// yellow words onto the wrong text. Pages with a heading on row 2 start their text on row 4, to
// leave a row free between them.
const DirectionsPage kDirectionsPages[] = {
    {34, 6, "DIRECTIONS", {1, 9, kDirections1}},
    {0, 0, "", {1, kTopRow, kDirections2}},
    {0, 0, "", {1, kTopRow, kDirections3}},
    {29, 2, "The BASIC POOL Scenario", {1, 4, kDirections4}},
    {0, 0, "", {1, kTopRow, kDirections5}},
    {0, 0, "", {1, kTopRow, kDirections6}},
    {0, 0, "", {1, kTopRow, kDirections7}},
    {0, 0, "", {1, kTopRow, kDirections8}},
    {29, 2, "The BASICS of TOLVAR", {1, 4, kDirections9}},
    {0, 0, "", {1, kTopRow, kDirections10}},
    {0, 0, "", {1, kTopRow, kDirections11}},
    {23, 2, "P R A C T I C E    S E S S I O N S", {1, 4, kDirections12}},
};

// Draws one page and its prompt without waiting for a key. pageNumber counts from 1 and must not
// exceed the number of entries in kDirectionsPages, as it is not checked before it is used as an
// index.
void DrawDirectionsPage(Program& program, int pageNumber) {
  if (pageNumber == 1) {
    DrawTitle(program);
  } else {
    // Without the clear, the longer lines of the page before would show through where this page
    // has shorter or empty ones.
    NormalColors(program);
    program.Screen.Clear();
  }
  // Page 1 is entry 0, page 12 entry 11.
  const DirectionsPage& page = kDirectionsPages[pageNumber - 1];
  if (!page.Heading.empty()) WriteAt(program, page.HeadingColumn, page.HeadingRow, page.Heading);
  WriteBlock(program, page.Text);
  if (pageNumber == 3) {
    // The three words are written a second time over the same words of the block, so this has to
    // come after WriteBlock. Row 21 is the text's first row, 2, plus the 19 lines above; column 12
    // follows the 11 characters of "  Now, the ".
    program.Screen.SetTextColor(Yellow);
    WriteAt(program, 12, 21, "VERY FIRST THING");
    // Back to the normal colors before the prompt, which would otherwise come out yellow as well.
    NormalColors(program);
  }
  // The prompt is 75 characters long and so ends in column 75, short of the edge; on the bottom
  // row a wrapped line would scroll the page.
  WriteAt(program, 1, kScreenHeight, kDirectionsPrompt);
}

// ------------------------------------------------------------ Start-up pages

constexpr std::string_view kAnyKeyPrompt = "Hit Any Key to Continue";

// The release number in the first line is written out again in ShowTitlePage; change both
// together.
constexpr std::string_view kAnnouncementText[] = {
    "                     TOLVAR  release 1.1  for Linux terminals",
    "",
    "",
    "  This release of TOLVAR runs in a Linux terminal window or on the Linux",
    "  console, in a window of at least 80 columns by 25 rows.",
    "",
    "  Keep every pool in a folder of its own and start TOLVAR in that folder:",
    "  the participant file players.fb, one .FB file for every game day and",
    "  the printout file LPT1 are all kept there.",
    "",
    "  Printouts are added to the end of the file LPT1.  Print them with",
    "  lp LPT1, or open the file in any text editor.",
    "",
    "  If your terminal keeps F1 or F10 for itself, type Escape and then the",
    "  digit instead: Escape 1 for F1, ..., Escape 9 for F9, Escape 0 for F10.",
};

// These lines carry six blanks of indentation and are written from column 1, so the text starts in
// column 7.
constexpr std::string_view kSkillText[] = {
    "      Picking the winners of football games is a game of skill: it takes",
    "      knowledge of the teams, their records and their players.  TOLVAR",
    "      does no picking of its own; it supports the sports pool by keeping",
    "      its participants, games and picks, and by scoring every pick fairly.",
};

constexpr std::string_view kPurposeText[] = {
    "  WHY TOLVAR?",
    "",
    "  Running a football pool by hand is slow work.  Copying every",
    "  participant's picks, checking them against the final scores and the",
    "  point spreads and adding up the hits and misses takes half an hour to",
    "  an hour for each participant, every week.",
    "",
    "  With TOLVAR the same work takes a couple of minutes per participant.",
    "  Participants can even enter their own picks and send the file back to",
    "  the coordinator, and TOLVAR keeps every participant's totals for the",
    "  whole season.",
};

// Starts on row 4 and ends on row 17 with its 14 lines, well clear of the prompt on row 24.
constexpr std::string_view kDisclaimerText[] = {
    "  DISCLAIMER",
    "",
    "  TOLVAR is provided \"as is\", without warranty of any kind, express or",
    "  implied, including but not limited to the warranties of merchantability",
    "  and of fitness for a particular purpose.",
    "",
    "  In no event shall the authors or VASKORN ENTERPRISES be liable for any",
    "  error in the program or in its printouts, or for any claim, loss or",
    "  damages, direct or indirect, arising from the use of this program or",
    "  from the inability to use it.",
    "",
    "  You use TOLVAR at your own risk.  Check the printouts before you pay out",
    "  any prize; whether a pool with prizes is lawful where you live is for",
    "  you to find out.",
};

// The text speaks of letters shown in yellow, of F10 and of D for the Directions, so it has to
// follow any change to the menus.
constexpr std::string_view kClosingText[] = {
    "  GETTING AROUND IN TOLVAR",
    "",
    "  On every menu, press the letter shown in yellow to choose a line; lower",
    "  case letters work too.  The bottom row of a screen shows the function",
    "  keys it takes, for example F10 to go back to the menu before.",
    "",
    "  Every message and question appears in a window of its own.  A question",
    "  that ends in (Y/n)? takes only Y or N.",
    "",
    "  The Directions, D on the main menu, explain the pool, the files and",
    "  the order of work.  Read them before you create the first game day.",
};

// The first of the five start-up pages. Like the others it returns on any key, Q included, so
// there is no way to skip the rest.
void ShowAnnouncementPage(Program& program) {
  NormalColors(program);
  program.Screen.Clear();
  WriteBlock(program, {1, 4, kAnnouncementText});
  WriteAt(program, 18, kScreenHeight, "Please Hit Any Key to Continue with TOLVAR");
  ReadPageKey(program);
}

// Sets no colors and clears nothing itself; DrawTitle comes first and the page is built on what it
// leaves.
void ShowTitlePage(Program& program) {
  DrawTitle(program);
  // Eleven characters from column 34 end in column 44, as do the twelve of the release line from
  // column 33, so both sit near the middle of the 80 columns.
  WriteAt(program, 34, 9, "T O L V A R");
  WriteAt(program, 33, 11, "release  1.1");
  WriteBlock(program, {1, 15, kSkillText});
  WriteAt(program, 28, kScreenHeight, kAnyKeyPrompt);
  ReadPageKey(program);
}

// The text can start on row 5 here because the page has no heading of its own under the title;
// page 1 of the directions has one on row 6 and starts its text on row 9.
void ShowPurposePage(Program& program) {
  DrawTitle(program);
  WriteBlock(program, {1, 5, kPurposeText});
  WriteAt(program, 28, 24, kAnyKeyPrompt);
  ReadPageKey(program);
}

// Has no program title, so it sets the colors and clears the screen itself before it writes.
void ShowDisclaimerPage(Program& program) {
  NormalColors(program);
  program.Screen.Clear();
  WriteBlock(program, {1, 4, kDisclaimerText});
  WriteAt(program, 28, 24, kAnyKeyPrompt);
  ReadPageKey(program);
}

// The last start-up page; its key is the last one read before ShowStartPages returns and is what
// LastKey then holds.
void ShowClosingPage(Program& program) {
  NormalColors(program);
  program.Screen.Clear();
  WriteBlock(program, {1, 5, kClosingText});
  WriteAt(program, 28, kScreenHeight, kAnyKeyPrompt);
  ReadPageKey(program);
}

// -------------------------------------------------------------- Framed page

constexpr std::uint8_t kFrameHorizontal = 205;
// These codes are the double-line box characters of code page 437 and go into the cells as they
// are, not as UTF-8.
constexpr std::uint8_t kFrameVertical = 186;
constexpr std::uint8_t kFrameTopLeft = 201;
constexpr std::uint8_t kFrameBottomLeft = 200;
constexpr std::uint8_t kFrameTopRight = 187;
constexpr std::uint8_t kFrameBottomRight = 188;
// The two junctions stand where the line on row 5 meets the sides of the frame.
constexpr std::uint8_t kFrameLeftJunction = 204;
constexpr std::uint8_t kFrameRightJunction = 185;

// Written from column 4 on row 7, inside the frame: the 14 lines end on row 20, above the lower
// edge on row 24. The file names and the Escape keys are also described in the directions, so a
// change belongs in both places.
constexpr std::string_view kFramedText[] = {
    "Your pool's files are kept in the folder TOLVAR was started in:",
    "",
    "   players.fb      the participants and their season totals",
    "   WEEK1.FB, ...   one file for every game day: the date name plus .FB",
    "   LPT1            the printouts, each added to the end of the file",
    "",
    "Pro teams are built into TOLVAR.  College teams come from teams.col,",
    "which TOLVAR looks for in the pool folder first and then in its",
    "installed data folder.",
    "",
    "A function key can also be typed as Escape and then a digit:",
    "Escape 1 for F1 ... Escape 9 for F9, and Escape 0 for F10.",
    "",
    "Press D on the main menu for the Directions.",
};

// The frame's cells are set directly: a character written through the
// cursor into column 80 would move the cursor on to the next row.
void DrawFrame(Program& program) {
  TextScreen& screen = program.Screen;
  // The frame takes the colors in force at the call, so the caller sets them first.
  const std::uint8_t attr = screen.Attr();
  auto put = [&](int x, int y, std::uint8_t ch) { screen.WriteCell(x, y, Cell{ch, attr}); };
  // The upper edge, the line between the name and the text, and the lower edge. They run from
  // column 2 to the last but one, as the outer columns belong to the sides.
  for (int row : {1, 5, 24}) {
    for (int x = 2; x <= kScreenWidth - 1; ++x) put(x, row, kFrameHorizontal);
  }
  // The sides pass through rows 1, 5 and 24 too and leave a plain vertical stroke there for the
  // moment.
  for (int y = 1; y <= 24; ++y) {
    put(1, y, kFrameVertical);
    put(kScreenWidth, y, kFrameVertical);
  }
  // The corners and junctions replace those six strokes, so they must be put last; drawn earlier
  // they would be overwritten by the sides.
  put(1, 1, kFrameTopLeft);
  put(1, 24, kFrameBottomLeft);
  put(kScreenWidth, 1, kFrameTopRight);
  put(kScreenWidth, 24, kFrameBottomRight);
  put(1, 5, kFrameLeftJunction);
  put(kScreenWidth, 5, kFrameRightJunction);
}

// ---------------------------------------------------------------- Exit page

constexpr std::string_view kExitBoxEdge = "***************************************";
// The blanks inside the stars are part of the layout: a change of wording needs its padding
// adjusted to keep the line at 39 characters.
constexpr std::string_view kExitBoxThanks = "*    Thanks for Using this Product    *";
constexpr std::string_view kExitBoxFrom = "*      from VASKORN ENTERPRISES       *";
// ShowExitPage writes the right-hand stars of the rows between at column 58, which is 20 + 39 - 1.
// A line of another length would leave the border crooked, so the build stops instead.
static_assert(kExitBoxEdge.size() == 39 && kExitBoxThanks.size() == 39 && kExitBoxFrom.size() == 39,
              "the exit box spans columns 20 to 58");

}  // namespace

// Goes forward only, with no way back to an earlier page. Q, in either case, leaves at once; after
// the last page every key ends the loop, so Q makes no difference there.
void ShowDirections(Program& program) {
  // Taken from the table itself, so a page added to it is shown without a change here.
  constexpr int kPageCount = static_cast<int>(std::size(kDirectionsPages));
  for (int pageNumber = 1; pageNumber <= kPageCount; ++pageNumber) {
    DrawDirectionsPage(program, pageNumber);
    if (ReadPageKey(program) == 'Q') return;
  }
}

// Each call returns only after a key has been read, so this takes five key presses in all.
void ShowStartPages(Program& program) {
  ShowAnnouncementPage(program);
  ShowTitlePage(program);
  ShowPurposePage(program);
  ShowDisclaimerPage(program);
  ShowClosingPage(program);
}

void ShowFramedPage(Program& program) {
  NormalColors(program);
  program.Screen.Clear();
  // The frame comes after the clear, which would wipe it, and before the text, which is written
  // inside it.
  DrawFrame(program);
  WriteAt(program, 32, 3, "T  O  L  V  A  R");
  WriteBlock(program, {4, 7, kFramedText});
  // The prompt stands on the bottom row, under the frame, whose lower edge is on row 24.
  WriteAt(program, 20, kScreenHeight, "please hit any key to continue with TOLVAR");
  ReadPageKey(program);
  NormalColors(program);
}

// Draws the box and returns without waiting for a key. It sets white on black itself instead of
// using the normal colors, and does not set them back.
void ShowExitPage(Program& program) {
  program.Screen.SetBackground(Black);
  program.Screen.SetTextColor(White);
  program.Screen.Clear();
  WriteAt(program, 20, 5, kExitBoxEdge);
  // Rows 6, 8 and 10 hold only the two side stars; with the text on rows 7 and 9 and the edges on
  // rows 5 and 11 they close the box.
  for (int row : {6, 8, 10}) {
    WriteAt(program, 20, row, "*");
    WriteAt(program, 58, row, "*");
  }
  WriteAt(program, 20, 7, kExitBoxThanks);
  WriteAt(program, 20, 9, kExitBoxFrom);
  WriteAt(program, 20, 11, kExitBoxEdge);
  // Leaves the cursor at the start of the bottom row, clear of the box, so that anything written
  // next at the cursor does not run into it.
  program.Screen.GotoXY(1, kScreenHeight);
}

}  // namespace tolvar
