/*
 * Converts text between single Windows-1252 bytes and UTF-8, with a Unicode code point as the step
 * between. Both directions share kObereSteuerzeichen, the table for bytes 0x80 to 0x9F; the other
 * bytes equal their code point. AusUtf8 keeps going after an error, so it always returns a full
 * text.
 */
#include "data/Windows1252.h"

#include <array>

namespace quorvel {

namespace {
constexpr std::array<char32_t, 32> kObereSteuerzeichen = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// There is no four-byte form because UnicodeVonByte yields nothing above 0xFFFF. For example 0xE4
// becomes C3 A4, and 0x20AC becomes E2 82 AC.
void Utf8Anhaengen(std::string& aus, char32_t c) {
    if (c < 0x80) {
        aus += static_cast<char>(c);
    } else if (c < 0x800) {
        aus += static_cast<char>(0xC0 | (c >> 6));
        aus += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        aus += static_cast<char>(0xE0 | (c >> 12));
        aus += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        aus += static_cast<char>(0x80 | (c & 0x3F));
    }
}
}  // namespace

char32_t UnicodeVonByte(std::uint8_t b) {
    if (b >= 0x80 && b <= 0x9F) return kObereSteuerzeichen[b - 0x80];
    return b;
}

std::optional<std::uint8_t> ByteVonUnicode(char32_t c) {
    // 0x80 to 0x9F must go through the table: U+0081 is found there, but U+0080 is not and has no
    // byte.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<std::uint8_t>(c);
    for (std::size_t i = 0; i < kObereSteuerzeichen.size(); ++i)
        if (kObereSteuerzeichen[i] == c) return static_cast<std::uint8_t>(0x80 + i);
    return std::nullopt;
}

std::string NachUtf8(std::string_view text) {
    std::string aus;
    aus.reserve(text.size() + text.size() / 4);
    for (char ch : text)
        Utf8Anhaengen(aus, UnicodeVonByte(static_cast<std::uint8_t>(ch)));
    return aus;
}

Utf8Umwandlung AusUtf8(std::string_view s) {
    Utf8Umwandlung r;
    r.text.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t anfang = i;
        const auto b0 = static_cast<std::uint8_t>(s[i]);
        char32_t c = 0;
        std::size_t folge = 0;
        // The smallest code point that needs this length; C0 AF decodes to 0x2F, below 0x80, and
        // is rejected as overlong.
        char32_t kleinster = 0;
        if (b0 < 0x80) {
            c = b0;
        } else if ((b0 & 0xE0) == 0xC0) {
            c = b0 & 0x1F, folge = 1, kleinster = 0x80;
        } else if ((b0 & 0xF0) == 0xE0) {
            c = b0 & 0x0F, folge = 2, kleinster = 0x800;
        } else if ((b0 & 0xF8) == 0xF0) {
            c = b0 & 0x07, folge = 3, kleinster = 0x10000;
        } else {
            folge = 99;  // stray continuation or invalid lead byte
        }
        ++i;
        bool gut = folge != 99;
        for (std::size_t k = 0; gut && k < folge; ++k, ++i) {
            // The offending byte is not consumed, so it is read again as a new start: C3 41 gives
            // "?A".
            if (i >= s.size() || (static_cast<std::uint8_t>(s[i]) & 0xC0) != 0x80) {
                gut = false;
                break;
            }
            c = (c << 6) | (static_cast<std::uint8_t>(s[i]) & 0x3F);
        }
        // Besides overlong forms, surrogates and values above 0x10FFFF are no valid characters.
        if (gut && folge > 0 && (c < kleinster || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) gut = false;
        const auto byte = gut ? ByteVonUnicode(c) : std::nullopt;
        if (byte) {
            r.text += static_cast<char>(*byte);
        } else {
            r.text += '?';
            if (!r.fehlerStelle) r.fehlerStelle = anfang;
        }
    }
    return r;
}

}  // namespace quorvel
