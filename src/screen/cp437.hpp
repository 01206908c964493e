// Code page 437, the character set of the screen cells and the stored names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolvar {

// The Unicode character a cell byte shows as (control codes as their glyphs).
char32_t Cp437ToUnicode(std::uint8_t byte);
// The byte for a typed character; none when code page 437 has no such
// character (and for control codes, which are not typed text).
std::optional<std::uint8_t> UnicodeToCp437(char32_t code);

void AppendUtf8(std::string& out, char32_t code);
// The code point of the UTF-8 sequence at text[i], advancing i past it;
// none (and i unmoved) when the bytes there are not well-formed UTF-8.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& i);
// How control codes come out: as the glyphs a cell shows for them, or
// kept as they are (the line ends and form feeds of a text file).
enum class Cp437Controls { AsGlyphs, Kept };
std::string Cp437ToUtf8(std::string_view text, Cp437Controls controls = Cp437Controls::AsGlyphs);
void AppendCp437AsUtf8(std::string& out, std::string_view text, Cp437Controls controls);

// UTF-8 text back into code page 437: ASCII as it is, a character the code
// page has as its byte, anything else (and a byte that is not UTF-8) as
// `missing`.
std::string Utf8TextToCp437(std::string_view text, char missing = '?');

}  // namespace tolvar
