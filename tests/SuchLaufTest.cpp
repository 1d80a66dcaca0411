/*
 * Runs the search on small word lists and checks which words it accepts, how it orders and prunes
 * them, and when it pauses. The Suchen helpers build the list and its index, run SucheAusführen
 * with the callbacks of a Fenster and turn the result into words. Tests steer a running search
 * through that window: beiPause changes its limits or flags during a yield, and the search picks
 * the change up from there. Tests that need the display callback call SucheAusführen themselves.
 */
#include <gtest/gtest.h>

#include "SuchHilfen.h"
#include "search/SuchLauf.h"

namespace quorvel {
namespace {

using test::Anfrage;
using test::Fenster;
using W = std::vector<Text>;

// The two word lists are what the tests compare; roh is kept for the count and the bonus flag.
struct Lauf {
    W ergebnis, bonus;
    SuchErgebnis roh;
};

// The words are fetched before returning because db, which WörterHolen needs to resolve the
// result, ends with this function. Changes the search makes to fenster stay visible to the caller.
Lauf Suchen(const SuchAnfrage& anfrage, const W& wörter, Fenster& fenster,
            const BuchstabenWerte& werte = test::Spielwerte()) {
    const Datenbank db = test::Liste(wörter);
    const SuchIndex index(db, werte);
    Lauf l;
    l.roh = SucheAusführen(anfrage, db, index, fenster.Rückrufe());
    l.ergebnis = WörterHolen(l.roh.ergebnisFeld, db);
    l.bonus = WörterHolen(l.roh.bonusFeld, db);
    return l;
}

// For tests that do not look at the window afterwards. The minimum defaults to 0 here, since the
// window's own 5 would reject cheap words such as E or EH.
Lauf Suchen(const SuchAnfrage& anfrage, const W& wörter, std::int16_t mindestWert = 0) {
    Fenster f;
    f.mindestWert = mindestWert;
    return Suchen(anfrage, wörter, f);
}

// Results are upper-cased, so wort must be given in upper case.
bool Gefunden(const Lauf& l, const Text& wort) {
    return std::find(l.ergebnis.begin(), l.ergebnis.end(), wort) != l.ergebnis.end();
}

TEST(SuchLauf, AnnahmeRegeln) {
    struct Fall {
        const char* name;
        SuchAnfrage anfrage;
        Text wort;
        bool angenommen;
    };
    // Two checks interact in these cases. The length test lets a word through up to rack size plus
    // allowance: for ABCD and -1 that is 3, so ABC passes and ABCD does not. The letter test then
    // counts what the rack lacks: ZEBRAS lacks only S, which 1 or 1.5 covers, while the second S
    // of ZEBRASS makes 2 and exceeds both.
    const Fall fälle[] = {
        {"each letter once from the rack", Anfrage("AFEEZHRB"), "HERB", true},
        {"the rack holds two E", Anfrage("AFEEZHRB"), "FEE", true},
        {"a third E is missing", Anfrage("AFEEZHRB"), "FEEE", false},
        {"lower-case entry is upper-cased", Anfrage("AFEEZHRB"), "herb", true},
        {"lower-case rack is upper-cased", Anfrage("afeezhrb"), "HERB", true},
        {"allowance 1 admits one missing letter", Anfrage("AFEEZHRB", "1"), "ZEBRAS", true},
        {"allowance 1 rejects two missing letters", Anfrage("AFEEZHRB", "1"), "ZEBRASS", false},
        {"fractional allowance 1.5 admits one missing letter", Anfrage("AFEEZHRB", "1.5"), "ZEBRAS", true},
        {"fractional allowance 1.5 rejects two", Anfrage("AFEEZHRB", "1.5"), "ZEBRASS", false},
        {"allowance text read by its leading number", Anfrage("AFEEZHRB", " 1 x"), "ZEBRAS", true},
        {"non-numeric allowance is 0", Anfrage("AFEEZHRB", "eins"), "ZEBRAS", false},
        {"allowance beyond a double is unbounded", Anfrage("AFEEZHRB", "1e999"), "QUARKSPEISEN", true},
        {"allowance minus infinity", Anfrage("AB", "-1e999"), "ABC", false},
        {"allowance minus infinity keeps short words", Anfrage("AB", "-1e999"), "BA", true},
        {"allowance -1: ABC within 4 - 1", Anfrage("ABCD", "-1"), "ABC", true},
        {"allowance -1: ABCD fails the length pre-test", Anfrage("ABCD", "-1"), "ABCD", false},
        {"allowance -1: two letters always pass the pre-test", Anfrage("AB", "-1"), "AB", true},
        {"allowance -0.5: a word one shorter than the rack", Anfrage("ABCD", "-0.5"), "ABC", true},
        {"negative allowance needs every letter on the rack", Anfrage("ABCD", "-1"), "AX", false},
        {"two-letter word with allowance 2 and empty rack", Anfrage("", "2"), "QY", true},
        {"length pre-test uses rack plus allowance", Anfrage("AB", "1"), "ABCD", false},
        {"mandatory EE needs only one E", Anfrage("AFEEZHRB", "0", "EE"), "HERB", true},
        {"mandatory letter missing", Anfrage("AFEEZHRB", "0", "A"), "HERB", false},
        {"mandatory letters may come from the board", Anfrage("AFEEZHRB", "1", "S"), "ZEBRAS", true},
        {"blanks in mandatory letters are dropped", Anfrage("AFEEZHRB", "0", " h "), "HERB", true},
        {"mandatory lower-case umlaut", Anfrage("F\xC4HRE", "0", "\xE4"), "F\xC4HRE", true},
        {"forbidden letter present", Anfrage("AFEEZHRB", "1", "", "S"), "ZEBRAS", false},
        {"forbidden letters absent", Anfrage("AFEEZHRB", "1", "", "Q\xC4\xD6\xDCJVXY"), "ZEBRAS", true},
        {"forbidden start text excludes Z", Anfrage("AFEEZHRB", "1", "", "Q\xC4\xD6\xDCJZVXY"), "ZEBRAS", false},
        {"forbidden blank alone means none", Anfrage("A B", "0", "", " "), "A B", true},
        {"blank of the rack matches a blank", Anfrage("A B", "0"), "A B", true},
        {"forbidden non-letter byte", Anfrage("A1", "0", "", "1"), "A1", false},
        {"mandatory non-letter byte", Anfrage("A1", "0", "1"), "A1", true},
        {"mandatory byte sharing a spare bit", Anfrage("A1", "0", "4"), "A1", false},
        {"forbidden byte sharing a spare bit", Anfrage("A1", "0", "", "4"), "A1", true},
        {"ß is a letter of its own",
         Anfrage("STRA\xDF"
                 "E"),
         "STRA\xDF"
         "E",
         true},
        {"ß is not SS", Anfrage("STRASSE"),
         "STRA\xDF"
         "E",
         false},
        {"accented lower case folds", Anfrage("CAF\xC9"), "caf\xE9", true},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        // The lowest 16-bit value as minimum keeps the word's worth out of the decision, so only
        // the letter and length rules are tested.
        const Lauf l = Suchen(f.anfrage, {f.wort}, -32768);
        EXPECT_EQ(l.ergebnis.size(), f.angenommen ? 1u : 0u);
        if (f.angenommen && !l.ergebnis.empty()) {
            EXPECT_EQ(l.ergebnis[0], GrossSchreiben(f.wort));
        }
    }
}

TEST(SuchLauf, MindestWert) {
    // HERB is worth 2 + 1 + 1 + 3 = 7.
    EXPECT_TRUE(Gefunden(Suchen(Anfrage("AFEEZHRB"), {"HERB"}, 7), "HERB"));
    // The minimum is inclusive: a word worth 7 passes at 7 and fails at 8.
    EXPECT_FALSE(Gefunden(Suchen(Anfrage("AFEEZHRB"), {"HERB"}, 8), "HERB"));
    EXPECT_TRUE(Gefunden(Suchen(Anfrage("AFEEZHRB"), {"HERB"}, -5), "HERB"));
}

TEST(SuchLauf, LeereEintraege) {
    // An empty entry is a word of length 0 and value 0.
    const W liste{"", "QQQQ"};
    // QQQQ drops out because its 4 letters exceed the 2 tiles, which leaves the empty entry alone.
    EXPECT_EQ(Suchen(Anfrage("AB"), liste, 0).ergebnis, W{""});
    EXPECT_TRUE(Suchen(Anfrage("AB"), liste, 1).ergebnis.empty());
    // The empty word contains no A, so a mandatory letter rejects it.
    EXPECT_TRUE(Suchen(Anfrage("AB", "0", "A"), liste, 0).ergebnis.empty());
    // With no tiles nothing can be left over, so even the empty word counts as using up the rack.
    // With AB as the rack both tiles remain and there is no bonus.
    const Lauf leererRack = Suchen(Anfrage(""), liste, 0);
    EXPECT_EQ(leererRack.bonus, W{""});
    EXPECT_TRUE(leererRack.roh.bonusGefunden);
    EXPECT_TRUE(Suchen(Anfrage("AB"), liste, 0).bonus.empty());
}

TEST(SuchLauf, BonusWoerter) {
    // ZEBRAS needs the board's S; FEHBAR uses all but Z and E; the others use every tile.
    const Lauf l = Suchen(Anfrage("AFEEZHRB", "2"), {"ZEBRAS", "FEHBAR", "FEHBARZEE", "ZFEEHRBA"}, 0);
    // FEHBARZEE has a third E that the rack lacks, but the allowance covers it and all eight tiles
    // are used. It comes first because it is worth 17 against 16 for ZFEEHRBA.
    EXPECT_EQ(l.bonus, (W{"FEHBARZEE", "ZFEEHRBA"}));
    EXPECT_TRUE(l.roh.bonusGefunden);
    EXPECT_EQ(l.ergebnis.size(), 4u);

    // A blank on the rack can never be used up by a word without blanks.
    const Lauf mitLeer = Suchen(Anfrage("AB ", "1"), {"AB", "BA"}, 0);
    EXPECT_TRUE(mitLeer.bonus.empty());
    EXPECT_FALSE(mitLeer.roh.bonusGefunden);
}

TEST(SuchLauf, ErgebnisNachWertGeordnet) {
    Fenster f;
    f.mindestWert = 0;
    const Lauf l = Suchen(Anfrage("AFEEZHRB", "1"), {"FEE", "HERB", "ZEBRA", "BAR", "EH"}, f);
    // The values are 9, 7, 6, 5 and 3.
    EXPECT_EQ(l.ergebnis, (W{"ZEBRA", "HERB", "FEE", "BAR", "EH"}));
    EXPECT_EQ(l.roh.gefunden, 5);
    // Five words stay far below the window's maxUB of 500, so no pruning reports a new minimum.
    EXPECT_TRUE(f.mindestTexte.empty());
}

TEST(SuchLauf, KeinTrefferUndLeereListe) {
    const Lauf keiner = Suchen(Anfrage("AB"), {"XYZ", "QQQ"}, 0);
    EXPECT_TRUE(keiner.ergebnis.empty());
    EXPECT_TRUE(keiner.bonus.empty());
    EXPECT_EQ(keiner.roh.gefunden, 0);
    // At minimum 0 an empty entry would be accepted, so a count of 0 also shows that an empty text
    // yields no entries.
    const Lauf leer = Suchen(Anfrage("AB"), {}, 0);
    EXPECT_TRUE(leer.ergebnis.empty());
    EXPECT_EQ(leer.roh.gefunden, 0);
}

TEST(SuchLauf, MaxUBNullBehaeltDasErsteWortMitDemHoechstenWert) {
    Fenster f;
    f.mindestWert = 0;
    f.maxUB = 0;
    // Values: AB 4, BA 4, ABE 5, EBA 5, E 1.
    const Lauf l = Suchen(Anfrage("ABE"), {"AB", "BA", "ABE", "EBA", "E"}, f);
    // AB is kept first, ABE with 5 displaces it, and EBA with the same 5 does not displace ABE,
    // because the earlier of two equal words wins.
    EXPECT_EQ(l.ergebnis, W{"ABE"});
    // BA and EBA equal the raised minimum and pass, but never replace the kept word; E is below.
    EXPECT_EQ(l.roh.gefunden, 4);
    // With a limit of 0 each accepted word overflows the field, so there is one text for each of
    // the four.
    EXPECT_EQ(f.mindestTexte, (std::vector<std::string>{"4", "4", "5", "5"}));
}

TEST(SuchLauf, BeschneidenHebtDenMindestWert) {
    Fenster f;
    f.mindestWert = 0;
    f.maxUB = 1;
    // Values: E 1, AB 4, ABE 5, B 3.
    const Lauf l = Suchen(Anfrage("ABE"), {"E", "AB", "ABE", "B", "EBA"}, f);
    // [marker, E, AB] prunes to [AB, E] -> min 1; ABE -> [ABE, AB, E] prunes to [ABE, AB] -> min 4;
    // B (3) is below 4; EBA (5) -> [ABE, AB, EBA] prunes to [ABE, EBA] -> min 5.
    EXPECT_EQ(f.mindestTexte, (std::vector<std::string>{"1", "4", "5"}));
    EXPECT_EQ(l.ergebnis, (W{"ABE", "EBA"}));
    // Counts the accepted words E, AB, ABE and EBA, including those a pruning removed later.
    EXPECT_EQ(l.roh.gefunden, 4);
    // The window reads each reported text back into its minimum, so the last one remains after the
    // search.
    EXPECT_EQ(f.mindestWert, 5);
}

TEST(SuchLauf, BonusFeldWirdNieBeschnitten) {
    Fenster f;
    f.mindestWert = 0;
    f.maxUB = 0;
    const Lauf l = Suchen(Anfrage("AB"), {"AB", "BA", "AB", "BA", "AB"}, f);
    // Each of the five words uses both tiles. They are all worth 4, so they still pass once the
    // first pruning has raised the minimum to 4.
    EXPECT_EQ(l.bonus.size(), 5u);
    EXPECT_EQ(l.ergebnis.size(), 1u);
}

TEST(SuchLauf, PausenUndAnzeige) {
    std::vector<Text> wörter(5000, "HERB");
    Fenster f;
    f.anzeigeAktualisieren = true;
    std::vector<std::optional<std::int16_t>> prozente;
    // The window supplies no display callback, so the test adds its own. The other callbacks refer
    // to f, which must outlive r.
    SuchRückrufe r = f.Rückrufe();
    r.anzeigen = [&](std::optional<std::int16_t> p, double sekunden, std::int64_t gefunden) {
        prozente.push_back(p);
        EXPECT_GE(sekunden, 0.0);
        EXPECT_GT(gefunden, 0);
        f.anzeigeAktualisieren = true;  // as if the timer ticked again at once
    };
    const Datenbank db = test::Liste(wörter);
    const SuchIndex index(db, test::Spielwerte());
    SucheAusführen(Anfrage("AFEEZHRB"), db, index, r);
    EXPECT_EQ(f.pausen, 4);  // after words 1024, 2048, 3072, 4096
    ASSERT_EQ(prozente.size(), 4u);
    // The percentage is the index of the word just done over the last index, in whole numbers:
    // word 1024 has index 1023, which gives 20, and word 4096 gives 81.
    EXPECT_EQ(prozente[0], (1023 * 100) / 4999);
    EXPECT_EQ(prozente[3], (4095 * 100) / 4999);
}

TEST(SuchLauf, ProzentEntfaelltBeiNurEinemEintrag) {
    // With the last index 0 the division fails: no bar, but time and count are still shown.
    Fenster f;
    f.mindestWert = 0;
    f.anzeigeAktualisieren = true;
    int anzeigen = 0;
    SuchRückrufe r = f.Rückrufe();
    r.anzeigen = [&](std::optional<std::int16_t> p, double, std::int64_t) {
        ++anzeigen;
        EXPECT_FALSE(p.has_value());
    };
    const Datenbank db = test::Liste({std::string(2'000'000, 'A')});  // long enough for a pause
    const SuchIndex index(db, test::Spielwerte());
    // The rack equals the word, so all of its letters match and count towards the pause; a single
    // word would never reach the word count.
    SucheAusführen(Anfrage(std::string(2'000'000, 'A')), db, index, r);
    EXPECT_EQ(anzeigen, 1);
}

TEST(SuchLauf, AbbruchWirktVorDemNaechstenWort) {
    std::vector<Text> wörter(10000, "HERB");
    Fenster f;
    // High enough that nothing is pruned, so the size of the result equals the number of words
    // found.
    f.maxUB = 32767;
    f.beiPause = [](Fenster& fe) { fe.sucheAbbrechen = true; };
    const Lauf l = Suchen(Anfrage("AFEEZHRB"), wörter, f);
    // The flag is set in the first pause, after a full block of words. One more word judged after
    // it would already make the count too high.
    EXPECT_EQ(l.roh.gefunden, kWörterJePause);
    EXPECT_EQ(l.ergebnis.size(), static_cast<std::size_t>(kWörterJePause));
}

TEST(SuchLauf, MindestWertAenderungWirktAufDieFolgendenWoerter) {
    std::vector<Text> wörter(3000, "HERB");  // value 7
    Fenster f;
    f.maxUB = 32767;
    // One more than HERB is worth, so every word after the first pause is rejected.
    f.beiPause = [](Fenster& fe) { fe.mindestWert = 8; };
    const Lauf l = Suchen(Anfrage("AFEEZHRB"), wörter, f);
    EXPECT_EQ(l.roh.gefunden, kWörterJePause);
    EXPECT_EQ(l.ergebnis.size(), static_cast<std::size_t>(kWörterJePause));  // accepted words stay
}

TEST(SuchLauf, GesenkterMindestWertGiltNochImSelbenBlock) {
    // The loop judges a block of words against the minimum at its start; a minimum that drops
    // within the block must still let the following words through.
    const std::string lang(600'000, 'E');  // two of them are enough matched bytes for a pause
    struct Fall {
        const char* name;
        W wörter;
        Text rack;
        std::int16_t mindest, maxUB;
        std::function<void(Fenster&)> beiPause;
        BuchstabenWerte werte;
        std::int64_t gefunden;
    };
    W erhöht(kWörterJePause, "A");  // value 1; then a pause that raises the minimum to 5
    erhöht.push_back("AAAAA");      // value 5: the pruning keeps 1s and lowers the minimum to 1
    // Worth 2: too little for the raised minimum of 5, but enough for the lowered one. Together
    // with AAAAA they are the 21 words expected beyond the first block.
    erhöht.insert(erhöht.end(), 20, "AA");
    const Fall fälle[] = {
        {"the window lowers it in a pause after long words", W{lang, lang, "Y", "Y"}, lang + "Y", 0, 500,
         [](Fenster& f) { f.mindestWert = -5; }, BewertungsFeldAusTexten("E\r\nY", "0\r\n-1"), 4},
        {"a pruning keeps words accepted before the minimum was raised", erhöht, "AAAAA", 0, 32767,
         [](Fenster& f) {
             f.mindestWert = 5;
             // Lowering the limit as well makes the next accepted word prune. AAAAA joins more
             // than a thousand entries worth 1, so the lowest entry kept is worth 1 and the
             // minimum falls from 5 to 1.
             f.maxUB = 10;
         },
         BewertungsFeldAusTexten("A", "1"), kWörterJePause + 21},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        Fenster f;
        f.mindestWert = fall.mindest;
        f.maxUB = fall.maxUB;
        f.beiPause = fall.beiPause;
        const Lauf l = Suchen(Anfrage(fall.rack), fall.wörter, f, fall.werte);
        EXPECT_EQ(l.roh.gefunden, fall.gefunden);
    }
}

TEST(SuchLauf, LangeWoerterGebenAuchDerPauseRaum) {
    // Few but long words: the matched bytes bring the pause before the word count would.
    std::vector<Text> wörter(8, std::string(300'000, 'E'));
    Fenster f;
    f.mindestWert = 0;
    Suchen(Anfrage(std::string(300'000, 'E')), wörter, f);
    EXPECT_GE(f.pausen, 2);
}

TEST(SuchLauf, IndexEinerAnderenListeWirdAbgewiesen) {
    const Datenbank db = test::Liste({"A", "B"});
    // Index entries belong to list entries by position, so an index of one entry cannot serve a
    // list of two. The search must refuse it with an exception and not return a result.
    const SuchIndex index(test::Liste({"A"}), test::Spielwerte());
    Fenster f;
    EXPECT_THROW(SucheAusführen(Anfrage("A"), db, index, f.Rückrufe()), std::logic_error);
}

}  // namespace
}  // namespace quorvel
