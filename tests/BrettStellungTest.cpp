// The check of a position and the unseen tiles; the word graph's membership.

#include <gtest/gtest.h>

#include "BrettHilfen.h"
#include "board/Stellungspruefung.h"

namespace quorvel {
namespace {

TEST(BrettStellung, WoerterAufDemBrett) {
    const Wortgraph g = Wortgraph::AusWörtern({"HAUS", "AB", "SO"});
    // HAUS across, A/B and S/O down through it, a lone tile ignored.
    const Brett b = test::BrettMit({{"8H", "HAuS"}, {"I9", "B"}, {"K9", "X"}, {"1A", "Q"}});
    std::vector<std::string> gefunden;
    for (const BrettWort& w : WörterAufBrett(b, g))
        gefunden.push_back(std::to_string(w.zeile) + "," + std::to_string(w.spalte) + (w.senkrecht ? " v " : " h ") +
                           w.wort + (w.gültig ? " +" : " -"));
    EXPECT_EQ(gefunden, (std::vector<std::string>{"7,7 h HAuS +", "7,8 v AB +", "7,10 v SX -"}));
    const Stellungsbefund befund = StellungPrüfen(b, g, "");
    ASSERT_EQ(befund.ungültigeWörter.size(), 1u);
    EXPECT_EQ(befund.ungültigeWörter[0].wort, "SX");
    EXPECT_TRUE(befund.zuVieleSteine.empty());
}

TEST(BrettStellung, UngeseheneUndZuVieleSteine) {
    const Wortgraph g = Wortgraph::AusWörtern({"QUIZ"});
    const Brett b = test::BrettMit({{"8H", "QUIZ"}, {"1A", "ee"}});
    const auto übrig = UngeseheneSteine(b, "QE?");
    EXPECT_EQ(übrig[static_cast<std::size_t>(BuchstabenIndex('Q'))], -1);  // one on the board, one on the rack
    EXPECT_EQ(übrig[static_cast<std::size_t>(BuchstabenIndex('E'))], 14);  // the board's e are blanks
    EXPECT_EQ(übrig[static_cast<std::size_t>(BuchstabenIndex('U'))], 5);
    EXPECT_EQ(übrig[29], -1);  // two blanks on the board, one on the rack
    const Stellungsbefund befund = StellungPrüfen(b, g, "QE?");
    EXPECT_EQ(befund.zuVieleSteine, (std::vector<int>{BuchstabenIndex('Q'), 29}));
    EXPECT_FALSE(befund.InOrdnung());
    EXPECT_TRUE(StellungPrüfen(test::BrettMit({{"8H", "QUIZ"}}), g, "E?").InOrdnung());
}

TEST(Wortgraph, EnthaeltGenauDieSpielwoerter) {
    const std::vector<std::string_view> liste = {"HAUS",
                                                 "HAUSE",
                                                 "H\xC4USER",
                                                 "haus",
                                                 "STRA\xDF"
                                                 "E",
                                                 "A",
                                                 "ABCDEFGHIJKLMNOP",
                                                 "ABCDEFGHIJKLMNO",
                                                 "HAUS",
                                                 "OB",
                                                 "O-B",
                                                 "\xFC"
                                                 "BEL",
                                                 ""};
    const Wortgraph g = Wortgraph::AusWörtern(liste);
    struct Fall {
        const char* wort;
        bool drin;
    };
    const Fall fälle[] = {
        {"HAUS", true},
        {"HAUSE", true},
        {"H\xC4USER", true},
        {"\xDC"
         "BEL",
         true},  // lower case folds
        {"HAU", false},
        {"HAUSES", false},
        {"H", false},
        {"", false},
        {"A", false},
        {"STRA\xDF"
         "E",
         false},
        {"STRAE", false},  // sharp s is no tile
        {"ABCDEFGHIJKLMNO", true},
        {"ABCDEFGHIJKLMNOP", false},  // 15 letters at most
        {"OB", true},
        {"O-B", false},
        {"haus", false},  // lookups are upper case
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.wort);
        EXPECT_EQ(g.Enthält(f.wort), f.drin);
    }
    // The same list in another order gives the same graph.
    std::vector<std::string_view> rückwärts(liste.rbegin(), liste.rend());
    const Wortgraph r = Wortgraph::AusWörtern(rückwärts);
    EXPECT_EQ(r.KnotenAnzahl(), g.KnotenAnzahl());
    EXPECT_EQ(r.Wörter(), g.Wörter());
}

TEST(Wortgraph, GleicheEndenWerdenGeteilt) {
    // -EN after HAUS, MAUS and LAUS ends in one shared node: the graph stays as small as one word.
    const Wortgraph einer = Wortgraph::AusWörtern({"HAUSEN"});
    const Wortgraph drei = Wortgraph::AusWörtern({"HAUSEN", "MAUSEN", "LAUSEN"});
    EXPECT_EQ(drei.KnotenAnzahl(), einer.KnotenAnzahl());
}

}  // namespace
}  // namespace quorvel
