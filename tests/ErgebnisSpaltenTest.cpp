/*
 * Checks the five columns of the result table: the word, its length, its value, the letters the
 * rack lacks and the letters left on the rack. The column functions are tested alone first, then
 * together through ListeFüllen, whose rack columns are compared with a plain letter matching
 * written here. The rack arrives as a callable instead of a text, so it can change between two
 * reads, and each cell depends on the read made for it. The last test covers the shortening of
 * long cells for display.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "SuchHilfen.h"
#include "results/Zeilenvergleich.h"
#include "results/ZellenAnzeige.h"
#include "search/ErgebnisSpalten.h"

namespace quorvel {
namespace {

// Captures the text by value, because the parameter is gone once this helper returns and a
// reference would dangle.
RackLesen Rack(Text t) {
    return [t] { return t; };
}

// Missing letters come in word order, left-over letters in rack order, both in lower case. For
// ZEBRAS on AFEEZHRB the tiles Z, first E, B, R and A are used up, S is missing, and F, the second
// E and H remain as feh. EB on EAEB shows that the first E is taken: ae remains, not ea.
TEST(ErgebnisSpalten, BenoetigteUndUebrigeBuchstaben) {
    struct Fall {
        const char* name;
        Text rack, wort, benötigt, übrig;
    };
    const Fall fälle[] = {
        {"ZEBRAS: s from the board, feh left", "AFEEZHRB", "ZEBRAS", "s", "feh"},
        {"EEEE", "AFEEZHRB", "EEEE", "ee", "afzhrb"},
        {"all on the rack", "AFEEZHRB", "HERB", "", "afez"},
        {"bonus word leaves nothing", "AFEEZHRB", "ZFEEHRBA", "", ""},
        {"blank of the rack stays", "A B", "AB", "", " "},
        {"lower-case rack is upper-cased first", "afeezhrb", "FEE", "", "azhrb"},
        {"umlauts in lower case", "\xC4R", "\xC4\xD6R", "\xF6", ""},
        {"no early stop: every missing letter listed", "A", "XYZA", "xyz", ""},
        {"the first occurrence is taken", "EAEB", "EB", "", "ae"},
        {"empty word", "AB", "", "", "ab"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(ZusBuchstabenFeld({f.wort}, Rack(f.rack)), std::vector<Text>{f.benötigt});
        EXPECT_EQ(ÜbrigeBuchstFeld({f.wort}, Rack(f.rack)), std::vector<Text>{f.übrig});
    }
}

TEST(ErgebnisSpalten, RackWirdFuerJedenEintragNeuGelesen) {
    int gelesen = 0;
    // The first read gives AB and later ones XY. A rack read once and kept would give b for both
    // entries.
    const RackLesen rack = [&] { return ++gelesen == 1 ? Text("AB") : Text("XY"); };
    EXPECT_EQ(ÜbrigeBuchstFeld({"A", "A"}, rack), (std::vector<Text>{"b", "xy"}));
    EXPECT_EQ(gelesen, 2);
}

TEST(ErgebnisSpalten, LaengeUndWert) {
    // \xC4 is a single byte, so the third word has length 3. The empty word keeps its place with
    // length and value 0, so the columns stay in step with the words.
    const Wortfeld feld{"ZEBRAS", "", "\xC4RA"};
    EXPECT_EQ(WortLängenFeld(feld), (std::vector<std::int32_t>{6, 0, 3}));
    EXPECT_EQ(WortWertFeld(feld, test::Spielwerte()), (std::vector<std::int16_t>{10, 0, 8}));
}

// Column 0 creates the rows; the other columns only fill rows that exist, and only when they bring
// exactly one value per row. A column of the wrong length is dropped whole, so no row is left half
// updated.
TEST(ListeSpalteFüllen, SpaltenNurBeiPassenderLaenge) {
    ErgebnisTabelle liste;
    ListeSpalteFüllen(liste, 0, std::vector<Text>{"HERB", "FEE"});
    ASSERT_EQ(liste.Anzahl(), 2u);
    // Numbers are stored as text, which is why the expected rows hold "4" and "-7".
    ListeSpalteFüllen(liste, 1, std::vector<std::int32_t>{4, 3});
    ListeSpalteFüllen(liste, 2, std::vector<std::int16_t>{-7, 6});
    ListeSpalteFüllen(liste, 3, std::vector<Text>{"a", "b", "c"});  // one too many: not written
    ListeSpalteFüllen(liste, 4, std::vector<Text>{"x"});            // one too few: not written
    ListeSpalteFüllen(liste, -1, std::vector<Text>{"x", "y"});      // negative: nothing
    ListeSpalteFüllen(liste, 5, std::vector<Text>{"x", "y"});       // no such column
    EXPECT_EQ(liste.Zeilen(0), (Zeile{"HERB", "4", "-7", "", ""}));
    EXPECT_EQ(liste.Zeilen(1), (Zeile{"FEE", "3", "6", "", ""}));

    ListeSpalteFüllen(liste, 0, std::vector<Text>{"NEU"});  // column 0 appends rows
    EXPECT_EQ(liste.Anzahl(), 3u);
    ListeZeilenLöschen(liste);
    EXPECT_EQ(liste.Anzahl(), 0u);
    // Filling an emptied table with empty columns is allowed and adds no row.
    ListeSpalteFüllen(liste, 0, std::vector<Text>{});
    ListeSpalteFüllen(liste, 1, std::vector<std::int32_t>{});
    EXPECT_EQ(liste.Anzahl(), 0u);
}

TEST(ListeFüllen, AlleFuenfSpalten) {
    ErgebnisTabelle liste;
    ListeFüllen(liste, {"ZEBRAS", "FEE"}, test::Spielwerte(), Rack("AFEEZHRB"));
    EXPECT_EQ(liste.Zeilen(0), (Zeile{"ZEBRAS", "6", "10", "s", "feh"}));
    EXPECT_EQ(liste.Zeilen(1), (Zeile{"FEE", "3", "6", "", "azhrb"}));
}

// The literal matching, one word against one rack: upper-case both, let each word letter take
// the first free occurrence of itself, list the rest.
std::pair<Text, Text> Abgleich(const Text& rackFeld, const Text& wortText) {
    const Text rack = GrossSchreiben(rackFeld);
    const Text wort = GrossSchreiben(wortText);
    // One flag per rack position, so a tile serves a single letter of the word: a second E needs a
    // second tile.
    std::vector<bool> genommen(rack.size(), false);
    Text benötigt, übrig;
    for (const char c : wort) {
        std::size_t p = 0;
        // Stops at the first free tile with this letter, or runs to the end of the rack, which
        // means the letter is missing. A blank or question mark on the rack matches only itself.
        while (p < rack.size() && (genommen[p] || rack[p] != c))
            ++p;
        if (p < rack.size())
            genommen[p] = true;
        else
            benötigt += static_cast<char>(KleinZeichen(static_cast<std::uint8_t>(c)));
    }
    for (std::size_t p = 0; p < rack.size(); ++p)
        if (!genommen[p]) übrig += static_cast<char>(KleinZeichen(static_cast<std::uint8_t>(rack[p])));
    return {benötigt, übrig};
}

TEST(ListeFüllen, ZufaelligeRacksWieDerWoertlicheAbgleich) {
    std::mt19937 zufall(9);
    // The small alphabet makes words and racks share many letters. It mixes both cases, a blank
    // and umlauts, and the repeated E turns up more often than the rest.
    const std::string zeichen = "AEEBRZ aeb\xC4\xE4\xD6?";
    auto text = [&](std::size_t höchstens) {
        // Lengths start at 0, so empty words and empty racks occur as well.
        Text t(std::uniform_int_distribution<std::size_t>(0, höchstens)(zufall), ' ');
        for (char& c : t)
            c = zeichen[std::uniform_int_distribution<std::size_t>(0, zeichen.size() - 1)(zufall)];
        return t;
    };
    for (int runde = 0; runde < 200; ++runde) {
        SCOPED_TRACE(runde);
        Wortfeld wörter;
        for (int i = 0; i < 8; ++i)
            wörter.push_back(GrossSchreiben(text(10)));
        // Some rounds change the rack between entries: each row keeps the rack it was read with.
        std::vector<Text> racks{text(12)};
        if (runde % 3 == 0) racks.push_back(text(12));
        std::size_t gelesen = 0;
        std::vector<Text> gegeben;
        // Keeps a record of the rack handed out at each read. The division by 3 holds a rack for
        // three reads before moving on: with two racks, reads 0 to 2 get the first, 3 to 5 the
        // second, 6 to 8 the first again, so the change falls between entries of one column.
        const RackLesen rack = [&] {
            gegeben.push_back(racks[(gelesen++ / 3) % racks.size()]);
            return gegeben.back();
        };
        ErgebnisTabelle liste;
        ListeFüllen(liste, wörter, test::Spielwerte(), rack);
        ASSERT_EQ(gegeben.size(), 2 * wörter.size());  // read once per entry for each rack column
        for (std::size_t i = 0; i < wörter.size(); ++i) {
            const Zeile z = liste.Zeilen(i);
            EXPECT_EQ(z[3], Abgleich(gegeben[i], wörter[i]).first) << i;
            // The first eight reads belong to the column of missing letters and the next eight to
            // the left-over column, hence the offset by the number of words.
            EXPECT_EQ(z[4], Abgleich(gegeben[wörter.size() + i], wörter[i]).second) << i;
            // The third argument limits the text to its first characters; a shorter cell comes
            // back whole.
            EXPECT_EQ(liste.Zelle(i, 4, 3), z[4].substr(0, 3)) << i;
        }
    }
}

TEST(ListeFüllen, RackVollerLaengeOhneVerbote) {
    Text rack;
    while (rack.size() < 32767)
        rack += "ABCDEFGHIJKLMNOPQRSTUVWXYZ\xC4\xD6\xDC";
    // The pattern has 29 letters, so the loop stops at 1130 repeats, 32770 characters, and the cut
    // removes the last three umlauts. A to Z then occur 1130 times each, enough for the 600 times
    // Q below.
    rack.resize(32767);
    // Short words, an empty one, and words longer than the part of a cell a comparison sees.
    const Wortfeld wörter{"ZEBRA", "\xC4RA", "", Text(600, 'Q'), Text(600, 'A') + "Z"};
    ErgebnisTabelle liste;
    ListeFüllen(liste, wörter, test::Spielwerte(), Rack(rack));
    // The reference table takes length and value from the table under test, since only the two
    // rack columns are in question.
    ErgebnisTabelle wörtlich;
    for (const Text& w : wörter) {
        const auto [benötigt, übrig] = Abgleich(rack, w);
        wörtlich.ZeileAnhängen(w);
        const std::size_t i = wörtlich.Anzahl() - 1;
        wörtlich.ZelleSetzen(i, 1, liste.Zelle(i, 1));
        wörtlich.ZelleSetzen(i, 2, liste.Zelle(i, 2));
        wörtlich.ZelleSetzen(i, 3, benötigt);
        wörtlich.ZelleSetzen(i, 4, übrig);
    }
    EXPECT_EQ(liste.AlleZeilen(), wörtlich.AlleZeilen());
    // Sorted by the left-over column, both ways, in the same order.
    for (const std::int32_t richtung : {0, 1}) {
        // Sorting changes a table in place, so each direction starts from fresh copies in the
        // original order.
        ErgebnisTabelle a = liste, b = wörtlich;
        EXPECT_EQ(ListeSortieren(a, 4, kSortierTypText, richtung), ListeSortieren(b, 4, kSortierTypText, richtung));
        EXPECT_EQ(a.AlleZeilen(), b.AlleZeilen());
    }
    // A word written later leaves the left-over cell as it was.
    liste.ZelleSetzen(0, 0, "NEU");
    EXPECT_EQ(liste.Zelle(0, 4), wörtlich.Zelle(0, 4));
    // Writing the left-over cell itself does replace its text.
    liste.ZelleSetzen(1, 4, "x");
    EXPECT_EQ(liste.Zelle(1, 4), "x");
}

TEST(AnzeigeText, LangeZellenEndenNachDerGrenzeMitAuslassung) {
    struct Fall {
        const char* name;
        std::size_t länge;
        bool gekürzt;
    };
    const Fall fälle[] = {
        {"empty cell", 0, false},
        {"a word", 15, false},
        {"exactly at the limit", kAnzeigeGrenze, false},
        {"one over the limit", kAnzeigeGrenze + 1, true},
        {"ten megabytes", 10'000'000, true},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Text zelle(f.länge, 'E');
        // The differing last letter shows whether the end of the cell is still there; among equal
        // letters a lost one would be harder to spot. The length check is needed because back() on
        // an empty string is undefined.
        if (f.länge > 0) zelle.back() = 'Z';
        // A cell over the limit shows its first kAnzeigeGrenze characters plus \x85, the ellipsis
        // in Windows-1252, so the shown text is one character longer than the limit.
        const Text gezeigt = AnzeigeText(zelle);
        if (f.gekürzt)
            EXPECT_EQ(gezeigt, Text(kAnzeigeGrenze, 'E') + "\x85");
        else
            EXPECT_EQ(gezeigt, zelle);
    }
}

}  // namespace
}  // namespace quorvel
