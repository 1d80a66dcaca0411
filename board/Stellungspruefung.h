#pragma once
// Checks of a position: the words on the board, and the tiles against the set.

#include <array>
#include <string_view>
#include <vector>

#include "board/Brett.h"
#include "board/Wortgraph.h"
#include "data/Text.h"

namespace quorvel {

struct BrettWort {
    int zeile = 0, spalte = 0;  // its first letter
    bool senkrecht = false;
    Text wort;            // blanks in lower case
    bool gültig = false;  // in the word list
};

// Every run of two or more tiles, across then down, in reading order.
std::vector<BrettWort> WörterAufBrett(const Brett& brett, const Wortgraph& graph);

// Index 0..28 letters, 29 blanks: the set minus the board minus the rack; negative where board
// and rack hold more than the set. bank: upper case with '?' for a blank.
std::array<int, 30> UngeseheneSteine(const Brett& brett, std::string_view bank);

struct Stellungsbefund {
    std::vector<BrettWort> ungültigeWörter;
    std::vector<int> zuVieleSteine;  // letter indices (29 = blank) used more often than the set holds
    bool InOrdnung() const { return ungültigeWörter.empty() && zuVieleSteine.empty(); }
};

Stellungsbefund StellungPrüfen(const Brett& brett, const Wortgraph& graph, std::string_view bank);

}  // namespace quorvel
