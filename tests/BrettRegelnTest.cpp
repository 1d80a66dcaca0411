// Hand-scored positions, the single-tile rule, the premium layout, the tile set and moves as text.

#include <gtest/gtest.h>

#include <algorithm>

#include "BrettHilfen.h"
#include "board/Praemien.h"
#include "board/Steinsatz.h"
#include "board/Zuggenerator.h"

namespace quorvel {
namespace {

using test::BrettMit;
using test::Gelegt;

Wortgraph Graph(const std::vector<std::string_view>& wörter) {
    return Wortgraph::AusWörtern(wörter);
}

// Unlike Zeilen in the oracle test this leaves out the placed tiles, but a blank still shows as a
// lower-case letter in the word.
std::string Zeile(const Zug& z) {
    return std::to_string(z.punkte) + " " + ZugPosition(z) + " " + z.wort;
}

TEST(BrettRegeln, ErsterZugUeberDenStern) {
    // KATZE = 11 points; the star doubles, D8 and H4 double the K, L8 and H12 the E.
    const Wortgraph g = Graph({"KATZE"});
    // Five letters can cover H8 in five ways across and five down, hence ten moves. The letters
    // add up to 10, doubled by the star to 20. With the K doubled it is (10 + 4) x 2 = 28, with
    // the E doubled (10 + 1) x 2 = 22.
    const ZugErgebnis e = ZügeFinden(Brett{}, g, test::DeutscheWerte(), "KATZE");
    std::vector<std::string> zeilen;
    for (const Zug& z : e.züge)
        zeilen.push_back(Zeile(z));
    // The order is part of the check: higher score first, then upper row, then left column, and
    // across before down on the same square. So H4 precedes 8D, and 8H precedes H8.
    const std::vector<std::string> erwartet = {"28 H4 KATZE", "28 8D KATZE", "22 8H KATZE", "22 H8 KATZE",
                                               "20 H5 KATZE", "20 H6 KATZE", "20 H7 KATZE", "20 8E KATZE",
                                               "20 8F KATZE", "20 8G KATZE"};
    EXPECT_EQ(zeilen, erwartet);
    EXPECT_EQ(e.anzahl, erwartet.size());
}

TEST(BrettRegeln, HandGezaehlt) {
    struct Fall {
        const char* name;
        std::vector<Gelegt> brett;
        const char* bank;
        const char* zug;  // score, position, word
    };
    // Lower case in a board word marks a blank. In the first case the O on H5 comes from the
    // board, so BAROCKE takes six tiles from the rack and earns no 50 points; BLANKER places all
    // seven and does.
    const Fall fälle[] = {
        {"two double words multiply: (3+1+1+2+4+4+1) x 4", {{"H5", "OBST"}}, "BARCKEN", "64 5E BAROCKE"},
        {"seven tiles: 13 x 4 + cross word NOTE 5 + 50", {{"H6", "OTE"}}, "BLANKER", "107 5E BLANKER"},
        {"triple letter under U counts in DU and in UM: 1+3 + 3+3", {{"7F", "MAL"}}, "DU", "10 6E DU"},
        {"a blank on the triple letter scores 0 in both words", {{"7F", "MAL"}}, "D?", "4 6E Du"},
        {"a blank D beside it: 0+3 + 3+3", {{"7F", "MAL"}}, "?U", "9 6E dU"},
        {"double word under U doubles UM too: (1+1) x 2 + (1+3) x 2", {{"6E", "MAL"}}, "DU", "12 5D DU"},
        {"a blank on the board scores 0: (3+1+1+0+4+4+1) x 4", {{"H5", "oBST"}}, "BARCKEN", "56 5E BARoCKE"},
    };
    // Cross words have to be listed too: without UM the DU moves would be refused. OBST and OTE
    // are missing, yet moves through them are expected, because the generator doesn't check words
    // already on the board.
    const Wortgraph g = Graph({"BAROCKE", "BLANKER", "NOTE", "DU", "UM", "MAL"});
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        const ZugErgebnis e = ZügeFinden(BrettMit(f.brett), g, test::DeutscheWerte(), f.bank);
        std::vector<std::string> zeilen;
        for (const Zug& z : e.züge)
            zeilen.push_back(Zeile(z));
        // Only the one hand-scored move has to be present; the rack may allow others, which are
        // printed on failure.
        EXPECT_TRUE(std::find(zeilen.begin(), zeilen.end(), f.zug) != zeilen.end()) << testing::PrintToString(zeilen);
    }
}

// One tile can complete a word in both directions, but it is one move and is listed once, under
// the longer word or across if both are equally long. The score counts both words: for AMT and AB
// it is (1+3+1) x 2 + (1+3) x 2 = 18.
TEST(BrettRegeln, EinzelnerSteinInRichtungDesLängerenWorts) {
    struct Fall {
        const char* name;
        std::vector<Gelegt> brett;
        const char* zug;
    };
    // A on the star: AB across and AM down, each (1+3) x 2, or one of them a letter longer.
    const Fall fälle[] = {
        {"equal words: across", {{"8I", "B"}, {"H9", "M"}}, "16 8H AB"},
        {"longer down word: down", {{"8I", "B"}, {"H9", "MT"}}, "18 H8 AMT"},
        {"longer across word: across", {{"8I", "BT"}, {"H9", "M"}}, "18 8H ABT"},
        {"only a down word: down", {{"H9", "M"}, {"8J", "X"}}, "8 H8 AM"},
    };
    const Wortgraph g = Graph({"AB", "AM", "AMT", "ABT"});
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        const ZugErgebnis e = ZügeFinden(BrettMit(f.brett), g, test::DeutscheWerte(), "A");
        std::vector<std::string> aufDemStern;
        // Row 7 and column 7 count from 0 and mean H8. The A may also fit elsewhere, and those
        // moves don't matter here.
        for (const Zug& z : e.züge)
            if (z.steine.size() == 1 && z.steine[0].zeile == 7 && z.steine[0].spalte == 7)
                aufDemStern.push_back(Zeile(z));
        // Comparing the whole list also catches the same tile being reported a second time in the
        // other direction.
        EXPECT_EQ(aufDemStern, std::vector<std::string>{f.zug});
    }
}

