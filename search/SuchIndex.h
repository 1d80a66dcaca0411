#pragma once
// What the word loop knows of every entry before it looks at its letters: built once per
// word list and letter table, judged again in list order by every search.

#include <cstdint>
#include <vector>

#include "data/BuchstabenWerte.h"
#include "data/Dateien.h"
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

// A word's letter signature: its letter bits (BuchstabenBit of each byte), and the named
// letters it holds at least twice. A word misses at least popcount(bits & bits the rack
// lacks) + popcount(twice & letters the rack holds less than twice) of its letters.
struct Signatur {
    std::uint32_t bits = 0;
    std::uint32_t doppelt = 0;
    void Hinzu(std::uint32_t bit) {
        doppelt |= bits & bit & kEindeutigeBits;
        bits |= bit;
    }
};

// Lengths from this one on are stored as this value; the loop then asks the list.
inline constexpr std::uint8_t kLängeVoll = 0xFF;

struct IndexByteTabellen;

// Separate arrays, so the cheap tests of a block of words run over tightly packed data.
class SuchIndex {
public:
    SuchIndex() = default;
    // Out of memory leaves the index empty and marked failed.
    SuchIndex(const Datenbank& datenbank, const BuchstabenWerte& werte);

    std::size_t Anzahl() const { return längen_.size(); }
    bool Fehlgeschlagen() const { return fehlgeschlagen_; }
    const std::uint32_t* Masken() const { return masken_.data(); }    // Signatur::bits of each entry
    const std::uint32_t* Doppelt() const { return doppelt_.data(); }  // Signatur::doppelt of each entry
    const std::int16_t* Werte() const { return werte_.data(); }       // WortBewertung of each entry
    const std::uint8_t* Längen() const { return längen_.data(); }     // saturated at kLängeVoll
    std::size_t Speicher() const {
        return (masken_.capacity() + doppelt_.capacity()) * sizeof(std::uint32_t) +
               werte_.capacity() * sizeof(std::int16_t) + längen_.capacity() * sizeof(std::uint8_t);
    }

private:
    friend bool ListeMitIndexBauen(Rohdaten daten, const BuchstabenWerte& werte, Datenbank& liste, SuchIndex& index);
    void Reservieren(std::size_t n);
    // The entries of the bytes von..bis, a part that ends after a CR LF or at n, from entry
    // `erster` on; anfänge gets the start of each entry after the part's first.
    template <typename Anfang>
    void TeilBauen(const char* bytes, std::size_t n, std::size_t von, std::size_t bis, std::size_t erster,
                   const IndexByteTabellen& t, const BuchstabenWerte& werte, Anfang* anfänge);
    [[gnu::always_inline]] void Anhängen(Signatur signatur, std::int16_t wert, std::size_t länge) {
        masken_.push_back(signatur.bits);
        doppelt_.push_back(signatur.doppelt);
        werte_.push_back(wert);
        längen_.push_back(länge >= kLängeVoll ? kLängeVoll : static_cast<std::uint8_t>(länge));
    }

    GrossVektor<std::uint32_t> masken_;
    GrossVektor<std::uint32_t> doppelt_;
    GrossVektor<std::int16_t> werte_;
    GrossVektor<std::uint8_t> längen_;
    bool fehlgeschlagen_ = false;
};

// Splits the file's bytes into the list and builds its index in the same pass. False when
// memory runs out; both are then empty, the list marked unreadable and the index failed.
bool ListeMitIndexBauen(Rohdaten daten, const BuchstabenWerte& werte, Datenbank& liste, SuchIndex& index);

}  // namespace quorvel
