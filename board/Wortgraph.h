#pragma once
// The words of the list as a minimal acyclic automaton (a DAWG), walked by index.
//
// Each node keeps the letters that continue from it as a bit mask, and its edges in letter
// order, so the edge of a letter is found by counting the mask's lower bits.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "board/Buchstaben.h"
#include "data/Datenbank.h"

namespace quorvel {

class Wortgraph {
public:
    using Knoten = std::uint32_t;
    // The node without continuations; every word's last edge leads here.
    static constexpr Knoten kEnde = 0;

    Wortgraph();

    // The entries of the list made only of the 29 letters (either case), 2 to 15 long.
    static Wortgraph AusDatenbank(const Datenbank& db);
    // The same from plain words, for tests.
    static Wortgraph AusWörtern(const std::vector<std::string_view>& wörter);

    // wort in Windows-1252 upper case.
    bool Enthält(std::string_view wort) const;
    std::size_t Speicher() const;
    std::size_t Wörter() const { return wörter_; }
    std::size_t KnotenAnzahl() const { return knoten_.size(); }

    Knoten Wurzel() const { return wurzel_; }
    // Letters (bit i for letter index i) that continue a prefix ending at k.
    std::uint32_t Weiter(Knoten k) const { return knoten_[k].weiter; }
    // Letters that complete a word when appended to the prefix ending at k.
    std::uint32_t Enden(Knoten k) const { return knoten_[k].enden; }
    // The node after letter i; i must be in Weiter(k).
    Knoten Folge(Knoten k, int i) const {
        const std::uint32_t m = knoten_[k].weiter;
        return kanten_[knoten_[k].erste + static_cast<std::uint32_t>(__builtin_popcount(m & ((1u << i) - 1)))];
    }

private:
    struct Knotendaten {
        std::uint32_t erste = 0;   // its first edge in kanten_
        std::uint32_t weiter = 0;  // letters with an edge
        std::uint32_t enden = 0;   // letters whose edge ends a word
    };
    std::vector<Knotendaten> knoten_;
    std::vector<Knoten> kanten_;  // target node of each edge
    Knoten wurzel_ = kEnde;
    std::size_t wörter_ = 0;

    friend class WortgraphBauer;
};

}  // namespace quorvel
