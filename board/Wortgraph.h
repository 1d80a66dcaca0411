#pragma once
// The words of the list as a minimal acyclic automaton (a DAWG), walked by index.
//
// Each node keeps the letters that continue from it as a bit mask, and its edges in letter
// order, so the edge of a letter is found by counting the mask's lower bits.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "board/Anfangsbaum.h"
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
        return kanten_[knoten_[k].erste + BitsZählen(knoten_[k].weiter & ((1u << i) - 1))];
    }
    // The edges of k, one per letter of Weiter(k) in letter order, from ErsteKante(k) on.
    std::uint32_t ErsteKante(Knoten k) const { return knoten_[k].erste; }
    Knoten Kante(std::uint32_t e) const { return kanten_[e]; }

    // The backward beginnings of the words, built with the graph.
    const Anfangsbaum& Anfänge() const { return anfänge_; }

    // Counts set bits without the library call a CPU without a popcount instruction needs.
    static std::uint32_t BitsZählen(std::uint32_t m) {
        m = m - ((m >> 1) & 0x55555555u);
        m = (m & 0x33333333u) + ((m >> 2) & 0x33333333u);
        return (((m + (m >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24;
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
    Anfangsbaum anfänge_;
    std::size_t wörter_ = 0;

    void AnfängeBauen();
    friend class WortgraphBauer;
};

}  // namespace quorvel
