#include "search/SuchIndex.h"

namespace quorvel {

SuchIndex::SuchIndex(const Datenbank& datenbank, const BuchstabenWerte& werte) {
    const std::size_t n = datenbank.Anzahl();
    masken_.resize(n);
    werte_.resize(n);
    längen_.resize(n);
    std::array<std::uint32_t, 256> bitJeByte{};
    for (int b = 0; b < 256; ++b)
        bitJeByte[b] = BuchstabenBit(GrossZeichen(static_cast<std::uint8_t>(b)));
    std::array<std::int32_t, 256> wertJeByte{};
    for (int b = 0; b < 256; ++b)
        wertJeByte[b] = werte.JeByteGanz(static_cast<std::uint8_t>(b));
    for (std::size_t i = 0; i < n; ++i) {
        const std::string_view wort = datenbank.Eintrag(i);
        std::uint32_t maske = 0;
        std::int64_t summe = 0;
        for (const char c : wort) {
            maske |= bitJeByte[static_cast<std::uint8_t>(c)];
            summe += wertJeByte[static_cast<std::uint8_t>(c)];
        }
        masken_[i] = maske;
        // One pass for mask and value where the values are whole numbers, as WortBewertung sums them.
        werte_[i] = !werte.Ganzzahlig()                 ? WortBewertung(werte, wort)
                    : summe >= -32768 && summe <= 32767 ? static_cast<std::int16_t>(summe)
                                                        : std::int16_t{0};
        längen_[i] = wort.size() >= kLängeVoll ? kLängeVoll : static_cast<std::uint16_t>(wort.size());
    }
}

}  // namespace quorvel
