#pragma once
// The leading-number rule: how every number field and value line is read.

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvel {

// Blanks, tabs and line feeds are skipped anywhere; then an optional sign, digits with at most
// one '.', an optional exponent (E or D), or an &H / &O integer. A text without a leading number
// gives 0. A number beyond the range of a double reads as an infinity.
double ZahlLesen(std::string_view text);

// To the nearest integer, halves to the even neighbour; nothing outside -32768..32767.
std::optional<std::int16_t> AufInt16Runden(double wert);

// The conversion of the number fields: leading number, rounded to 16 bits.
inline std::optional<std::int16_t> Int16Lesen(std::string_view text) {
    return AufInt16Runden(ZahlLesen(text));
}

}  // namespace quorvel
