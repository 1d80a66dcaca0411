#pragma once
// Text of the program: single-byte Windows-1252 characters, kept as raw bytes.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

using Text = std::string;

namespace detail {
constexpr std::array<std::uint8_t, 256> GrossTabelleBauen() {
    std::array<std::uint8_t, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[b] = static_cast<std::uint8_t>(b);
    for (int b = 'a'; b <= 'z'; ++b)
        t[b] = static_cast<std::uint8_t>(b - 32);
    // à..þ onto À..Þ, except ÷ (no letter); ß (0xDF) keeps its place below 0xE0.
    for (int b = 0xE0; b <= 0xFE; ++b)
        if (b != 0xF7) t[b] = static_cast<std::uint8_t>(b - 32);
    t[0x9A] = 0x8A;  // š Š
    t[0x9C] = 0x8C;  // œ Œ
    t[0x9E] = 0x8E;  // ž Ž
    t[0xFF] = 0x9F;  // ÿ Ÿ
    return t;
}
constexpr std::array<std::uint8_t, 256> KleinTabelleBauen() {
    std::array<std::uint8_t, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[b] = static_cast<std::uint8_t>(b);
    const auto gross = GrossTabelleBauen();
    for (int b = 0; b < 256; ++b)
        if (gross[b] != b) t[gross[b]] = static_cast<std::uint8_t>(b);
    return t;
}
}  // namespace detail

inline constexpr std::array<std::uint8_t, 256> GrossTabelle = detail::GrossTabelleBauen();
inline constexpr std::array<std::uint8_t, 256> KleinTabelle = detail::KleinTabelleBauen();

inline std::uint8_t GrossZeichen(std::uint8_t b) {
    return GrossTabelle[b];
}
inline std::uint8_t KleinZeichen(std::uint8_t b) {
    return KleinTabelle[b];
}

inline Text GrossSchreiben(std::string_view s) {
    Text r(s);
    for (char& c : r)
        c = static_cast<char>(GrossTabelle[static_cast<std::uint8_t>(c)]);
    return r;
}

inline Text KleinSchreiben(std::string_view s) {
    Text r(s);
    for (char& c : r)
        c = static_cast<char>(KleinTabelle[static_cast<std::uint8_t>(c)]);
    return r;
}

}  // namespace quorvel