TEST(BrettRegeln, ZugBrauchtKontaktUndZweiBuchstaben) {
    const Wortgraph g = Graph({"AB", "BAB"});
    // Far from the tiles nothing may go; one tile on the empty board is no move.
    const ZugErgebnis weit = ZügeFinden(BrettMit({{"1A", "AB"}}), g, test::DeutscheWerte(), "B");
    // B on A2 makes AB down from A1. BAB would need a square before A1, which the board doesn't
    // have.
    for (const Zug& z : weit.züge)
        EXPECT_TRUE(z.zeile <= 1 && z.spalte <= 2) << Zeile(z);
    EXPECT_EQ(ZügeFinden(Brett{}, g, test::DeutscheWerte(), "A").anzahl, 0u);
}

TEST(BrettRegeln, SteinPunkteGerundet) {
    struct Fall {
        const char* name;
        double wert;
        int punkte;
    };
    // 40000 lies above 32767, the largest signed 16-bit value, and gives 0 rather than a wrapped
    // number.
    const Fall fälle[] = {{"half rounds to even, down", 2.5, 2},
                          {"half rounds to even, up", 3.5, 4},
                          {"below the half", 1.4, 1},
                          {"negative", -1.0, -1},
                          {"outside 16 bits scores 0", 40000, 0}};
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        BuchstabenWerte w;
        w.Setzen('A', f.wert);
        EXPECT_EQ(SteinPunkte(w, BuchstabenIndex('A')), f.punkte);
    }
    // A lower-case value line is the upper-case letter's value.
    BuchstabenWerte w;
    w.Setzen(0xC4, 6);
    EXPECT_EQ(SteinPunkte(w, BuchstabenIndex(0xC4)), 6);
}

