#pragma once
// One search as a value: the field texts, read once, and the callbacks for what the user may
// change while it runs.

#include <cstdint>
#include <functional>
#include <optional>

#include "data/Text.h"

namespace quorvel {

struct SuchAnfrage {
    Text buchstaben;           // the rack, as typed
    Text pflichtbuchstaben;    // letters every word must contain
    Text verboteneBuchstaben;  // letters no word may contain
    Text zusatzbuchstaben;     // the allowance of board letters, as typed
};

// The inputs as the word loop uses them.
struct SuchEingaben {
    Text rack;          // upper-cased, blanks kept
    Text pflicht;       // upper-cased, blanks removed
    Text verboten;      // upper-cased, blanks removed
    double zusatz = 0;  // the leading number
};

SuchEingaben SuchEingabenLesen(const SuchAnfrage& anfrage);

struct SuchRückrufe {
    std::function<std::int16_t()> mindestWert;
    std::function<std::int16_t()> maxUB;
    std::function<bool()> sucheAbbrechen;
    // Reads AnzeigeAktualisieren and clears it.
    std::function<bool()> anzeigeAktualisierenHolen;
    // Lets the window system handle its pending events once.
    std::function<void()> ereignisseVerarbeiten;
    // Progress (nothing when the division by the last index fails), seconds, words found.
    std::function<void(std::optional<std::int16_t> prozent, double sekunden, std::int64_t gefunden)> anzeigen;
    // After pruning: the text for txtMindestWert; its change handling sets MindestWert.
    std::function<void(const Text& text)> mindestWertZeigen;
    // Seconds on a steady clock; a default one is used when empty.
    std::function<double()> uhr;
};

}  // namespace quorvel
