#pragma once
// The points of each letter and the value of a word.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/Text.h"

namespace quorvel {

class BuchstabenWerte;
BuchstabenWerte BewertungsFeldAusTexten(std::string_view buchstaben, std::string_view werte);

class BuchstabenWerte {
public:
    // Entry k (an upper-cased code) gets a value; every byte that upper-cases to k follows it.
    void Setzen(std::uint8_t k, double wert);
    bool HatWert(std::uint8_t k) const { return belegt_[k]; }
    double Wert(std::uint8_t k) const { return werte_[k]; }
    // The value a byte adds to a word, its case folded; 0 where no value was given.
    double JeByte(std::uint8_t b) const { return jeByte_[b]; }
    // True when every value is a whole number small enough that an integer sum of any word
    // equals the sum in doubles: then JeByteGanz holds the same values.
    bool Ganzzahlig() const { return ganzzahlig_; }
    std::int32_t JeByteGanz(std::uint8_t b) const { return jeByteGanz_[b]; }

private:
    friend BuchstabenWerte BewertungsFeldAusTexten(std::string_view buchstaben, std::string_view werte);
    // The per-byte tables from werte_ and belegt_, once per change of the table as a whole.
    void TabellenBauen();

    std::array<double, 256> werte_{};
    std::array<bool, 256> belegt_{};
    std::array<double, 256> jeByte_{};
    std::array<std::int32_t, 256> jeByteGanz_{};
    bool ganzzahlig_ = true;
};

// Pairs letter line i with value line i; the texts are the two files' contents. Linear in
// the number of lines.

// Reads both files (by default the bare names in the current directory).
BuchstabenWerte BewertungsFeldLaden(const std::string& buchstabenPfad = "Bewertung1.txt",
                                    const std::string& wertePfad = "Bewertung2.txt");

std::int16_t WortBewertungRunden(double summe);

// The sum of the letter values, rounded half to even; 0 when outside 16 bits.
inline std::int16_t WortBewertung(const BuchstabenWerte& werte, std::string_view wort) {
    if (werte.Ganzzahlig()) {
        std::int64_t ganz = 0;
        for (char c : wort)
            ganz += werte.JeByteGanz(static_cast<std::uint8_t>(c));
        return ganz >= -32768 && ganz <= 32767 ? static_cast<std::int16_t>(ganz) : 0;
    }
    double summe = 0;
    for (char c : wort)
        summe += werte.JeByte(static_cast<std::uint8_t>(c));
    // The common case, a whole sum in range, needs no rounding.
    if (summe >= -32768.0 && summe <= 32767.0 && summe == static_cast<double>(static_cast<std::int32_t>(summe)))
        return static_cast<std::int16_t>(summe);
    return WortBewertungRunden(summe);
}

}  // namespace quorvel
