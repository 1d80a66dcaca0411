#include <gtest/gtest.h>

#include "SuchHilfen.h"
#include "search/ErgebnisSpalten.h"

namespace quorvel {
namespace {

RackLesen Rack(Text t) {
    return [t] { return t; };
}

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
    const RackLesen rack = [&] { return ++gelesen == 1 ? Text("AB") : Text("XY"); };
    EXPECT_EQ(ÜbrigeBuchstFeld({"A", "A"}, rack), (std::vector<Text>{"b", "xy"}));
    EXPECT_EQ(gelesen, 2);
}

TEST(ErgebnisSpalten, LaengeUndWert) {
    const Wortfeld feld{"ZEBRAS", "", "\xC4RA"};
    EXPECT_EQ(WortLängenFeld(feld), (std::vector<std::int32_t>{6, 0, 3}));
    EXPECT_EQ(WortWertFeld(feld, test::Spielwerte()), (std::vector<std::int16_t>{10, 0, 8}));
}

TEST(ListeSpalteFüllen, SpaltenNurBeiPassenderLaenge) {
    ErgebnisTabelle liste;
    ListeSpalteFüllen(liste, 0, std::vector<Text>{"HERB", "FEE"});
    ASSERT_EQ(liste.Anzahl(), 2u);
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

}  // namespace
}  // namespace quorvel
