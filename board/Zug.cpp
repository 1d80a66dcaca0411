/*
 * Helpers that turn a move into text, work out the rack it leaves, lay it on a board and rank it
 * against another.
 */
#include "board/Zug.h"

#include <algorithm>

namespace quorvel {

std::string ZugPosition(const Zug& zug) {
    const std::string zeile = std::to_string(zug.zeile + 1);
    const char spalte = static_cast<char>('A' + zug.spalte);
    // Row 7 and column 7, counted from 0, give 8 and H.
    return zug.senkrecht ? spalte + zeile : zeile + spalte;
}

Text GelegteSteine(const Zug& zug) {
    Text t;
    for (const GelegterStein& s : zug.steine)
        t += static_cast<char>(s.blank ? KleinZeichen(s.buchstabe) : s.buchstabe);
    return t;
}

Text RestBank(std::string_view bank, const Zug& zug) {
    Text rest(bank);
    // Each tile takes one match from the copy: AAB? after an A and a blank leaves AB. A tile the
    // rack lacks changes nothing.
    for (const GelegterStein& s : zug.steine) {
        const char gesucht = s.blank ? '?' : static_cast<char>(s.buchstabe);
        const auto stelle = rest.find(gesucht);
        if (stelle != Text::npos) rest.erase(stelle, 1);
    }
    return rest;
}

void ZugLegen(Brett& brett, const Zug& zug) {
    for (const GelegterStein& s : zug.steine)
        brett.Setzen(s.zeile, s.spalte, Stein{s.buchstabe, s.blank});
}

// Equal moves give false both ways, as sorting requires.
bool ZugVorher(const Zug& a, const Zug& b) {
    if (a.punkte != b.punkte) return a.punkte > b.punkte;
    if (a.zeile != b.zeile) return a.zeile < b.zeile;
    if (a.spalte != b.spalte) return a.spalte < b.spalte;
    if (a.senkrecht != b.senkrecht) return !a.senkrecht;
    return a.wort < b.wort;
}

}  // namespace quorvel
