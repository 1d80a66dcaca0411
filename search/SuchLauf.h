#pragma once
// One complete search over the word list: the loop, the buffers, and their final order.

#include <cstdint>

#include "data/Datenbank.h"
#include "search/ErgebnisFeld.h"
#include "search/SuchAnfrage.h"
#include "search/SuchIndex.h"

namespace quorvel {

struct SuchErgebnis {
    ErgebnisFeld ergebnisFeld;  // ordered by value, marker removed
    ErgebnisFeld bonusFeld;     // the same for the words that use up the rack
    bool bonusGefunden = false;
    std::int64_t gefunden = 0;  // accepted words; pruning does not lower it
    double sekunden = 0;
};

// How often the loop hands control to the window: after this many words, or sooner when the
// letters it matched add up to this many bytes.
inline constexpr int kWörterJePause = 1024;
inline constexpr std::int64_t kBytesJePause = 1 << 20;

// Seconds on a steady clock: the default of SuchRückrufe::uhr.
double StetigeSekunden();

// `index` must be built from `datenbank` and the letter values the words are to be judged by.
SuchErgebnis SucheAusführen(const SuchAnfrage& anfrage, const Datenbank& datenbank, const SuchIndex& index,
                            const SuchRückrufe& rückrufe);

}  // namespace quorvel
