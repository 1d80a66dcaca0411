#pragma once
// The beginnings of the words read backwards, for moves that grow leftwards from an anchor.
//
// A node stands for a run of letters from the first seven of a word, read from its last letter
// back; where the run starts the word, the node also holds the word graph's node of that
// beginning, from which the move goes on to the right.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorvel {

class Wortgraph;

class Anfangsbaum {
public:
    static constexpr int kTiefe = 7;  // a rack's tiles on the anchor and to its left
    static constexpr std::uint32_t kKeinAnfang = UINT32_MAX;
    static constexpr std::uint8_t kNie = 255;  // fehlend of a run that begins no word

    struct Knoten {
        std::uint32_t erste = 0;                  // its first child, children in letter order
        std::uint32_t weiter = 0;                 // letters that may stand left of the run
        std::uint32_t graphKnoten = kKeinAnfang;  // the word graph's node when the run begins a word
        std::uint8_t istWort = 0;                 // 1 when the run is a whole word
        std::uint8_t fehlend = 0;                 // letters at least still to add on the left to begin a word
    };

    static Anfangsbaum AusWortgraph(const Wortgraph& graph);

    const Knoten& An(std::uint32_t k) const { return knoten_[k]; }
    static constexpr std::uint32_t kWurzel = 0;
    std::size_t Speicher() const { return knoten_.capacity() * sizeof(Knoten); }
    std::size_t Anzahl() const { return knoten_.size(); }

private:
    std::vector<Knoten> knoten_;
};

}  // namespace quorvel
