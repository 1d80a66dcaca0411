#pragma once
// Conversion between Windows-1252 bytes and Unicode, for the window and the command line.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "data/Text.h"

namespace quorvel {

// Every byte has its character; the five unassigned bytes map onto the C1 controls of the same code.
char32_t UnicodeVonByte(std::uint8_t b);

// The byte of a Unicode character, or nothing when Windows-1252 has none.
std::optional<std::uint8_t> ByteVonUnicode(char32_t c);

std::string NachUtf8(std::string_view text);

struct Utf8Umwandlung {
    Text text;                                // the converted bytes, '?' where a character had no byte
    std::optional<std::size_t> fehlerStelle;  // byte offset of the first bad or unmappable character
};

// Reads UTF-8; malformed sequences and characters without a Windows-1252 byte are reported.
Utf8Umwandlung AusUtf8(std::string_view utf8);

}  // namespace quorvel
