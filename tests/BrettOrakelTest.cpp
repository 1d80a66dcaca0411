// The fast move generator against the literal one on positions from random play.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "BrettHilfen.h"
#include "BrettOrakel.h"
#include "board/Steinsatz.h"
#include "board/Zuggenerator.h"

namespace quorvel {
namespace {

// The German letter values, with two fractional ones to show the rounding of tile points.
BuchstabenWerte TestWerte() {
    // The two arrays run in step: 26 letters, then Ä, Ö and Ü as Windows-1252 bytes. Q in 17th
    // place gets 10 and Ü in 29th gets 2.5. A letter added to one array must go into the other and
    // into the loop's 29.
    const char* buchstaben = "ABCDEFGHIJKLMNOPQRSTUVWXYZ\xC4\xD6\xDC";
    const double werte[] = {1, 3, 4, 1, 1, 4, 2, 2, 1, 6, 4, 2, 3, 1, 2, 4, 10, 1, 1, 1, 1, 6, 3, 8, 10, 3, 6, 8, 2.5};
    BuchstabenWerte w;
    // Where char is signed the umlaut bytes are negative; the cast to uint8_t brings them back to
    // 0xC4, 0xD6 and 0xDC.
    for (int i = 0; i < 29; ++i)
        w.Setzen(static_cast<std::uint8_t>(buchstaben[i]), werte[i]);
    // Replaces the 3 set in the loop. Halves round to the even number, so Ü at 2.5 comes down to 2
    // while M at 3.5 goes up to 4.
    w.Setzen('M', 3.5);
    return w;
}

// n must not be 0. The C++ standard fixes the engine's sequence but not that of its distributions,
// so taking the remainder gives the same draws with every standard library.
std::uint32_t Zufall(std::mt19937& rng, std::uint32_t n) {
    return static_cast<std::uint32_t>(rng() % n);
}

// A letter drawn by the frequencies of the tile set.
char ZufallsBuchstabe(std::mt19937& rng) {
    const Steinsatz& satz = SteinsatzDeutsch();
    // The set has 100 letter tiles besides its two blanks. Their counts are laid end to end and
    // the letter whose stretch holds k is drawn, so E with 15 tiles gets 15 of the 100 values.
    // Testing k < n before subtracting keeps the unsigned k from wrapping.
    std::uint32_t k = Zufall(rng, 100);
    for (int i = 0; i < kBuchstabenAnzahl; ++i) {
        const auto n = static_cast<std::uint32_t>(satz.anzahl[static_cast<std::size_t>(i)]);
        if (k < n) return static_cast<char>(BuchstabeAusIndex(i));
        k -= n;
    }
    // Reached only if the letter counts add up to less than 100.
    return 'E';
}

// Real short words with the umlauts, and many random strings so that cross words abound.
std::vector<std::string> TestWörter() {
    // ÜBER is written as two literals because a hex escape swallows all hex digits after it, and B
    // and E are hex digits.
    std::vector<std::string> w = {"AB",
                                  "AM",
                                  "AN",
                                  "DA",
                                  "DU",
                                  "ER",
                                  "ES",
                                  "IN",
                                  "JA",
                                  "OB",
                                  "SO",
                                  "UM",
                                  "ZU",
                                  "IM",
                                  "\xC4H",
                                  "\xD6L",
                                  "T\xDCR",
                                  "B\xC4R",
                                  "\xDC"
                                  "BER",
                                  "M\xC4RZ",
                                  "HAUS",
                                  "MAUS",
                                  "RAT",
                                  "TAT",
                                  "ROT",
                                  "NOT",
                                  "NOTE",
                                  "SEE",
                                  "TEE",
                                  "EIS",
                                  "REIS",
                                  "REISE",
                                  "ARTEN",
                                  "RATEN",
                                  "TRANS",
                                  "STERN",
                                  "SENDER",
                                  "ANREISE",
                                  "ERNST",
                                  "NASE",
                                  "ESSEN",
                                  "TRESEN",
                                  "SAITEN",
                                  "RENTNER",
                                  "ANSTREICHEN",
                                  "QUA",
                                  "XI",
                                  "YEN",
                                  "ZOO",
                                  "KATZE",
                                  "BAROCKE"};
    std::mt19937 rng(7);
    for (int i = 0; i < 500; ++i) {
        std::string s;
        // Every fifth string has 2 to 9 letters, the others 2 to 5.
        const std::uint32_t länge = 2 + Zufall(rng, i % 5 == 0 ? 8 : 4);
        for (std::uint32_t k = 0; k < länge; ++k)
            s += ZufallsBuchstabe(rng);
        // A string may be drawn twice or equal a word above, so the list can hold duplicates; the
        // tests still expect each move once.
        w.push_back(s);
    }
    return w;
}

// Gives seven tiles with the blanks last, for blanks from 0 to 7. Letters are drawn independently,
// so a rack can hold more of a letter than the tile set has.
Text ZufallsBank(std::mt19937& rng, int blanks) {
    Text bank;
    for (int i = 0; i < 7 - blanks; ++i)
        bank += ZufallsBuchstabe(rng);
    return bank + std::string(static_cast<std::size_t>(blanks), '?');
}

// Moves as text make a failed comparison readable. The tiles in brackets tell apart moves that
// share score, square and word but take different letters from the rack or the board.
std::vector<std::string> Zeilen(const std::vector<Zug>& züge) {
    std::vector<std::string> r;
    for (const Zug& z : züge)
        r.push_back(std::to_string(z.punkte) + " " + ZugPosition(z) + " " + z.wort + " [" + GelegteSteine(z) + "]");
    return r;
}

// The top-N variant: the first N of the full list and the count of all, for limits below,
// near and above the number of moves.
void BesteWieDieListe(const Brett& brett, const Wortgraph& graph, const BuchstabenWerte& werte, std::string_view bank,
                      const std::vector<Zug>& alle) {
    // With 0 the list must be empty while the count still covers all moves.
    for (const std::size_t höchstens : {0, 1, 5, 20, 400}) {
        SCOPED_TRACE("top " + std::to_string(höchstens));
        const ZugErgebnis beste = ZügeFinden(brett, graph, werte, bank, höchstens);
        EXPECT_EQ(beste.anzahl, alle.size());
        // The clamp keeps the end iterator inside the list when there are fewer moves than the
        // limit.
        const std::size_t n = std::min(höchstens, alle.size());
        const std::vector<Zug> erste(alle.begin(), alle.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_EQ(Zeilen(beste.züge), Zeilen(erste));
        EXPECT_EQ(beste.züge, erste);
    }
}

TEST(BrettOrakel, ZufallsStellungenWieDasOrakel) {
    // The views point into these strings, so the vector has to outlive them and stay unchanged.
    const auto wörter = TestWörter();
    std::vector<std::string_view> sichten(wörter.begin(), wörter.end());
    const Wortgraph graph = Wortgraph::AusWörtern(sichten);
    const BuchstabenWerte werte = TestWerte();
    // One engine feeds the whole test: an extra draw anywhere changes all positions after it.
    std::mt19937 rng(2026);
    int mitBlankAufBrett = 0;
    for (int stellung = 0; stellung < 40; ++stellung) {
        Brett brett;
        // 0 to 10 rounds, so some positions can be the empty board.
        const std::uint32_t runden = Zufall(rng, 11);
        for (std::uint32_t r = 0; r < runden; ++r) {
            const Text bank = ZufallsBank(rng, static_cast<int>(Zufall(rng, 3)));
            const ZugErgebnis e = ZügeFinden(brett, graph, werte, bank);
            // A rack without a move skips its round; Zufall would otherwise divide by 0.
            if (!e.züge.empty()) ZugLegen(brett, e.züge[Zufall(rng, static_cast<std::uint32_t>(e.züge.size()))]);
        }
        for (int z = 0; z < 15; ++z)
            for (int s = 0; s < 15; ++s)
                mitBlankAufBrett += brett.An(z, s).blank;
        // Each board is tried with 0, 1 and 2 blanks, which makes 120 comparisons over the 40
        // positions.
        for (int blanks = 0; blanks <= 2; ++blanks) {
            const Text bank = ZufallsBank(rng, blanks);
            SCOPED_TRACE("position " + std::to_string(stellung) + ", rack " + bank);
            const std::vector<Zug> erwartet = orakel::AlleZüge(brett, wörter, werte, bank);
            const ZugErgebnis alle = ZügeFinden(brett, graph, werte, bank);
            // ASSERT stops the test at the first differing rack, before the checks below repeat
            // the same difference.
            ASSERT_EQ(Zeilen(alle.züge), Zeilen(erwartet));
            EXPECT_EQ(alle.züge, erwartet);
            EXPECT_EQ(alle.anzahl, erwartet.size());
            // adjacent_find sees neighbours only. That is enough here, since the list has just
            // matched the oracle's sorted one and equal moves stand side by side.
            EXPECT_EQ(std::adjacent_find(alle.züge.begin(), alle.züge.end()), alle.züge.end()) << "a move twice";
            BesteWieDieListe(brett, graph, werte, bank, erwartet);
        }
    }
    // The play must have put blanks on the board, or that case went untested.
    EXPECT_GT(mitBlankAufBrett, 0);
}

}  // namespace
}  // namespace quorvel

namespace quorvel {
namespace {

TEST(BrettOrakel, BlanksFuerMehrfacheBuchstaben) {
    // Words of one or two letters repeated: which placed tiles are blanks has many answers.
    const std::vector<std::string> wörter = {"EE", "EEE", "EEEE", "NENNE", "NENNEN", "NEE", "EN", "NE", "NEEEN"};
    std::vector<std::string_view> sichten(wörter.begin(), wörter.end());
    const Wortgraph graph = Wortgraph::AusWörtern(sichten);
    const BuchstabenWerte werte = test::DeutscheWerte();
    // NEe runs from G8 to I8 with a blank on I8, and the E on H9 makes EE down column H.
    const Brett mitWort = test::BrettMit({{"8G", "NEe"}, {"H9", "E"}});
    for (const Brett& brett : {Brett{}, mitWort})
        for (const char* bank : {"EN??", "E??", "NN?", "EEN?", "??", "EEEE", "NNEE?", "???"}) {
            SCOPED_TRACE(std::string(bank) + (brett.Leer() ? " on the empty board" : " beside NEe"));
            const std::vector<Zug> erwartet = orakel::AlleZüge(brett, wörter, werte, bank);
            const ZugErgebnis alle = ZügeFinden(brett, graph, werte, bank);
            EXPECT_EQ(Zeilen(alle.züge), Zeilen(erwartet));
            EXPECT_EQ(alle.anzahl, erwartet.size());
            BesteWieDieListe(brett, graph, werte, bank, erwartet);
        }
}

}  // namespace
}  // namespace quorvel

namespace quorvel {
namespace {

TEST(BrettOrakel, TausendeZügeAusMehrerenTeilen) {
    // Every pair of letters a word and blanks on the rack: thousands of moves, so that the
    // parts of the search are merged by several threads, and one anchor holds many of them.
    std::vector<std::string> wörter;
    // 29 letters give 29 x 29 = 841 words of two letters, doubles such as AA included.
    for (int a = 0; a < kBuchstabenAnzahl; ++a)
        for (int b = 0; b < kBuchstabenAnzahl; ++b)
            wörter.push_back({static_cast<char>(BuchstabeAusIndex(a)), static_cast<char>(BuchstabeAusIndex(b))});
    for (const char* w : {"ERN", "ERNTE", "RENTE", "NEST", "TRESEN", "ENTERN", "STERNE"})
        wörter.push_back(w);
    std::vector<std::string_view> sichten(wörter.begin(), wörter.end());
    const Wortgraph graph = Wortgraph::AusWörtern(sichten);
    const BuchstabenWerte werte = test::DeutscheWerte();
    // The two words cross on K8, where the last letter of ERNTE is the first E of NEST.
    const Brett brett = test::BrettMit({{"8G", "ERNTE"}, {"K7", "NEST"}});
    for (const char* bank : {"RENT??S", "E?"}) {
        SCOPED_TRACE(bank);
        const std::vector<Zug> erwartet = orakel::AlleZüge(brett, wörter, werte, bank);
        const ZugErgebnis alle = ZügeFinden(brett, graph, werte, bank);
        EXPECT_EQ(Zeilen(alle.züge), Zeilen(erwartet));
        EXPECT_EQ(alle.anzahl, erwartet.size());
        BesteWieDieListe(brett, graph, werte, bank, erwartet);
        // The count only goes into the test report; no check depends on it.
        RecordProperty(std::string("moves ") + bank, static_cast<int>(erwartet.size()));
    }
}

}  // namespace
}  // namespace quorvel
