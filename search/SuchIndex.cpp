#include "search/SuchIndex.h"

namespace quorvel {

SuchIndex::SuchIndex(const Datenbank& datenbank, const BuchstabenWerte& werte) {
    merkmale_.resize(datenbank.Anzahl());
    std::array<std::uint32_t, 256> bitJeByte{};
    for (int b = 0; b < 256; ++b)
        bitJeByte[b] = BuchstabenBit(GrossZeichen(static_cast<std::uint8_t>(b)));
    for (std::size_t i = 0; i < merkmale_.size(); ++i) {
        const std::string_view wort = datenbank.Eintrag(i);
        std::uint32_t maske = 0;
        for (const char c : wort)
            maske |= bitJeByte[static_cast<std::uint8_t>(c)];
        merkmale_[i].maske = maske;
        merkmale_[i].wert = WortBewertung(werte, wort);
        merkmale_[i].länge = wort.size() >= kLängeVoll ? kLängeVoll : static_cast<std::uint16_t>(wort.size());
    }
}

}  // namespace quorvel
