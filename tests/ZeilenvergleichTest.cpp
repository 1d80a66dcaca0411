/*
 * Checks the sorting of the result table from the bottom up: comparing two texts, two numbers and
 * two rows, then the click on a column head, then whole sorts of random rows. The comparisons
 * return -1, 0 or 1, and a direction other than 0 means descending. The sort tests build their
 * tables with Tabelle and check the order by the first cells or by comparing neighbours.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "results/Zeilenvergleich.h"

namespace quorvel {
namespace {

ErgebnisTabelle Tabelle(const std::vector<Zeile>& zeilen) {
    ErgebnisTabelle t;
    for (const Zeile& z : zeilen) {
        // Appending a row already fills cell 0, so the loop starts at cell 1 of the row just
        // added.
        t.ZeileAnhängen(z[0]);
        for (int s = 1; s < kSpaltenAnzahl; ++s)
            t.ZelleSetzen(t.Anzahl() - 1, s, z[static_cast<std::size_t>(s)]);
    }
    return t;
}

std::vector<Text> Spalte0(const ErgebnisTabelle& t) {
    std::vector<Text> r;
    for (const Zeile& z : t.AlleZeilen())
        r.push_back(z[0]);
    return r;
}

TEST(TexteVergleichen, NachUnicodeCode) {
    struct Fall {
        const char* name;
        Text t1, t2;
        std::int32_t aufsteigend;  // result with direction 0
    };
    // The order follows the Unicode code a byte stands for, not the byte: 0x92 is greater than
    // 0x80, yet U+2019 comes before U+20AC. No case has equal texts, so descending is simply the
    // opposite sign.
    const Fall fälle[] = {
        {"A before B", "A", "B", -1},
        {"capitals before small letters", "Z", "a", -1},
        {"Ä after Z", "\xC4", "Z", 1},
        {"ß after Ü", "\xDF", "\xDC", 1},
        {"ä after ß", "\xE4", "\xDF", 1},
        {"shorter prefix first", "HAUS", "HAUSE", -1},
        {"empty text smallest", "", "a", -1},
        {"euro sign by its code U+20AC, after ÿ", "\x80", "\xFF", 1},
        {"byte 0x81 keeps code 0x81, before 0xA0", "\x81", "\xA0", -1},
        {"S-caron U+0160 after every Latin-1 letter", "\x8A", "\xFF", 1},
        {"closing quote U+2019 before euro U+20AC", "\x92", "\x80", -1},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(TexteVergleichen(f.t1, f.t2, 0), f.aufsteigend);
        EXPECT_EQ(TexteVergleichen(f.t1, f.t2, 1), -f.aufsteigend);
        EXPECT_EQ(TexteVergleichen(f.t1, f.t2, -7), -f.aufsteigend);  // any non-zero is descending
    }
}

TEST(ZahlenVergleichen, NachWertUndGleicheWerteImmerPlusEins) {
    EXPECT_EQ(ZahlenVergleichen("9", "10", 0), -1);
    EXPECT_EQ(ZahlenVergleichen("10", "9", 0), 1);
    EXPECT_EQ(ZahlenVergleichen("9", "10", 1), 1);
    EXPECT_EQ(ZahlenVergleichen("-3", "2", 0), -1);
    // Equal values give 1 in either direction and with the arguments in either order. A 1
    // therefore does not prove that the first belongs behind the second; only -1 says that it
    // belongs before it.
    EXPECT_EQ(ZahlenVergleichen("007", "7", 0), 1);
    EXPECT_EQ(ZahlenVergleichen("007", "7", 1), 1);
    EXPECT_EQ(ZahlenVergleichen("7", "007", 1), 1);
    // Texts that are no numbers rank above every number, among themselves as texts.
    EXPECT_EQ(ZahlenVergleichen("", "5", 0), 1);
    EXPECT_EQ(ZahlenVergleichen("abc", "99999", 0), 1);
    EXPECT_EQ(ZahlenVergleichen("abc", "abd", 0), -1);
    EXPECT_EQ(ZahlenVergleichen("abc", "5", 1), -1);
    // ZahlLesen would read 1e5 as 100000, but here it counts as text and so ranks above 2.
    EXPECT_EQ(ZahlenVergleichen("1e5", "2", 0), 1);  // only plain decimals are numbers
}

TEST(ZeilenVergleichen, GleicheTexteSindGleich) {
    // Columns count from 0 here. 4 and 04 are the same number and therefore give 1, not 0, whereas
    // equal texts give 0 in both directions.
    const ErgebnisTabelle t = Tabelle({{"HAUS", "4", "6", "", "x"}, {"HAUS", "04", "7", "", "x"}});
    EXPECT_EQ(ZeilenVergleichen(t, 0, 1, {0, 0, kSortierTypText, 0}), 0);
    EXPECT_EQ(ZeilenVergleichen(t, 0, 1, {0, 4, kSortierTypText, 1}), 0);
    EXPECT_EQ(ZeilenVergleichen(t, 0, 1, {0, 1, kSortierTypZahl, 0}), 1);
    EXPECT_EQ(ZeilenVergleichen(t, 0, 1, {0, 2, kSortierTypZahl, 0}), -1);
    EXPECT_EQ(ZeilenVergleichen(t, 0, 5, {0, 2, kSortierTypZahl, 0}), -1);  // missing row: the empty text, no number
    // A column that does not exist reads as empty text, just as a missing row does.
    EXPECT_EQ(ZellenTextHolen(t, {0, 9, 1, 0}, 0), "");
}

TEST(ZeilenVergleichen, LangeZellenNurNachIhrenErsten512Zeichen) {
    // The two cells differ only in character 513, so they compare as equal.
    const Text lang(512, 'A');
    const ErgebnisTabelle t = Tabelle({{lang + "B", "", "", "", ""}, {lang + "A", "", "", "", ""}});
    EXPECT_EQ(ZellenTextHolen(t, {0, 0, 1, 0}, 0), lang);
    EXPECT_EQ(ZeilenVergleichen(t, 0, 1, {0, 0, kSortierTypText, 0}), 0);
}

TEST(SpaltenKopfKlick, GemeinsameRichtungUndSpaltentypen) {
    ErgebnisTabelle t = Tabelle({{"ZEBRA", "5", "10", "", "a"},
                                 {"\xC4RA", "3", "8", "x", "bb"},
                                 {"AB", "2", "4", "", "c"},
                                 {"ABCDEFGHIJ", "10", "9", "y", ""}});
    // All columns share this flag. A click first flips it and then sorts by the new value, so
    // starting from 0 the first click sorts descending, and a click on another column goes on
    // alternating. Columns count from 1 here: click 3 sorts by cell 2.
    std::int32_t richtung = 0;

    ASSERT_TRUE(SpaltenKopfKlick(t, 3, richtung));  // first click on Wortwert: highest first
    EXPECT_EQ(richtung, 1);
    EXPECT_EQ(Spalte0(t), (std::vector<Text>{"ZEBRA", "ABCDEFGHIJ", "\xC4RA", "AB"}));

    ASSERT_TRUE(SpaltenKopfKlick(t, 3, richtung));  // second click: lowest first
    EXPECT_EQ(Spalte0(t), (std::vector<Text>{"AB", "\xC4RA", "ABCDEFGHIJ", "ZEBRA"}));

    ASSERT_TRUE(SpaltenKopfKlick(t, 1, richtung));  // Wort, descending: Ä after Z
    EXPECT_EQ(Spalte0(t), (std::vector<Text>{"\xC4RA", "ZEBRA", "ABCDEFGHIJ", "AB"}));

    // Compared as text, 10 would come before 2.
    ASSERT_TRUE(SpaltenKopfKlick(t, 2, richtung));  // Wortlänge ascending: 10 after 5, as a number
    EXPECT_EQ(Spalte0(t), (std::vector<Text>{"AB", "\xC4RA", "ZEBRA", "ABCDEFGHIJ"}));

    ASSERT_TRUE(SpaltenKopfKlick(t, 5, richtung));  // descending: the empty cell last
    EXPECT_EQ(t.Zeilen(3)[4], "");
    // AB and ZEBRA both have an empty cell here. AB comes first because the sort before,
    // descending by the last cell, put its c ahead of ZEBRA's a.
    ASSERT_TRUE(SpaltenKopfKlick(t, 4, richtung));  // ascending: empty Benötigte first, stable
    EXPECT_EQ(Spalte0(t), (std::vector<Text>{"AB", "ZEBRA", "\xC4RA", "ABCDEFGHIJ"}));

    EXPECT_FALSE(SpaltenKopfKlick(t, 6, richtung));  // no such column: only the flag flips
    EXPECT_EQ(richtung, 1);
    EXPECT_FALSE(SpaltenKopfKlick(t, 0, richtung));
    EXPECT_EQ(richtung, 0);
}

TEST(ListeSortieren, BeliebigeZellenBleibenVollstaendig) {
    // The standard fixes the numbers mt19937 gives for a seed, and % adds nothing that depends on
    // the library, so the rows are the same everywhere.
    std::mt19937 zufall(7);
    std::vector<Zeile> zeilen;
    for (int i = 0; i < 3000; ++i) {
        Zeile z;
        for (auto& zelle : z) {
            // 0 gives a number from -50 to 149, 1 a single byte of any value, 2 leaves the cell
            // empty, and 3 gives a number with a leading zero, so that equal values occur with
            // different texts, such as 07 and 7.
            const int art = static_cast<int>(zufall() % 4);
            zelle.clear();
            if (art == 0) zelle = std::to_string(static_cast<int>(zufall() % 200) - 50);
            if (art == 1) zelle.push_back(static_cast<char>(zufall() % 256));
            if (art == 3) zelle.append("0").append(std::to_string(zufall() % 20));
        }
        // Without this number two rows could be equal, and the loss of one could not be told from
        // the loss of the other.
        z[0].insert(0, std::to_string(i).append("#"));  // identifies the row
        zeilen.push_back(z);
    }
    for (std::int32_t spalte = 0; spalte < kSpaltenAnzahl; ++spalte)
        for (const std::int32_t typ : {kSortierTypText, kSortierTypZahl})
            for (const std::int32_t richtung : {0, 1}) {
                // Each combination starts from the unsorted rows, so no sort profits from the one
                // before.
                ErgebnisTabelle t = Tabelle(zeilen);
                ListeSortieren(t, spalte, typ, richtung);
                ASSERT_EQ(t.Anzahl(), zeilen.size());
                auto sortiert = t.AlleZeilen();
                auto original = zeilen;
                // Sorting both sides by whole rows removes the order from the comparison: they are
                // equal only if no row was lost, doubled or mixed with another.
                std::sort(sortiert.begin(), sortiert.end());
                std::sort(original.begin(), original.end());
                EXPECT_EQ(sortiert, original);
                // The later row is passed first, so -1 would mean that it belongs before its
                // predecessor. Equal neighbours give 0 as text or 1 as numbers, and both pass.
                for (std::size_t i = 1; i < t.Anzahl(); ++i)
                    ASSERT_NE(ZeilenVergleichen(t, i, i - 1, {0, spalte, typ, richtung}), -1)
                        << "rows " << i - 1 << " and " << i << " out of order";
            }
}

}  // namespace
}  // namespace quorvel
