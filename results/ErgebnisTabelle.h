#pragma once
// The rows of a result list: five cell texts each, in the order they were added or sorted.

#include <array>
#include <cstddef>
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
    const Zeile& Zeilen(std::size_t i) const { return zeilen_[i]; }
    const std::vector<Zeile>& AlleZeilen() const { return zeilen_; }

    void ZeileAnhängen(Text wort) {
        zeilen_.emplace_back();
        zeilen_.back()[0] = std::move(wort);
    }
    void ZelleSetzen(std::size_t zeile, int spalte, Text text) {
        zeilen_[zeile][static_cast<std::size_t>(spalte)] = std::move(text);
    }
    void Leeren() { zeilen_.clear(); }
    // Puts the rows in the order given by `reihenfolge`, a permutation of the row indices.
    void Umordnen(const Reihenfolge& reihenfolge);

private:
    std::vector<Zeile> zeilen_;
};

// Removes every row; the columns stay.
inline void ListeZeilenLöschen(ErgebnisTabelle& liste) {
    liste.Leeren();
}

}  // namespace quorvel
