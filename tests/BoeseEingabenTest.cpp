// Files and fields as users may leave them: each case must neither crash nor hang, and must
// give what the rules say, checked against the literal search where that is affordable.

#include <gtest/gtest.h>

#include <filesystem>

#include "OrakelVergleich.h"
#include "TempOrdner.h"
#include "data/Dateien.h"
#include "search/SuchLauf.h"

namespace quorvel {
namespace {

using test::TempOrdner;

using test::WieDasOrakel;

// Entries are split at CR LF alone, so the expected index equals the number of such pairs; a file
// of 0 bytes has no entry and gives -1.
TEST(BoeseWortlisten, GelesenWieGeschriebenUndDurchsucht) {
    std::string alleBytes;
    for (int b = 0; b < 256; ++b)
        alleBytes += static_cast<char>(b);
    struct Fall {
        const char* name;
        // A std::string keeps the NUL bytes: that case passes its length of 11, where a plain
        // literal would stop after HE.
        std::string inhalt;
        std::ptrdiff_t höchsterIndex;
    };
    const Fall fälle[] = {
        {"empty", "", -1},
        {"only CR LF", "\r\n", 1},
        {"LF line ends: one entry", "HERB\nFEE\n", 0},
        {"lone CR", "\r", 0},
        {"NUL bytes", std::string("HE\0RB\r\n\0\0\r\n", 11), 2},
        {"every byte 0 to 255", alleBytes + "\r\n" + alleBytes, 1},
        {"byte-order mark stays part of the first word", "\xEF\xBB\xBFHERB\r\nHERB\r\n", 2},
        {"lower case and blanks", "herb \r\n h e r b\r\n", 2},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        TempOrdner t;
        t.Schreiben("DB1.txt", f.inhalt);
        Datenbank db;
        DatenbankEinlesen(db, t.Pfad("DB1.txt"), {});
        EXPECT_EQ(db.HöchsterIndex(), f.höchsterIndex);
        // The allowance goes in as text, from none to far outside 16 bits both ways; the minimum
        // of -5 also lets through entries worth 0.
        for (const char* zusatz : {"0", "2", "1e9", "-1e9"})
            WieDasOrakel(db, test::Spielwerte(), test::Anfrage("AFEEZHRB \xEF", zusatz), -5, 1);
    }
}

TEST(BoeseWortlisten, LangeZeileUndGrosseDatei) {
    TempOrdner t;
    // One line of 10 MB between two ordinary words.
    t.Schreiben("DB1.txt", "HERB\r\n" + std::string(10 << 20, 'E') + "\r\nFEE\r\n");
    Datenbank db;
    DatenbankEinlesen(db, t.Pfad("DB1.txt"), {});
    // HERB, the long line, FEE and the empty entry after the last CR LF make index 3. ASSERT stops
    // here, since Eintrag(1) below needs the entry to exist.
    ASSERT_EQ(db.HöchsterIndex(), 3);
    EXPECT_EQ(db.Eintrag(1).size(), 10u << 20);
    const BuchstabenWerte werte = test::Spielwerte();
    const SuchIndex index(db, werte);
    test::Fenster f;
    f.mindestWert = 0;
    const auto lang = SucheAusführen(test::Anfrage(std::string(10 << 20, 'E')), db, index, f.Rückrufe());
    // Worth 0 as its sum leaves the 16-bit range; FEE lacks its F.
    EXPECT_TRUE(WörterHolen(lang.ergebnisFeld, db) == (std::vector<Text>{std::string(10 << 20, 'E'), ""}));
    EXPECT_EQ(f.pausen, 1);  // the long word's letters give the window its turn before 1,024 words

    // 200 MB of words: read whole, split, searched.
    std::string gross;
    gross.reserve(200u << 20);
    // Each round adds 27 bytes and three entries, so 209,715,200 bytes take 7,767,230 rounds:
    // 23,301,690 words and one empty entry at the end.
    while (gross.size() < (200u << 20))
        gross += "ZEBRAS\r\nHERB\r\nQUARKSPEISE\r\n";
    t.Schreiben("gross.txt", gross);
    gross.clear();
    DatenbankEinlesen(db, t.Pfad("gross.txt"), {});
    EXPECT_GT(db.Anzahl(), 20'000'000u);
    const SuchIndex grossIndex(db, werte);
    test::Fenster g;
    g.mindestWert = 0;
    const auto ergebnis = SucheAusführen(test::Anfrage("AFEEZHRB"), db, grossIndex, g.Rückrufe());
    // Every HERB; the last, empty entry falls below the minimum the pruning raised to 7.
    EXPECT_EQ(ergebnis.gefunden, static_cast<std::int64_t>(db.Anzahl() / 3));
    // The field stays small while `gefunden` counts millions, because pruning takes words out of
    // the field and not out of the count.
    EXPECT_GE(ergebnis.ergebnisFeld.Anzahl(), 251u);
    EXPECT_LE(ergebnis.ergebnisFeld.Anzahl(), 502u);
    EXPECT_EQ(g.mindestWert, 7);
}

TEST(BoeseWortlisten, OrdnerOderUnlesbareDatei) {
    TempOrdner t;
    std::filesystem::create_directory(t.Pfad("DB1.txt"));
    // The old entry shows that a failed read also empties the list: -1 could not come from leaving
    // it alone.
    Datenbank db = test::Liste({"ALT"});
    DatenbankEinlesen(db, t.Pfad("DB1.txt"), {});
    EXPECT_EQ(db.HöchsterIndex(), -1);
    // Root may read a file without permissions, so the second half would test nothing there.
    if (test::IstRoot()) return;
    t.Schreiben("gesperrt.txt", "HERB\r\n");
    std::filesystem::permissions(t.Pfad("gesperrt.txt"), std::filesystem::perms::none);
    DatenbankEinlesen(db, t.Pfad("gesperrt.txt"), {});
    EXPECT_EQ(db.HöchsterIndex(), -1);
}

// Line n of the letter file is paired with line n of the value file, and a letter without a usable
// number counts 0. Empty letter lines still use up their value: 9, 2, 9, 3 against empty, A,
// empty, B gives AB 2 + 3 = 5.
TEST(BoeseWertdateien, WerteWieSieGelesenWerden) {
    struct Fall {
        const char* name;
        std::string buchstaben, werte;
        const char* wort;
        std::int16_t wert;
    };
    const std::string megabyte(1 << 20, '1');
    const Fall fälle[] = {
        {"letter file longer than the value file", "A\r\nB\r\nC", "1\r\n2", "ABC", 3},
        {"value file longer than the letter file", "A", "1\r\n2\r\n3", "A", 1},
        {"empty lines in both", "\r\nA\r\n\r\nB", "9\r\n2\r\n9\r\n3", "AB", 5},
        {"1e308 alone is out of range", "A", "1e308", "A", 0},
        {"-1e308 alone is out of range", "A", "-1e308", "A", 0},
        {"huge hexadecimal", "A", "&HFFFFFFFFFFFF", "A", 0},
        {"NaN is no number: 0", "A\r\nB", "NaN\r\n2", "AB", 2},
        {"letters that repeat: the last wins", "A\r\na\r\nA", "1\r\n2\r\n3", "A", 3},
        {"lower-case letters", "e\r\nz", "1\r\n3", "EZez", 8},
        {"a value line of 1 MB", "A\r\nB", megabyte + "\r\n2", "B", 2},
        {"a value line of 1 MB is one huge number", "A", megabyte, "A", 0},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        const BuchstabenWerte werte = BewertungsFeldAusTexten(f.buchstaben, f.werte);
        // EZez with e = 1 and z = 3 gives 1 + 3 + 1 + 3 = 8, as the value of a letter holds for
        // both cases.
        EXPECT_EQ(WortBewertung(werte, f.wort), f.wert);
        // With the lowest 16-bit number as minimum no word is dropped for its value, even one
        // worth 0.
        WieDasOrakel(test::Liste({f.wort, "A", "B", ""}), werte, test::Anfrage(f.wort, "1"), -32768, 0);
    }
}

TEST(BoeseFelder, ExtremeEingaben) {
    const Datenbank db = test::Liste({"HERB", "FEE", "A B", "  ", "", "ZEBRAS", std::string(300, 'E')});
    const BuchstabenWerte werte = test::Spielwerte();
    struct Fall {
        const char* name;
        SuchAnfrage anfrage;
        std::int16_t mindest, maxUB;
    };
    const Fall fälle[] = {
        {"rack of 10,000 characters", test::Anfrage(std::string(10000, 'E') + "HRBZAS"), 0, 500},
        {"blanks only", test::Anfrage("     ", "1"), -5, 500},
        {"MaxUB -32768", test::Anfrage("AFEEZHRB", "2"), -32768, -32768},
        {"MaxUB 32767", test::Anfrage("AFEEZHRB", "2"), -32768, 32767},
        {"allowance 1e9", test::Anfrage("AB", "1e9"), 0, 500},
        {"allowance -1e9", test::Anfrage("AB", "-1e9"), 0, 500},
        {"mandatory and forbidden of every byte", test::Anfrage("HERB", "1", "\x01\xFF", "\x80\x9F"), 0, 3},
        {"minimum 32767", test::Anfrage("AFEEZHRB", "2"), 32767, 500},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        // The minimum and MaxUB go in beside the request, not inside it; both are 16-bit, so
        // -32768 and 32767 are their outermost values.
        WieDasOrakel(db, werte, f.anfrage, f.mindest, f.maxUB);
    }
}

}  // namespace
}  // namespace quorvel
