// Rows of arbitrary cell texts: every sort ends, keeps each row exactly once, and leaves no
// neighbours out of order.

#include <algorithm>
#include <cstdlib>

#include "FuzzEingabe.h"
#include "results/Zeilenvergleich.h"

// The first byte chooses the kind of sort, the rest becomes the cells.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t größe) {
    using namespace quorvel;
    if (größe < 1) return 0;
    // Teile returns 400 pieces whatever the input, so short inputs leave many rows that are empty
    // and equal.
    const auto zellen = fuzz::Teile(daten + 1, größe - 1, 400);
    ErgebnisTabelle original;
    for (std::size_t i = 0; i + kSpaltenAnzahl <= zellen.size(); i += kSpaltenAnzahl) {
        original.ZeileAnhängen(zellen[i]);
        for (int s = 1; s < kSpaltenAnzahl; ++s)
            original.ZelleSetzen(original.Anzahl() - 1, s, zellen[i + static_cast<std::size_t>(s)]);
    }
    // One byte carries all three choices: with five columns, 17 gives column 2, then 17 / 5 = 3,
    // odd, so numbers, then 17 / 10 = 1, so descending.
    const std::int32_t spalte = daten[0] % kSpaltenAnzahl;
    const std::int32_t typ = (daten[0] / kSpaltenAnzahl) % 2 ? kSortierTypZahl : kSortierTypText;
    const std::int32_t richtung = (daten[0] / (2 * kSpaltenAnzahl)) % 2;

    ErgebnisTabelle t = original;
    ListeSortieren(t, spalte, typ, richtung);
    auto vorher = original.AlleZeilen();
    auto nachher = t.AlleZeilen();
    std::sort(vorher.begin(), vorher.end());
    std::sort(nachher.begin(), nachher.end());
    if (vorher != nachher) std::abort();
    const SortierInfo info{0, spalte, typ, richtung};
    // Only -1 counts as wrong, because equal numbers compare as 1.
    for (std::size_t i = 1; i < t.Anzahl(); ++i)
        if (ZeilenVergleichen(t, i, i - 1, info) == -1) std::abort();
    return 0;
}
