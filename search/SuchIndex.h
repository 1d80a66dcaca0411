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

// Lengths from this one on are stored as this value; the loop then asks the list.
inline constexpr std::uint16_t kLängeVoll = 0xFFFF;

// Separate arrays, so the cheap tests of a block of words run over tightly packed data.
class SuchIndex {
public:
    SuchIndex() = default;
    SuchIndex(const Datenbank& datenbank, const BuchstabenWerte& werte);

    std::size_t Anzahl() const { return längen_.size(); }
    const std::uint32_t* Masken() const { return masken_.data(); }  // bits of the upper-cased letters
    const std::int16_t* Werte() const { return werte_.data(); }     // WortBewertung of each entry
    const std::uint16_t* Längen() const { return längen_.data(); }  // saturated at kLängeVoll
    std::size_t Speicher() const {
        return masken_.capacity() * sizeof(std::uint32_t) + werte_.capacity() * sizeof(std::int16_t) +
               längen_.capacity() * sizeof(std::uint16_t);
    }

private:
    std::vector<std::uint32_t> masken_;
    std::vector<std::int16_t> werte_;
    std::vector<std::uint16_t> längen_;
};

}  // namespace quorvel
