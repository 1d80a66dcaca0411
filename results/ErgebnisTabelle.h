#pragma once
// The rows of a result list: five cell texts each, in the order they were added or sorted.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/Text.h"

namespace quorvel {

enum class Spalte : int { Wort = 0, Wortlänge = 1, Wortwert = 2, Benötigte = 3, Übrigbleibende = 4 };
inline constexpr int kSpaltenAnzahl = 5;

using Zeile = std::array<Text, kSpaltenAnzahl>;
// A new order of rows: position k holds the row that stood at position reihenfolge[k].
using Reihenfolge = std::vector<std::size_t>;

class ErgebnisTabelle {
public:
    std::size_t Anzahl() const { return zeilen_.size(); }
    // The row's five cells as texts, a left-over cell worked out from its rack now.
    Zeile Zeilen(std::size_t i) const;
    std::vector<Zeile> AlleZeilen() const;
    // At most `höchstens` characters of one cell; empty for a column that does not exist.
    Text Zelle(std::size_t zeile, int spalte, std::size_t höchstens = std::string::npos) const;

    void ZeileAnhängen(Text wort) {
        zeilen_.emplace_back();
        zeilen_.back().zellen[0] = std::move(wort);
    }
    void ZelleSetzen(std::size_t zeile, int spalte, Text text);
    // The row's left-over cell: the letters of `rack` its word leaves over, worked out whenever
    // the cell is read. Rows of one rack share a single copy of it, however long it is.
    void ÜbrigeAusRackSetzen(std::size_t zeile, const Text& rack);
    void Leeren() {
        zeilen_.clear();
        racks_.clear();
        letzterRack_.clear();
    }
    // Puts the rows in the order given by `reihenfolge`, a permutation of the row indices.
    void Umordnen(const Reihenfolge& reihenfolge);

private:
    static constexpr std::uint32_t kKeinRack = UINT32_MAX;
    struct Eintrag {
        Zeile zellen;
        // Into racks_: the left-over cell comes from that rack and the word; zellen[4] is unused.
        std::uint32_t rack = kKeinRack;
    };
    std::vector<Eintrag> zeilen_;
    std::vector<Text> racks_;  // upper case
    Text letzterRack_;         // as given, the last of racks_
};

// Removes every row; the columns stay.
inline void ListeZeilenLöschen(ErgebnisTabelle& liste) {
    liste.Leeren();
}

}  // namespace quorvel
