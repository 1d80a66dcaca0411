#pragma once
// A move: the tiles it places, where, which way, and what it scores.

#include <string>
#include <string_view>

#include "board/Brett.h"
#include "board/Steinliste.h"
#include "data/Text.h"

namespace quorvel {

struct Zug {
    int punkte = 0;
    int zeile = 0, spalte = 0;  // the first letter of the main word
    bool senkrecht = false;
    Text wort;                          // the whole main word incl. the board's tiles, blanks in lower case
    Steinliste steine;  // in reading order
    bool operator==(const Zug&) const = default;
};

// "8H" for a move across (row, column), "H8" for a move down (column, row).
std::string ZugPosition(const Zug& zug);

// The placed tiles as text, a blank as its lower-case letter.
Text GelegteSteine(const Zug& zug);

// The rack tiles the move leaves ('?' for blanks); bank is upper case with '?'.
Text RestBank(std::string_view bank, const Zug& zug);

void ZugLegen(Brett& brett, const Zug& zug);

// The output order: score descending, then row, column, across before down, the word's bytes.
bool ZugVorher(const Zug& a, const Zug& b);

}  // namespace quorvel
