#pragma once
// The literal, slow search: every rule written out as it reads, the value recomputed in every
// comparison of a plain selection sort. The fast code is compared against it.

#include <cstdint>
#include <optional>
#include <vector>

#include "data/BuchstabenWerte.h"
#include "data/Datenbank.h"
#include "search/SuchAnfrage.h"

namespace quorvel::orakel {

// nullopt is the starting marker.
using Feld = std::vector<std::optional<Text>>;

void SelectionSort(Feld& feld, const BuchstabenWerte& werte);
// Returns the text written into the minimum field.
Text HälfteLöschen(Feld& feld, const BuchstabenWerte& werte);

struct Ergebnis {
    std::vector<Text> ergebnisFeld;
    std::vector<Text> bonusFeld;
    bool bonusGefunden = false;
    std::int64_t gefunden = 0;
};

// Reads MindestWert, MaxUB and SucheAbbrechen afresh where the rules read them and yields
// after every word.
Ergebnis Suche(const SuchAnfrage& anfrage, const Datenbank& datenbank, const BuchstabenWerte& werte,
               const SuchRückrufe& rückrufe);

}  // namespace quorvel::orakel
