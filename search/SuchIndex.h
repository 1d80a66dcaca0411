#pragma once
// What the word loop knows of every entry before it looks at its letters: built once per
// word list and letter table, judged again in list order by every search.

#include <cstdint>
#include <vector>

#include "data/BuchstabenWerte.h"
#include "data/Datenbank.h"

namespace quorvel {

// One bit for each of A..Z, Ä, Ö, Ü; every other byte shares one of three spare bits, so a
// clear bit proves a letter absent, and a set bit proves it present only for the named letters.
inline constexpr std::uint32_t kEindeutigeBits = (1u << 29) - 1;

inline std::uint32_t BuchstabenBit(std::uint8_t grossByte) {
    if (grossByte >= 'A' && grossByte <= 'Z') return 1u << (grossByte - 'A');
    if (grossByte == 0xC4) return 1u << 26;
    if (grossByte == 0xD6) return 1u << 27;
    if (grossByte == 0xDC) return 1u << 28;
    return 1u << (29 + grossByte % 3);
}

struct WortMerkmal {
    std::uint32_t maske;  // the bits of the upper-cased word's letters
    std::int16_t wert;    // WortBewertung of the entry
    std::uint16_t länge;  // the length, kLängeVoll for 65535 and above
};

inline constexpr std::uint16_t kLängeVoll = 0xFFFF;

class SuchIndex {
public:
    SuchIndex() = default;
    SuchIndex(const Datenbank& datenbank, const BuchstabenWerte& werte);

    const std::vector<WortMerkmal>& Merkmale() const { return merkmale_; }
    std::size_t Anzahl() const { return merkmale_.size(); }

private:
    std::vector<WortMerkmal> merkmale_;
};

}  // namespace quorvel
