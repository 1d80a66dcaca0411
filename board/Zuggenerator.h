#pragma once
// Every legal move on a board for a rack, scored, in the output order.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "board/Brett.h"
#include "board/Wortgraph.h"
#include "board/Zug.h"
#include "data/BuchstabenWerte.h"

namespace quorvel {

struct ZugErgebnis {
    std::vector<Zug> züge;   // best first, at most the number asked for
    std::size_t anzahl = 0;  // all legal moves
};

// bank: Windows-1252 upper-case letters and '?' for a blank, at most 7 tiles (bytes that are
// neither are ignored, tiles beyond the seventh too). höchstens: how many of the best moves to
// return; only those are sorted and made into Zug values, the count is of all.
ZugErgebnis ZügeFinden(const Brett& brett, const Wortgraph& graph, const BuchstabenWerte& werte, std::string_view bank,
                       std::size_t höchstens = SIZE_MAX);

// The points a tile of letter index i scores: the letter's value rounded half to even to a
// whole number (as a word's value is rounded), 0 when it is outside 16 bits.
int SteinPunkte(const BuchstabenWerte& werte, int buchstabe);

}  // namespace quorvel