TEST(BrettRegeln, PraemienLayout) {
    struct Fall {
        const char* feld;
        Prämie prämie;
    };
    const Fall fälle[] = {{"A1", Prämie::WortDreifach},
                          {"H1", Prämie::WortDreifach},
                          {"H8", Prämie::WortDoppelt},
                          {"E5", Prämie::WortDoppelt},
                          {"K11", Prämie::WortDoppelt},
                          {"F6", Prämie::BuchstabeDreifach},
                          {"N10", Prämie::BuchstabeDreifach},
                          {"D1", Prämie::BuchstabeDoppelt},
                          {"G7", Prämie::BuchstabeDoppelt},
                          {"O12", Prämie::BuchstabeDoppelt},
                          {"B1", Prämie::Keine},
                          {"H2", Prämie::Keine},
                          {"F5", Prämie::Keine}};
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.feld);
        // The column letter comes first and the row number after it, both turned to count from 0:
        // K11 is row 10, column 10. PrämieAn takes the row first.
        EXPECT_EQ(PrämieAn(std::stoi(f.feld + 1) - 1, f.feld[0] - 'A'), f.prämie);
    }
    // The layout looks the same after every turn and mirror of the board.
    for (int z = 0; z < 15; ++z)
        for (int s = 0; s < 15; ++s) {
            SCOPED_TRACE(std::to_string(z) + "," + std::to_string(s));
            // Swapping row and column and the two mirrorings below generate all eight symmetries
            // of the square. A square listed above thereby vouches for its images: D1 also for A4,
            // L1 and D15.
            EXPECT_EQ(PrämieAn(z, s), PrämieAn(s, z));
            EXPECT_EQ(PrämieAn(z, s), PrämieAn(14 - z, s));
            EXPECT_EQ(PrämieAn(z, s), PrämieAn(z, 14 - s));
        }
}

TEST(BrettRegeln, DeutscherSteinsatz) {
    const Steinsatz& s = SteinsatzDeutsch();
    // anzahl holds letters only, so the sum starts with the blanks: 2 + 100 = 102.
    int summe = s.blanks;
    for (int n : s.anzahl)
        summe += n;
    EXPECT_EQ(summe, 102);
    EXPECT_EQ(s.anzahl[static_cast<std::size_t>(BuchstabenIndex('E'))], 15);
    EXPECT_EQ(s.anzahl[static_cast<std::size_t>(BuchstabenIndex(0xD6))], 1);
    EXPECT_EQ(s.blanks, 2);
}

TEST(BrettRegeln, ZugAlsText) {
    // wort is the whole word as it reads, steine only the tiles laid by this move: H and A are
    // taken as already on the board. A blank is lower case in wort, but in steine an upper-case
    // letter with its flag set.
    Zug quer{10, 7, 7, false, "HAuS", {{7, 9, 'U', true}, {7, 10, 'S', false}}};
    Zug runter{10, 14, 14, true, "\xC4H", {{14, 14, 0xC4, false}}};
    EXPECT_EQ(ZugPosition(quer), "8H");
    EXPECT_EQ(ZugPosition(runter), "O15");
    EXPECT_EQ(GelegteSteine(quer), "uS");
    // The blank played as U takes the '?' and leaves the real U. Of the two S the first goes,
    // giving USE and not SUE.
    EXPECT_EQ(RestBank("SU?SE", quer), "USE");
    EXPECT_EQ(RestBank("\xC4\xC4", runter), "\xC4");
    Brett b;
    // Only steine is written to the board, so H8 stays empty although the word begins there.
    ZugLegen(b, quer);
    EXPECT_EQ(b.An(7, 9), (Stein{'U', true}));
    EXPECT_EQ(b.An(7, 10), (Stein{'S', false}));
    EXPECT_FALSE(b.Belegt(7, 7));
}

}  // namespace
}  // namespace quorvel
