// The search's helper threads: every participant runs its part once a round, and the caller
// returns only when all parts are done.

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "board/Helferfaeden.h"

namespace quorvel {
namespace {

TEST(Helferfäden, JederTeilEinmalJeRundeUndAllesFertigBeimZurückkehren) {
    for (const unsigned anzahl : {0u, 1u, 3u}) {
        SCOPED_TRACE(anzahl);
        Helferfäden fäden(anzahl);
        ASSERT_EQ(fäden.Teilnehmer(), anzahl + 1);
        for (int runde = 0; runde < 200; ++runde) {
            std::vector<std::atomic<int>> läufe(fäden.Teilnehmer());
            fäden.Ausführen([&](unsigned t) { ++läufe[t]; });
            for (unsigned t = 0; t < fäden.Teilnehmer(); ++t)
                ASSERT_EQ(läufe[t].load(), 1) << "round " << runde << ", part " << t;
        }
    }
}

}  // namespace
}  // namespace quorvel
