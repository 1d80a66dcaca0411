#pragma once
// The 29 letters a tile can show: A-Z, Ä, Ö, Ü, as Windows-1252 upper-case bytes.

#include <cstdint>

namespace quorvel {

constexpr int kBuchstabenAnzahl = 29;

// 0..25 for A..Z, 26 Ä, 27 Ö, 28 Ü; -1 for every other byte (lower case too).
constexpr int BuchstabenIndex(std::uint8_t b) {
    if (b >= 'A' && b <= 'Z') return b - 'A';
    if (b == 0xC4) return 26;
    if (b == 0xD6) return 27;
    if (b == 0xDC) return 28;
    return -1;
}

constexpr std::uint8_t BuchstabeAusIndex(int i) {
    if (i < 26) return static_cast<std::uint8_t>('A' + i);
    return i == 26 ? 0xC4 : i == 27 ? 0xD6 : 0xDC;
}

// All 29 letters as a bit mask, bit i for letter index i.
constexpr std::uint32_t kAlleBuchstaben = (1u << kBuchstabenAnzahl) - 1;

}  // namespace quorvel
