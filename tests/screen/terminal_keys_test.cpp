/*
 * Checks how the characters a terminal sends are turned into key events, across the differing
 * escape sequences of several terminal kinds. DecodeAll feeds an input to DecodeTerminalInput step
 * by step; each step says how many characters it used and may carry a key. Zero used means the
 * sequence is still open, and the same input is then offered again as if the escape delay had
 * passed. Most tests are tables of input and expected keys, compared as text through Describe.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/terminal_keys.hpp"

namespace tolvar {
namespace {

// The keys as readable text, so that a failure shows what came out.
std::string Describe(const std::vector<KeyEvent>& keys) {
  std::string text;
  for (const KeyEvent& key : keys) {
    if (!text.empty()) text += ' ';
    // The prefix keeps the two kinds of key apart: Up gives "scan:72", while a typed H gives
    // "char:72".
    text += (key.Extended ? "scan:" : "char:") + std::to_string(key.Code);
  }
  return text;
}

// Decodes the whole input as the terminal backend does: a step first
// without, then (for a sequence left open) with the escape delay passed.
std::vector<KeyEvent> DecodeAll(std::u32string_view input) {
  std::vector<KeyEvent> keys;
  while (!input.empty()) {
    TerminalInputStep step = DecodeTerminalInput(input, false);
    if (step.Used == 0) step = DecodeTerminalInput(input, true);
    // A step that uses nothing even after the delay would repeat forever, so the loop ends with a
    // failure.
    if (step.Used == 0) {
      ADD_FAILURE() << "no progress on a complete input";
      break;
    }
    // A step may use characters without giving a key; that is how unknown sequences and characters
    // are dropped.
    if (step.Key) keys.push_back(*step.Key);
    input.remove_prefix(step.Used);
  }
  return keys;
}

// Input owns its characters and knows its length, so a case can hold a zero character or a string
// built at run time. An empty Expected means that no key may come out.
struct InputCase {
  const char* What;
  std::u32string Input;
  std::vector<KeyEvent> Expected;
};

void ExpectDecodes(const std::vector<InputCase>& cases) {
  for (const InputCase& c : cases) EXPECT_EQ(Describe(DecodeAll(c.Input)), Describe(c.Expected)) << c.What;
}

const KeyEvent Home = KeyEvent::Scan(0x47), Up = KeyEvent::Scan(0x48), PgUp = KeyEvent::Scan(0x49),
               Left = KeyEvent::Scan(0x4B), Right = KeyEvent::Scan(0x4D), End = KeyEvent::Scan(0x4F),
               Down = KeyEvent::Scan(0x50), PgDn = KeyEvent::Scan(0x51), Insert = KeyEvent::Scan(0x52),
               Delete = KeyEvent::Scan(0x53), F11 = KeyEvent::Scan(0x85), F12 = KeyEvent::Scan(0x86);
// Valid for 1 to 10 only: F(1) is 0x3B and F(10) is 0x3B + 9 = 0x44. F11 and F12 do not continue
// that run and have constants of their own.
KeyEvent F(int n) { return KeyEvent::Scan(static_cast<std::uint8_t>(0x3B + n - 1)); }
KeyEvent Ch(char c) { return KeyEvent::Char(static_cast<std::uint8_t>(c)); }

TEST(DecodeTerminalInput, CursorAndEditingKeysOfEveryTerminalKind) {
  ExpectDecodes({
      // Arrows in normal and in application cursor mode.
      {"Up CSI", U"\x1b[A", {Up}},
      {"Down CSI", U"\x1b[B", {Down}},
      {"Right CSI", U"\x1b[C", {Right}},
      {"Left CSI", U"\x1b[D", {Left}},
      {"Up SS3", U"\x1bOA", {Up}},
      {"Down SS3", U"\x1bOB", {Down}},
      {"Right SS3", U"\x1bOC", {Right}},
      {"Left SS3", U"\x1bOD", {Left}},
      // Home and End: xterm (both modes), VT220 Find/Select as tmux, screen
      // and the Linux console send them, rxvt.
      {"Home xterm", U"\x1b[H", {Home}},
      {"End xterm", U"\x1b[F", {End}},
      {"Home xterm application", U"\x1bOH", {Home}},
      {"End xterm application", U"\x1bOF", {End}},
      {"Home tmux/Linux", U"\x1b[1~", {Home}},
      {"End tmux/Linux", U"\x1b[4~", {End}},
      {"Home rxvt", U"\x1b[7~", {Home}},
      {"End rxvt", U"\x1b[8~", {End}},
      {"Home with an explicit no-modifier", U"\x1b[1;1H", {Home}},
      {"Insert", U"\x1b[2~", {Insert}},
      {"Delete", U"\x1b[3~", {Delete}},
      {"PgUp", U"\x1b[5~", {PgUp}},
      {"PgDn", U"\x1b[6~", {PgDn}},
  });
}

// The tilde numbers have gaps, so no single offset serves: 15 - 10 is F5, 17 - 11 is F6, 21 - 11
// is F10 and 23 - 12 is F11.
TEST(DecodeTerminalInput, FunctionKeysOfEveryTerminalKind) {
  ExpectDecodes({
      // xterm, VT100, screen, tmux: F1..F4 as SS3.
      {"F1 SS3", U"\x1bOP", {F(1)}},
      {"F2 SS3", U"\x1bOQ", {F(2)}},
      {"F3 SS3", U"\x1bOR", {F(3)}},
      {"F4 SS3", U"\x1bOS", {F(4)}},
      {"F1 CSI", U"\x1b[P", {F(1)}},
      // VT220 style and rxvt: F1..F5 as ESC [ 11 ~ .. 15 ~.
      {"F1 rxvt", U"\x1b[11~", {F(1)}},
      {"F2 rxvt", U"\x1b[12~", {F(2)}},
      {"F3 rxvt", U"\x1b[13~", {F(3)}},
      {"F4 rxvt", U"\x1b[14~", {F(4)}},
      {"F5", U"\x1b[15~", {F(5)}},
      // The Linux console: F1..F5 as ESC [ [ A .. E.
      {"F1 Linux", U"\x1b[[A", {F(1)}},
      {"F2 Linux", U"\x1b[[B", {F(2)}},
      {"F3 Linux", U"\x1b[[C", {F(3)}},
      {"F4 Linux", U"\x1b[[D", {F(4)}},
      {"F5 Linux", U"\x1b[[E", {F(5)}},
      // Everyone: F6..F12 (16 and 22 are skipped numbers).
      {"F6", U"\x1b[17~", {F(6)}},
      {"F7", U"\x1b[18~", {F(7)}},
      {"F8", U"\x1b[19~", {F(8)}},
      {"F9", U"\x1b[20~", {F(9)}},
      {"F10", U"\x1b[21~", {F(10)}},
      {"F11", U"\x1b[23~", {F11}},
      {"F12", U"\x1b[24~", {F12}},
  });
}

TEST(DecodeTerminalInput, EscapeAndADigitAtOnceIsAFunctionKey) {
  std::vector<InputCase> cases;
  for (int n = 1; n <= 9; ++n)
    cases.push_back({"Escape digit", std::u32string{U'\x1b', static_cast<char32_t>('0' + n)}, {F(n)}});
  // The literal is split because a hex escape takes in every hex digit after it: "\x1b0" would be
  // one character, not Escape and 0.
  cases.push_back({"Escape 0", U"\x1b" U"0", {F(10)}});
  ExpectDecodes(cases);
}

// A decoder that stops too early would let the rest through as typed text, such as "5A" from
// Ctrl-Up. One that ignores the modifier would wrongly give a plain Up. The last three inputs are
// still open when they end, so they are dropped only once the delay has passed.
TEST(DecodeTerminalInput, UnknownSequencesAreDroppedWhole) {
  // Each is followed by "x": only the x may come out.
  ExpectDecodes({
      {"F13", U"\x1b[25~x", {Ch('x')}},
      {"rxvt shifted F1", U"\x1b[23$x", {Ch('x')}},
      {"rxvt shifted Insert", U"\x1b[2$x", {Ch('x')}},
      {"rxvt Ctrl-Home", U"\x1b[7^x", {Ch('x')}},
      {"Ctrl-Up xterm", U"\x1b[1;5Ax", {Ch('x')}},
      {"Shift-F5 xterm", U"\x1b[15;2~x", {Ch('x')}},
      {"Shift-F1 xterm", U"\x1b[1;2Px", {Ch('x')}},
      {"Ctrl-F1 old xterm", U"\x1bO5Px", {Ch('x')}},
      {"Shift-Tab", U"\x1b[Zx", {Ch('x')}},
      {"keypad centre", U"\x1b[Ex", {Ch('x')}},
      {"keypad centre Linux", U"\x1b[Gx", {Ch('x')}},
      {"focus in", U"\x1b[Ix", {Ch('x')}},
      {"SGR mouse", U"\x1b[<0;12;5Mx", {Ch('x')}},
      {"private marker", U"\x1b[?1;2cx", {Ch('x')}},
      {"with intermediates", U"\x1b[1 qx", {Ch('x')}},
      {"Linux F6 does not exist as [[F", U"\x1b[[Fx", {Ch('x')}},
      {"unknown tilde number", U"\x1b[99~x", {Ch('x')}},
      {"huge tilde number", U"\x1b[123456789~x", {Ch('x')}},
      {"Alt-a", U"\x1b" U"ax", {Ch('x')}},
      {"Alt-[ alone at the end", U"\x1b[", {}},
      {"SS3 alone at the end", U"\x1bO", {}},
      {"cut CSI at the end", U"\x1b[1;", {}},
  });
}

// Escape or Enter inside an unfinished sequence ends it and counts as input of its own: in ESC [ 1
// ESC [ A the first three characters vanish and the rest is Up.
TEST(DecodeTerminalInput, ACutSequenceLeavesTheNextKeyWhole) {
  ExpectDecodes({
      {"Escape in a CSI starts a new sequence", U"\x1b[1\x1b[A", {Up}},
      {"Enter in a CSI", U"\x1b[2\r", {Ch(13)}},
      {"Escape in a SS3", U"\x1bO\x1bOB", {Down}},
      {"Linux prefix cut by Escape", U"\x1b[[\x1b[[A", {F(1)}},
      {"a very long sequence is dropped whole", U"\x1b[" + std::u32string(300, U'1') + U"~x", {Ch('x')}},
      {"keys in a row", U"\x1b[1~\x1b[4~\x1bOPa\x1b[21~", {Home, End, F(1), Ch('a'), F(10)}},
  });
}

// Escape stays a key of its own before another Escape, Enter or a non-ASCII letter. Before a plain
// letter it is taken as Alt and both are dropped, as the Alt-a case above shows.
TEST(DecodeTerminalInput, EscapeAloneAndBeforeOtherKeys) {
  ExpectDecodes({
      {"Escape alone", U"\x1b", {Ch(27)}},
      {"Escape twice", U"\x1b\x1b", {Ch(27), Ch(27)}},
      {"Escape then Up", U"\x1b\x1b[A", {Ch(27), Up}},
      {"Escape then Enter", U"\x1b\r", {Ch(27), Ch(13)}},
      {"Escape then a non-ASCII letter", U"\x1b\u00e9", {Ch(27), KeyEvent::Char(0x82)}},
  });
}

// Each final letter is its character plus 0x40: p (0x70) gives 0 (0x30), n (0x6E) gives the point
// (0x2E), and M (0x4D) gives Enter (0x0D).
TEST(DecodeTerminalInput, KeypadInApplicationModeGivesItsCharacters) {
  ExpectDecodes({
      {"0", U"\x1bOp", {Ch('0')}},
      {"5", U"\x1bOu", {Ch('5')}},
      {"9", U"\x1bOy", {Ch('9')}},
      {"point", U"\x1bOn", {Ch('.')}},
      {"minus", U"\x1bOm", {Ch('-')}},
      {"plus", U"\x1bOk", {Ch('+')}},
      {"Enter", U"\x1bOM", {Ch(13)}},
  });
}

TEST(DecodeTerminalInput, AnOpenSequenceWaitsForItsEndButNotForever) {
  const std::u32string endless = U"\x1b[" + std::u32string(kMaxEscapeSequence, U'1');
  // Two characters over the limit, the sequence is dropped whole without waiting for the delay, so
  // endless input cannot hold up the keys.
  EXPECT_EQ(DecodeTerminalInput(endless, false).Used, endless.size());

  // Each prefix is tried twice. Before the delay nothing may be used, since more characters may
  // follow; after it the whole prefix goes, and only the single Escape leaves a key.
  for (const std::u32string prefix :
       {U"\x1b", U"\x1b[", U"\x1b[1", U"\x1b[1;5", U"\x1b[[", U"\x1bO", U"\x1bO5", U"\x1b[2 "}) {
    const TerminalInputStep step = DecodeTerminalInput(prefix, false);
    EXPECT_EQ(step.Used, 0u) << "prefix of " << prefix.size() << " characters";
    const TerminalInputStep ended = DecodeTerminalInput(prefix, true);
    EXPECT_EQ(ended.Used, prefix.size()) << "prefix of " << prefix.size() << " characters";
    EXPECT_EQ(ended.Key.has_value(), prefix.size() == 1) << "only a lone Escape is a key";
  }
}

TEST(DecodeTerminalInput, EnterBackspaceAndControlKeysAreCharacters) {
  ExpectDecodes({
      {"newline", U"\n", {Ch(13)}},
      {"return", U"\r", {Ch(13)}},
      {"DEL", U"\x7f", {Ch(8)}},
      {"Ctrl-H", U"\b", {Ch(8)}},
      {"Tab", U"\t", {Ch(9)}},
      {"Ctrl-A", U"\x01", {Ch(1)}},
  });
}

TEST(DecodeTerminalInput, TypedCharactersBecomeCodePage437) {
  ExpectDecodes({
      {"letter", U"a", {Ch('a')}},
      {"digit", U"0", {Ch('0')}},
      {"tilde", U"~", {Ch('~')}},
      {"brackets and O typed alone", U"[O", {Ch('['), Ch('O')}},
      {"blank", U" ", {Ch(' ')}},
      {"e acute", U"\u00e9", {KeyEvent::Char(0x82)}},
      {"u umlaut", U"\u00fc", {KeyEvent::Char(0x81)}},
      {"N tilde", U"\u00d1", {KeyEvent::Char(0xA5)}},
      {"pound sign", U"\u00a3", {KeyEvent::Char(0x9C)}},
      {"no-break space", U"\u00a0", {KeyEvent::Char(0xFF)}},
  });
}

// These characters must still be used up, or DecodeAll reports no progress. The smiling face is
// the glyph of byte 1, which as a key means Ctrl-A, so accepting it would turn a typed symbol into
// a command key.
TEST(DecodeTerminalInput, WhatTheProgramHasNoKeyForIsIgnored) {
  ExpectDecodes({
      {"Ctrl-Space gives 0, which would read as an extended key", std::u32string(1, U'\0'), {}},
      {"euro sign is not in code page 437", U"\u20ac", {}},
      {"CJK", U"\u4e2d", {}},
      {"C1 control", U"\u0085", {}},
      {"glyph of a control code is not typed text", U"\u263a", {}},
  });
}

}  // namespace
}  // namespace tolvar
