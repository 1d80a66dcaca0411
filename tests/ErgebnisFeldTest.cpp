/*
 * Checks the list of search results, which pairs entry numbers with 16-bit values and starts out
 * holding a marker that ranks like the value 0. Sorting by value must reproduce the order of a
 * selection sort down to its ties, and dropping the worse half builds on that order and returns
 * the new lowest value. Fixed cases spell out the order, and random ones are compared with a plain
 * selection sort written here. The last test turns entry numbers into words through a Datenbank.
 */
#include <gtest/gtest.h>

#include <random>

#include "Orakel.h"
#include "SuchHilfen.h"
#include "search/ErgebnisFeld.h"

namespace quorvel {
namespace {

// Entries 0, 1, 2, ... with the given values, behind the marker unless it is left out.
ErgebnisFeld Feld(const std::vector<std::int16_t>& werte, bool mitMarke = false) {
    ErgebnisFeld f;
    // A new list already holds the marker in front, so it has to go before the first entry is
    // appended if the case does without it.
    if (!mitMarke) f.MarkeEntfernen();
    for (std::size_t i = 0; i < werte.size(); ++i)
        f.Anhängen(static_cast<std::uint32_t>(i), werte[i]);
    return f;
}

// Copies the entry numbers into a vector, so that gtest can compare and print the whole order.
std::vector<std::uint32_t> Reihenfolge(const ErgebnisFeld& f) {
    return {f.Einträge().begin(), f.Einträge().end()};
}

constexpr std::uint32_t M = ErgebnisFeld::kMarke;

TEST(FeldNachWertSortieren, DieGenaueReihenfolgeDerAuswahlsortierung) {
    using R = std::vector<std::uint32_t>;
    struct Fall {
        const char* name;
        std::vector<std::int16_t> werte;
        bool mitMarke;
        R reihenfolge;
    };
    // Each step swaps the front with the first largest value behind it. In 5 5 9 the 9 changes
    // places with entry 0, giving 2, 1, 0, where a stable sort would give 2, 0, 1. In 1 2 1 2 1
    // entry 1 swaps with 0, then entry 3 swaps with 0 again, which puts entry 0 behind entry 2.
    const Fall fälle[] = {
        {"5 5 9: the swap moves P behind Q", {5, 5, 9}, false, R{2, 1, 0}},
        {"5 3 5", {5, 3, 5}, false, R{0, 2, 1}},
        {"one entry", {7}, false, R{0}},
        {"no entry", {}, false, R{}},
        {"marker goes behind positive values", {4, 9}, true, R{1, 0, M}},
        {"marker ties with 0 and stays first", {0, 0}, true, R{M, 0, 1}},
        {"negative values go behind the marker", {-1, 3}, true, R{1, M, 0}},
        {"all equal keeps the order", {2, 2, 2, 2}, false, R{0, 1, 2, 3}},
        {"descending stays", {9, 7, 7, 4, 2}, false, R{0, 1, 2, 3, 4}},
        {"ascending reverses", {1, 2, 3, 4}, false, R{3, 2, 1, 0}},
        {"unstable among equals", {1, 2, 1, 2, 1}, false, R{1, 3, 2, 0, 4}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        ErgebnisFeld feld = Feld(f.werte, f.mitMarke);
        FeldNachWertSortieren(feld);
        EXPECT_EQ(Reihenfolge(feld), f.reihenfolge);
    }
}

// The permutation of the literal O(n²) procedure on values alone, entries named by position.
std::vector<std::uint32_t> LiteraleReihenfolge(std::vector<std::int16_t> w) {
    std::vector<std::uint32_t> e(w.size());
    for (std::size_t i = 0; i < e.size(); ++i)
        e[i] = static_cast<std::uint32_t>(i);
    // Written as i + 1 < size because size - 1 would wrap around for an empty list.
    for (std::size_t i = 0; i + 1 < w.size(); ++i) {
        // The strict comparison below keeps the first of several equal maxima; accepting equals
        // would pick the last one and change the permutation.
        std::size_t best = i;
        for (std::size_t j = i + 1; j < w.size(); ++j)
            if (w[j] > w[best]) best = j;
        std::swap(w[i], w[best]);
        std::swap(e[i], e[best]);
    }
    return e;
}

TEST(FeldNachWertSortieren, WieDieLiteraleSortierungBeiZufallswerten) {
    // A fixed seed repeats the same rounds on every run with the same library, so a failing round
    // number can be looked up again.
    std::mt19937 zufall(20261218);
    for (int runde = 0; runde < 400; ++runde) {
        // The first 300 rounds use short lists of up to 40 entries, the last 100 go up to 3000.
        const std::size_t n = std::uniform_int_distribution<std::size_t>(0, runde < 300 ? 40 : 3000)(zufall);
        // Values lie between -spanne / 4 and spanne, at most 76 different ones, so long lists are
        // full of ties, and ties are where a different algorithm would give a different order.
        const int spanne = std::uniform_int_distribution<int>(1, 60)(zufall);
        std::vector<std::int16_t> werte(n);
        for (auto& w : werte)
            w = static_cast<std::int16_t>(std::uniform_int_distribution<int>(-spanne / 4, spanne)(zufall));
        // Every 50th round puts the 16-bit extremes at both ends. The comma keeps both assignments
        // under the if; with a single entry the second one wins.
        if (runde % 50 == 0 && n > 0) werte[0] = -32768, werte[n - 1] = 32767;
        ErgebnisFeld feld = Feld(werte);
        FeldNachWertSortieren(feld);
        ASSERT_EQ(Reihenfolge(feld), LiteraleReihenfolge(werte)) << "round " << runde;
    }
}

TEST(SchlechteHälfteLöschen, BehaeltDieBessereHaelfte) {
    struct Fall {
        const char* name;
        std::vector<std::int16_t> werte;
        bool mitMarke;
        std::vector<std::uint32_t> bleibt;
        std::int16_t neuerMindestWert;
    };
    // The list is sorted first, then the entries from 0 to half the highest index stay, rounded
    // down. Five entries have highest index 4 and keep 0 to 2; two entries have highest index 1
    // and keep one. The marker counts as an entry, so with 5 and 6 the order is 6, 5, marker and
    // two stay. The result is the value of the last entry kept.
    const Fall fälle[] = {
        {"9 7 7 4 2 keeps three, minimum 7", {9, 7, 7, 4, 2}, false, {0, 1, 2}, 7},
        {"highest index 1 keeps one", {3, 8}, false, {1}, 8},
        {"marker plus two with MaxUB 1 keeps two", {5, 6}, true, {1, 0}, 5},
        {"marker survives among zero values", {0}, true, {M}, 0},
        {"negative lowest value", {4, -3, 2}, false, {0, 2}, 2},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        ErgebnisFeld feld = Feld(f.werte, f.mitMarke);
        EXPECT_EQ(SchlechteHälfteLöschen(feld), f.neuerMindestWert);
        EXPECT_EQ(Reihenfolge(feld), f.bleibt);
    }
}

TEST(ErgebnisFeld, MarkeUndAnhaengen) {
    ErgebnisFeld f;
    EXPECT_EQ(f.HöchsterIndex(), 0);
    EXPECT_EQ(f.Einträge()[0], M);
    f.Anhängen(7, 3);
    EXPECT_EQ(f.HöchsterIndex(), 1);  // while the marker stands, the highest index is the word count
    f.MarkeEntfernen();
    EXPECT_EQ(Reihenfolge(f), std::vector<std::uint32_t>{7});
    f.MarkeEntfernen();  // none left: nothing happens
    EXPECT_EQ(f.Anzahl(), 1u);
    // The reset drops entry 7, so nothing is left once the marker has been taken off as well.
    f.Zurücksetzen();
    f.MarkeEntfernen();
    EXPECT_EQ(f.Anzahl(), 0u);
}

TEST(ErgebnisFeld, WörterGrossGeschrieben) {
    const Datenbank db = test::Liste({"haus", "Zebra"});
    ErgebnisFeld f;
    f.Anhängen(1, 0);
    f.Anhängen(0, 0);
    // The marker comes out as an empty text in its place. The words follow the order of the list,
    // entry 1 before entry 0, and are upper-cased on the way out.
    EXPECT_EQ(WörterHolen(f, db), (std::vector<Text>{"", "ZEBRA", "HAUS"}));
}

}  // namespace
}  // namespace quorvel
