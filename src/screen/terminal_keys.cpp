#include "screen/terminal_keys.hpp"

#include <vector>

#include "screen/cp437.hpp"

namespace tolvar {

namespace {

constexpr char32_t kEscape = 0x1B;

bool IsParameter(char32_t c) { return c >= 0x30 && c <= 0x3F; }     // digits ; : < = > ?
bool IsIntermediate(char32_t c) { return c >= 0x20 && c <= 0x2F; }  // blank ! " # $ ... /
bool IsFinal(char32_t c) { return c >= 0x40 && c <= 0x7E; }
bool IsPrintableAscii(char32_t c) { return c >= 0x20 && c <= 0x7E; }

std::optional<KeyEvent> DecodeCharacter(char32_t code) {
  switch (code) {
    case '\n': case '\r': return KeyEvent::Char(key::Enter);
    case 127: case 8: return KeyEvent::Char(key::Backspace);
    // Code 0 would read as the start of an extended key.
    case 0: return std::nullopt;
    default: break;
  }
  // Control keys (Escape, Tab, Ctrl with a letter) keep their codes, as
  // the keyboard gave them before.
  if (code < 0x20) return KeyEvent::Char(static_cast<std::uint8_t>(code));
  if (const auto byte = UnicodeToCp437(code)) return KeyEvent::Char(*byte);
  return std::nullopt;
}

// The numbers of a parameter string ("1;5"); an empty number counts as
// absent (0). None for what is not numbers and semicolons (private
// markers, sub-parameters).
std::optional<std::vector<int>> ParameterNumbers(std::u32string_view text) {
  std::vector<int> numbers(1, 0);
  for (char32_t c : text) {
    if (c == ';') {
      numbers.push_back(0);
    } else if (c >= '0' && c <= '9') {
      if (numbers.back() > 9999) return std::nullopt;
      numbers.back() = numbers.back() * 10 + static_cast<int>(c - '0');
    } else {
      return std::nullopt;
    }
  }
  return numbers;
}

// True when the second number, the modifier keys (2 Shift, 5 Ctrl, ...),
// says none: the program knows each key alone, not its combinations.
bool Unmodified(const std::vector<int>& numbers) {
  if (numbers.size() > 2) return false;
  return numbers.size() < 2 || numbers[1] <= 1;
}

// ESC [ n ~: the keys of the VT220 editing block and function row, as
// xterm, rxvt, the Linux console and screen/tmux send them.
std::optional<KeyEvent> TildeKey(int n) {
  switch (n) {
    case 1: case 7: return KeyEvent::Scan(scan::Home);  // 1: Find (VT220, tmux, Linux); 7: rxvt
    case 2: return KeyEvent::Scan(scan::Insert);
    case 3: return KeyEvent::Scan(scan::Delete);
    case 4: case 8: return KeyEvent::Scan(scan::End);   // 4: Select (VT220, tmux, Linux); 8: rxvt
    case 5: return KeyEvent::Scan(scan::PgUp);
    case 6: return KeyEvent::Scan(scan::PgDn);
    case 11: case 12: case 13: case 14: case 15:         // F1..F5 (VT220 style, rxvt)
      return KeyEvent::Scan(static_cast<std::uint8_t>(scan::F1 + (n - 11)));
    case 17: case 18: case 19: case 20: case 21:         // F6..F10
      return KeyEvent::Scan(static_cast<std::uint8_t>(scan::F6 + (n - 17)));
    case 23: return KeyEvent::Scan(scan::F11);
    case 24: return KeyEvent::Scan(scan::F12);
    default: return std::nullopt;                        // F13 and up, shifted function keys of rxvt
  }
}

// The letter that ends a cursor or function key, in CSI form (ESC [ A, the
// modified ESC [ 1 ; 5 A) and in SS3 form (ESC O A, sent in the terminal's
// application cursor mode).
std::optional<KeyEvent> LetterKey(char32_t final) {
  switch (final) {
    case 'A': return KeyEvent::Scan(scan::Up);
    case 'B': return KeyEvent::Scan(scan::Down);
    case 'C': return KeyEvent::Scan(scan::Right);
    case 'D': return KeyEvent::Scan(scan::Left);
    case 'H': return KeyEvent::Scan(scan::Home);
    case 'F': return KeyEvent::Scan(scan::End);
    case 'P': return KeyEvent::Scan(scan::F1);
    case 'Q': return KeyEvent::Scan(scan::F2);
    case 'R': return KeyEvent::Scan(scan::F3);
    case 'S': return KeyEvent::Scan(scan::F4);
    default: return std::nullopt;
  }
}

// SS3 letters of the numeric keypad in application mode (VT100 and its
// followers): the keys it stands for.
std::optional<KeyEvent> KeypadKey(char32_t final) {
  if (final >= 'p' && final <= 'y') return KeyEvent::Char(static_cast<std::uint8_t>('0' + (final - 'p')));
  switch (final) {
    case 'M': return KeyEvent::Char(key::Enter);
    case 'j': return KeyEvent::Char('*');
    case 'k': return KeyEvent::Char('+');
    case 'l': return KeyEvent::Char(',');
    case 'm': return KeyEvent::Char('-');
    case 'n': return KeyEvent::Char('.');
    case 'o': return KeyEvent::Char('/');
    case 'X': return KeyEvent::Char('=');
    default: return std::nullopt;
  }
}

std::optional<KeyEvent> CsiKey(std::u32string_view parameters, std::u32string_view intermediates,
                               char32_t final) {
  if (!intermediates.empty()) return std::nullopt;
  const auto numbers = ParameterNumbers(parameters);
  if (!numbers || !Unmodified(*numbers)) return std::nullopt;
  if (final == '~') return TildeKey((*numbers)[0]);
  if ((*numbers)[0] > 1) return std::nullopt;
  return LetterKey(final);
}

std::optional<KeyEvent> Ss3Key(std::u32string_view parameters, char32_t final) {
  const auto numbers = ParameterNumbers(parameters);
  if (!numbers || (*numbers)[0] > 1 || !Unmodified(*numbers)) return std::nullopt;
  if (const auto letter = LetterKey(final)) return letter;
  if (parameters.empty()) return KeypadKey(final);
  return std::nullopt;
}

// An open sequence: wait for more, or once nothing more comes, drop what
// there is.
TerminalInputStep Unfinished(std::u32string_view input, bool complete) {
  if (complete || input.size() >= kMaxEscapeSequence) return {input.size(), std::nullopt};
  return {0, std::nullopt};
}

// The Linux console's F1..F5: ESC [ [ A .. ESC [ [ E.
TerminalInputStep DecodeLinuxFunctionKey(std::u32string_view input, bool complete) {
  if (input.size() < 4) return Unfinished(input, complete);
  const char32_t letter = input[3];
  if (!IsPrintableAscii(letter)) return {3, std::nullopt};
  if (letter >= 'A' && letter <= 'E')
    return {4, KeyEvent::Scan(static_cast<std::uint8_t>(scan::F1 + (letter - 'A')))};
  return {4, std::nullopt};
}

// ESC [ parameters intermediates final. A character that cannot be part of
// a sequence ends it cut short: what came before is dropped, and the
// character is read on its own.
TerminalInputStep DecodeCsi(std::u32string_view input, bool complete) {
  if (input.size() > 2 && input[2] == '[') return DecodeLinuxFunctionKey(input, complete);
  std::size_t i = 2;
  while (i < input.size() && IsParameter(input[i])) ++i;
  const std::size_t parametersEnd = i;
  // rxvt ends its shifted editing keys with '$' (ESC [ 2 $), a character
  // that would otherwise start the intermediates.
  if (i < input.size() && input[i] == '$' && i > 2) return {i + 1, std::nullopt};
  while (i < input.size() && IsIntermediate(input[i])) ++i;
  if (i == input.size()) return Unfinished(input, complete);
  if (!IsFinal(input[i])) return {i, std::nullopt};
  const std::u32string_view parameters = input.substr(2, parametersEnd - 2);
  const std::u32string_view intermediates = input.substr(parametersEnd, i - parametersEnd);
  return {i + 1, CsiKey(parameters, intermediates, input[i])};
}

// ESC O parameters letter (old xterms put a modifier in: ESC O 5 P).
TerminalInputStep DecodeSs3(std::u32string_view input, bool complete) {
  std::size_t i = 2;
  while (i < input.size() && IsParameter(input[i])) ++i;
  if (i == input.size()) return Unfinished(input, complete);
  if (!IsFinal(input[i])) return {i, std::nullopt};
  return {i + 1, Ss3Key(input.substr(2, i - 2), input[i])};
}

}  // namespace

TerminalInputStep DecodeTerminalInput(std::u32string_view input, bool complete) {
  if (input.empty()) return {0, std::nullopt};
  if (input[0] != kEscape) return {1, DecodeCharacter(input[0])};
  if (input.size() == 1) {
    if (complete) return {1, KeyEvent::Char(key::Escape)};
    return {0, std::nullopt};
  }
  const char32_t next = input[1];
  if (next == '[') return DecodeCsi(input, complete);
  if (next == 'O') return DecodeSs3(input, complete);
  if (next >= '0' && next <= '9') return {2, EscapeDigitAsFunctionKey(KeyEvent::Char(static_cast<std::uint8_t>(next)))};
  // Escape with another printable character is how terminals send Alt with
  // that key, which the program has no use for; it is not typed text.
  if (IsPrintableAscii(next)) return {2, std::nullopt};
  // Escape before a control character, another Escape or a non-ASCII
  // character was pressed on its own.
  return {1, KeyEvent::Char(key::Escape)};
}

}  // namespace tolvar
