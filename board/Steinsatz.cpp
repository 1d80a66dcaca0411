/*
 * Builds the tile set on the first call and returns the same object from then on. Counts are
 * stored by letter index, so the order of the table does not matter.
 */
#include "board/Steinsatz.h"

namespace quorvel {

const Steinsatz& SteinsatzDeutsch() {
    static const Steinsatz satz = [] {
        Steinsatz s;
        const struct {
            std::uint8_t buchstabe;
            int anzahl;
        } tabelle[] = {{'E', 15}, {'N', 9}, {'S', 7},  {'I', 6}, {'R', 6},  {'T', 6}, {'U', 6},  {'A', 5},
                       {'D', 4},  {'H', 4}, {'M', 4},  {'G', 3}, {'L', 3},  {'O', 3}, {'B', 2},  {'C', 2},
                       {'F', 2},  {'K', 2}, {0xC4, 1}, {'J', 1}, {0xDC, 1}, {'V', 1}, {0xD6, 1}, {'X', 1},
                       {'Q', 1},  {'Y', 1}, {'Z', 1},  {'W', 1}, {'P', 1}};
        // Entries must be letters BuchstabenIndex knows; its -1 would become a huge index.
        for (const auto& e : tabelle)
            s.anzahl[static_cast<std::size_t>(BuchstabenIndex(e.buchstabe))] = e.anzahl;
        s.blanks = 2;
        return s;
    }();
    return satz;
}

}  // namespace quorvel
