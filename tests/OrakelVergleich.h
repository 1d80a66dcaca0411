/*
 * Gives each of the two searches a window of its own, because a pruning writes the raised minimum
 * back into the window and would otherwise change the limits of the other run.
 */
#pragma once
// Runs one search fast and literally with the same limits and expects the same outcome.

#include <gtest/gtest.h>

#include "Orakel.h"
#include "SuchHilfen.h"
#include "search/SuchLauf.h"

namespace quorvel::test {

inline void WieDasOrakel(const Datenbank& db, const BuchstabenWerte& werte, const SuchAnfrage& anfrage,
                         std::int16_t mindest, std::int16_t maxUB, const SuchIndex* index = nullptr) {
    Fenster schnellFenster, langsamFenster;
    schnellFenster.mindestWert = langsamFenster.mindestWert = mindest;
    schnellFenster.maxUB = langsamFenster.maxUB = maxUB;
    // Built only when the caller hands in no index. One that is handed in must come from the same
    // db and werte, since the literal search uses those directly.
    const SuchIndex eigener = index ? SuchIndex() : SuchIndex(db, werte);
    const SuchErgebnis schnell = SucheAusführen(anfrage, db, index ? *index : eigener, schnellFenster.Rückrufe());
    const orakel::Ergebnis langsam = orakel::Suche(anfrage, db, werte, langsamFenster.Rückrufe());
    EXPECT_EQ(WörterHolen(schnell.ergebnisFeld, db), langsam.ergebnisFeld);
    EXPECT_EQ(WörterHolen(schnell.bonusFeld, db), langsam.bonusFeld);
    EXPECT_EQ(schnell.gefunden, langsam.gefunden);
    EXPECT_EQ(schnell.bonusGefunden, langsam.bonusGefunden);
    // Equal texts in equal order show that both runs pruned equally often and reached the same
    // minimum each time.
    EXPECT_EQ(schnellFenster.mindestTexte, langsamFenster.mindestTexte);
}

}  // namespace quorvel::test
