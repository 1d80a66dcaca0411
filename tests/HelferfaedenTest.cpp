// The search's helper threads: every participant runs its part once a round, and the caller
// returns only when all parts are done.

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "board/Helferfaeden.h"
#include "board/Treffpunkt.h"

namespace quorvel {
namespace {

TEST(Helferfäden, JederTeilEinmalJeRundeUndAllesFertigBeimZurückkehren) {
    // With 0 helpers the caller runs part 0 alone; with 3 there are four participants, numbered 0
    // to 3.
    for (const unsigned anzahl : {0u, 1u, 3u}) {
        SCOPED_TRACE(anzahl);
        Helferfäden fäden(anzahl);
        ASSERT_EQ(fäden.Teilnehmer(), anzahl + 1);
        for (int runde = 0; runde < 200; ++runde) {
            // The counters live for one round only, so Ausführen must not return while a part can
            // still reach them.
            std::vector<std::atomic<int>> läufe(fäden.Teilnehmer());
            fäden.Ausführen([&](unsigned t) { ++läufe[t]; });
            for (unsigned t = 0; t < fäden.Teilnehmer(); ++t)
                ASSERT_EQ(läufe[t].load(), 1) << "round " << runde << ", part " << t;
        }
    }
}

TEST(Helferfäden, TreffpunktLässtErstWeiterWennAlleDaSindUndDerSchrittGetanIst) {
    Helferfäden fäden(3);
    for (int runde = 0; runde < 200; ++runde) {
        // Sized for the 3 helpers plus the caller, 4 in all, and built anew so that no round
        // inherits arrivals from the last.
        Treffpunkt treffpunkt(fäden.Teilnehmer());
        std::atomic<unsigned> vorher{0}, schritte{0}, zuFrüh{0};
        // Not atomic: only the step writes it, and it is read after Ausführen has returned.
        unsigned beimSchritt = 0;
        fäden.Ausführen([&](unsigned) {
            ++vorher;
            treffpunkt.Treffen([&] {
                beimSchritt = vorher.load();
                ++schritte;
            });
            // A participant let go before the step had run would read 0 here and be counted.
            if (schritte.load() != 1) ++zuFrüh;
        });
        ASSERT_EQ(schritte.load(), 1u) << "round " << runde;
        ASSERT_EQ(beimSchritt, fäden.Teilnehmer()) << "round " << runde;
        ASSERT_EQ(zuFrüh.load(), 0u) << "round " << runde;
    }
}

}  // namespace
}  // namespace quorvel
