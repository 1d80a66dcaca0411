/*
 * Checks how a letter table is built from two texts, one naming letters and one giving their
 * values line by line, and how a word is scored against it. The first test hands the texts
 * straight to BewertungsFeldAusTexten and scores with WortBewertung; the loading tests go through
 * BewertungsFeldLaden, which reads the same two texts from files. A score is a 16-bit integer, and
 * a sum outside that range comes back as 0.
 */
#include <gtest/gtest.h>

#include "TempOrdner.h"
#include "data/BuchstabenWerte.h"

namespace quorvel {
namespace {

struct Fall {
    const char* name;
    std::string buchstaben;
    std::string werte;
    std::string wort;
    std::int16_t wert;
};

// The sum is rounded once at the end, half to even: three letters at 1.5 make 4.5 and so 4, while
// rounding each letter first would give 6. The range check has exact edges: -16384 twice is -32768
// and still fits, 20000 twice is 40000 and gives 0. Addition runs in word order, so ABC with
// 1e308, -1e308 and 5 gives 5, but AAB reaches infinity before B can cancel anything.
TEST(WortBewertung, AusDenBeidenDateien) {
    const Fall fälle[] = {
        {"lower and upper case alike", "A\r\nB", "1\r\n3", "abba", 8},
        {"upper case", "A\r\nB", "1\r\n3", "ABBA", 8},
        {"final CR LF in both files", "A\r\nB\r\n", "1\r\n3\r\n", "AB", 4},
        {"Qu names Q only", "Qu", "10", "QU", 10},
        {"last line of a letter wins", "E\r\nE", "1\r\n2", "E", 2},
        {"lower-case letter line addresses the same entry", "e\r\nE", "5\r\n7", "eE", 14},
        {"1.5 once rounds to 2", "A", "1.5", "A", 2},
        {"1.5 three times: 4.5 rounds to 4", "A", "1.5", "AAA", 4},
        {"unnamed characters count 0", "A", "1",
         "A\xDF"
         "9-",
         1},
        {"empty word", "A", "1", "", 0},
        {"40000 is out of range", "A", "20000", "AA", 0},
        {"-32768 is in range", "A", "-16384", "AA", -32768},
        {"value line that is no number sets 0", "A\r\nA", "3\r\nx", "A", 0},
        {"value file shorter: earlier line still counts", "A\r\nB\r\nA", "2\r\n3", "AB", 5},
        {"empty letter line skips its value line", "A\r\n\r\nB", "1\r\n50\r\n2", "AB", 3},
        {"value with blanks and tabs", "A", " 1 0\t", "A", 10},
        {"missing value file", "A", "", "A", 0},
        {"missing letter file", "", "1", "A", 0},
        {"LF-only files are one line each: 4 LF 5 reads as 45", "A\nB\n", "4\n5\n", "AB", 45},
        {"umlaut letter with lower-case word", "\xC4", "6",
         "\xE4"
         "\xC4",
         12},
        {"accented letters fold too", "\xC9", "2", "\xE9", 2},
        {"value beyond a double makes the word worth 0", "A\r\nB", "3\r\n1e999", "AB", 0},
        {"infinities of both signs give 0", "A\r\nB", "-1e999\r\n1e999", "AB", 0},
        {"huge values that cancel in word order", "A\r\nB\r\nC", "1e308\r\n-1e308\r\n5", "ABC", 5},
        {"sum overflowing to infinity", "A\r\nB\r\nC", "1e308\r\n-1e308\r\n5", "AAB", 0},
        {"hexadecimal value", "A", "&H10", "A", 16},
    };
    for (const Fall& f : fälle) {
        // All cases share one EXPECT line, so the trace is what names the failing case.
        SCOPED_TRACE(f.name);
        const auto tabelle = BewertungsFeldAusTexten(f.buchstaben, f.werte);
        EXPECT_EQ(WortBewertung(tabelle, f.wort), f.wert);
    }
}

TEST(WortBewertung, LeereTabelleGibtNull) {
    // A score of 0 cannot tell an empty table from one full of zeros, so HatWert is asked as well.
    const BuchstabenWerte leer;
    EXPECT_EQ(WortBewertung(leer, "ZEBRAS"), 0);
    EXPECT_FALSE(leer.HatWert('A'));
}

TEST(BewertungsFeldLaden, LiestBeideDateienUndLegtFehlendeAn) {
    test::TempOrdner t;
    t.Schreiben("Bewertung1.txt", "A\r\nB\r\n");
    t.Schreiben("Bewertung2.txt", "1\r\n3\r\n");
    const auto tabelle = BewertungsFeldLaden(t.Pfad("Bewertung1.txt"), t.Pfad("Bewertung2.txt"));
    EXPECT_EQ(WortBewertung(tabelle, "abba"), 8);
    EXPECT_TRUE(tabelle.HatWert('B'));
    // HatWert takes the character as it stands, while WortBewertung ignores case: abba scores 1 +
    // 3 + 3 + 1 = 8 although only A and B have entries.
    EXPECT_FALSE(tabelle.HatWert('b'));

    // The letter file is intact here, but without value lines no letter gets a value, and the
    // absent file is created on the way.
    const auto ohneWerte = BewertungsFeldLaden(t.Pfad("Bewertung1.txt"), t.Pfad("fehlt.txt"));
    EXPECT_EQ(WortBewertung(ohneWerte, "abba"), 0);
    EXPECT_TRUE(t.Existiert("fehlt.txt"));
}

TEST(BewertungsFeldLaden, DieMitgeliefertenWerte) {
    const auto tabelle = BewertungsFeldLaden(std::string(QUORVEL_TESTDATEN) + "/../../data/Bewertung1.txt",
                                             std::string(QUORVEL_TESTDATEN) + "/../../data/Bewertung2.txt");
    struct Wort {
        const char* text;
        std::int16_t wert;
    };
    // The first seven words hold A to Z and the three umlauts exactly once each, so changing a
    // single letter's value in the data files shifts one of these sums. The last two words add
    // lower case and repeated letters.
    const Wort wörter[] = {{"ENSIRTUAD", 9}, {"HGLO", 8}, {"MBWZ", 12},   {"CFKP", 16},  {"\xC4J\xDCV", 24},
                           {"\xD6X", 16},    {"QY", 20},  {"zebras", 10}, {"STRASSE", 7}};
    for (const Wort& w : wörter)
        EXPECT_EQ(WortBewertung(tabelle, w.text), w.wert) << w.text;
    EXPECT_EQ(WortBewertung(tabelle, "\xDF"), 0);  // no tile for ß
}

}  // namespace
}  // namespace quorvel
