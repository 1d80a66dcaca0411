/*
 * Stores the rows, but keeps a left-over cell set from a rack as an index into racks_ and works it
 * out from rack and word on every read. Racks are only appended until Leeren drops them with the
 * rows, so the indexes stay valid when rows are reordered.
 */
#include "results/ErgebnisTabelle.h"

#include "results/Restbuchstaben.h"

namespace quorvel {

namespace {
constexpr int kÜbrig = static_cast<int>(Spalte::Übrigbleibende);
}

Zeile ErgebnisTabelle::Zeilen(std::size_t i) const {
    const Eintrag& e = zeilen_[i];
    if (e.rack == kKeinRack) return e.zellen;
    Zeile z = e.zellen;
    z[kÜbrig] = ÜbrigeBuchstaben(racks_[e.rack], e.zellen[0]);
    return z;
}

std::vector<Zeile> ErgebnisTabelle::AlleZeilen() const {
    std::vector<Zeile> alle;
    alle.reserve(zeilen_.size());
    for (std::size_t i = 0; i < zeilen_.size(); ++i)
        alle.push_back(Zeilen(i));
    return alle;
}

Text ErgebnisTabelle::Zelle(std::size_t zeile, int spalte, std::size_t höchstens) const {
    if (zeile >= zeilen_.size() || spalte < 0 || spalte >= kSpaltenAnzahl) return {};
    const Eintrag& e = zeilen_[zeile];
    if (spalte == kÜbrig && e.rack != kKeinRack) return ÜbrigeBuchstaben(racks_[e.rack], e.zellen[0], höchstens);
    return e.zellen[static_cast<std::size_t>(spalte)].substr(0, höchstens);
}

void ErgebnisTabelle::ZelleSetzen(std::size_t zeile, int spalte, Text text) {
    Eintrag& e = zeilen_[zeile];
    // A new word must not change a left-over cell written before it.
    if (spalte == 0 && e.rack != kKeinRack) e.zellen[kÜbrig] = ÜbrigeBuchstaben(racks_[e.rack], e.zellen[0]);
    // The link goes only after the old cell was fixed above: with rack HAUS and word AUS it stays
    // "h" whatever the new word is. Columns 1 to 3 leave the link alone.
    if (spalte == 0 || spalte == kÜbrig) e.rack = kKeinRack;
    e.zellen[static_cast<std::size_t>(spalte)] = std::move(text);
}

void ErgebnisTabelle::ÜbrigeAusRackSetzen(std::size_t zeile, const Text& rack) {
    // The empty check matters for an empty rack, which equals the initial letzterRack_ although no
    // copy exists yet.
    if (racks_.empty() || rack != letzterRack_) {
        racks_.push_back(GrossSchreiben(rack));
        letzterRack_ = rack;
    }
    Eintrag& e = zeilen_[zeile];
    e.zellen[kÜbrig].clear();
    e.rack = static_cast<std::uint32_t>(racks_.size() - 1);
}

void ErgebnisTabelle::Umordnen(const Reihenfolge& reihenfolge) {
    std::vector<Eintrag> neu;
    neu.reserve(zeilen_.size());
    // Rows are moved out, so an index given twice would yield a moved-from row, and one left out
    // would lose its row.
    for (const std::size_t i : reihenfolge)
        neu.push_back(std::move(zeilen_[i]));
    zeilen_ = std::move(neu);
}

}  // namespace quorvel
