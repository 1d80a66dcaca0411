#pragma once
// The four derived columns of a result list, and how a column is written into a list.

#include <cstdint>
#include <functional>
#include <vector>

#include "data/BuchstabenWerte.h"
#include "data/Text.h"
#include "results/ErgebnisTabelle.h"

namespace quorvel {

using Wortfeld = std::vector<Text>;
// Reads the rack field as it is now; called again for every entry.
using RackLesen = std::function<Text()>;

std::vector<std::int32_t> WortLängenFeld(const Wortfeld& feld);
std::vector<std::int16_t> WortWertFeld(const Wortfeld& feld, const BuchstabenWerte& werte);
// The word's letters the rack cannot supply, lower case, in word order.
std::vector<Text> ZusBuchstabenFeld(const Wortfeld& feld, const RackLesen& rack);
// The rack letters left over, lower case, in rack order.
std::vector<Text> ÜbrigeBuchstFeld(const Wortfeld& feld, const RackLesen& rack);

// Column 0 adds one row per element; a later column is written only when it has exactly as
// many elements as the list has rows.
void ListeSpalteFüllen(ErgebnisTabelle& liste, std::int16_t spalte, const std::vector<Text>& feld);
void ListeSpalteFüllen(ErgebnisTabelle& liste, std::int16_t spalte, const std::vector<std::int32_t>& feld);
void ListeSpalteFüllen(ErgebnisTabelle& liste, std::int16_t spalte, const std::vector<std::int16_t>& feld);

// Columns 0 to 4 in their order, each built just before it is written.
void ListeFüllen(ErgebnisTabelle& liste, const Wortfeld& feld, const BuchstabenWerte& werte, const RackLesen& rack);

}  // namespace quorvel
