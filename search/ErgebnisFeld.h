#pragma once
// A result buffer: word entries behind a starting marker, ordered by value on request.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "data/Text.h"

namespace quorvel {

class Datenbank;

class ErgebnisFeld {
public:
    // Marker entry: counts as the empty text, value 0.
    static constexpr std::uint32_t kMarke = 0xFFFFFFFFu;

    ErgebnisFeld() { Zurücksetzen(); }

    void Zurücksetzen();
    void Anhängen(std::uint32_t eintrag, std::int16_t wert);
    void MarkeEntfernen();

    std::ptrdiff_t HöchsterIndex() const { return static_cast<std::ptrdiff_t>(einträge_.size()) - 1; }
    std::size_t Anzahl() const { return einträge_.size(); }
    std::span<const std::uint32_t> Einträge() const { return einträge_; }
    // The value of each entry, taken once when it was appended; values never change in a run.
    std::span<const std::int16_t> Werte() const { return werte_; }

    friend void FeldNachWertSortieren(ErgebnisFeld& feld);
    friend std::int16_t SchlechteHälfteLöschen(ErgebnisFeld& feld);

private:
    std::vector<std::uint32_t> einträge_;
    std::vector<std::int16_t> werte_;
};

// Reorders exactly as the selection sort "highest first, the first of equal values wins, then
// swap" does, in O(n log n).
void FeldNachWertSortieren(ErgebnisFeld& feld);

// Orders, keeps indices 0 .. n div 2, and returns the value of the new last entry.
std::int16_t SchlechteHälfteLöschen(ErgebnisFeld& feld);

// The upper-cased word of every entry (the marker as the empty text).
std::vector<Text> WörterHolen(const ErgebnisFeld& feld, const Datenbank& datenbank);

}  // namespace quorvel
