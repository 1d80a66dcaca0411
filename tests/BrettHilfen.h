#pragma once
// Small helpers of the board tests: the German letter values and boards written as words.

#include <string>
#include <vector>

#include "board/Brett.h"
#include "data/BuchstabenWerte.h"

namespace quorvel::test {

inline BuchstabenWerte DeutscheWerte() {
    const char* buchstaben = "ABCDEFGHIJKLMNOPQRSTUVWXYZ\xC4\xD6\xDC";
    const double werte[] = {1, 3, 4, 1, 1, 4, 2, 2, 1, 6, 4, 2, 3, 1, 2, 4, 10, 1, 1, 1, 1, 6, 3, 8, 10, 3, 6, 8, 6};
    BuchstabenWerte w;
    for (int i = 0; i < 29; ++i)
        w.Setzen(static_cast<std::uint8_t>(buchstaben[i]), werte[i]);
    return w;
}

// A word put on the board from its first square ("8H" across, "H8" down); lower case is a blank.
struct Gelegt {
    std::string position;
    std::string wort;
};

inline Brett BrettMit(const std::vector<Gelegt>& wörter) {
    Brett b;
    for (const Gelegt& g : wörter) {
        const bool senkrecht = g.position[0] >= 'A' && g.position[0] <= 'O';
        const char spalteZeichen = senkrecht ? g.position[0] : g.position.back();
        const int zeile = std::stoi(senkrecht ? g.position.substr(1) : g.position) - 1;
        const int spalte = spalteZeichen - 'A';
        for (std::size_t i = 0; i < g.wort.size(); ++i) {
            const auto c = static_cast<std::uint8_t>(g.wort[i]);
            const int d = static_cast<int>(i);
            b.Setzen(zeile + (senkrecht ? d : 0), spalte + (senkrecht ? 0 : d),
                     Stein{GrossZeichen(c), GrossZeichen(c) != c});
        }
    }
    return b;
}

}  // namespace quorvel::test
