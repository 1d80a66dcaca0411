/*
 * Runs the same search requests through test::WieDasOrakel twice over, on random data and on the
 * delivered word list. The first test lets Zufall draw a word list, letter values, request fields
 * and two limits for each case, and stops at the first case that fails. The second builds one
 * index over the delivered list and reuses it for a few fixed requests.
 */
#include <gtest/gtest.h>

#include <random>

#include "OrakelVergleich.h"

namespace quorvel {
namespace {

// Every draw comes from the one generator, so a case depends on all draws before it: adding or
// moving a call changes every later case.
class Zufall {
public:
    explicit Zufall(std::uint32_t saat) : gen_(saat) {}
    // Both ends are included, and von must not exceed bis.
    int Zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(gen_); }
    bool Münze(int prozent) { return Zahl(1, 100) <= prozent; }

    // Mostly a few common letters in both cases, sometimes any byte at all.
    char Zeichen() {
        static const std::string häufig = "AEBRSZHaebrsz \xC4\xE4\xDF";
        // This can also be CR, LF or NUL, so a drawn word may break into several lines.
        if (Münze(8)) return static_cast<char>(Zahl(0, 255));
        return häufig[static_cast<std::size_t>(Zahl(0, static_cast<int>(häufig.size()) - 1))];
    }
    std::string Text(int maxLänge) {
        std::string t;
        const int n = Zahl(0, maxLänge);
        for (int i = 0; i < n; ++i)
            t += Zeichen();
        return t;
    }
    std::string Liste() {
        std::string text;
        const int wörter = Zahl(0, 400);
        for (int i = 0; i < wörter; ++i) {
            // Five words in 100 may reach 30 bytes, the others at most 9; a length of 0 leaves an
            // empty line.
            text += Text(Münze(5) ? 30 : 9);
            text += Münze(97) ? "\r\n" : "\n";
        }
        return text;
    }
    std::string Zusatz() {
        static const char* texte[] = {"0", "1", "2", "3", "4", "-1", "-2", "1.5", "0.5", "-0.5", "2.7", "", "x", "1e0"};
        // 13 is the last index of the 14 texts and must change with the array.
        return texte[Zahl(0, 13)];
    }
    BuchstabenWerte Werte() {
        if (Münze(40)) return test::Spielwerte();
        std::string buchstaben, werte;
        const int n = Zahl(0, 12);
        // Both texts grow by one line per round, so that line i of the values belongs to line i of
        // the letters. Letters may repeat.
        for (int i = 0; i < n; ++i) {
            buchstaben += Zeichen();
            buchstaben += "\r\n";
            const int art = Zahl(0, 9);
            // Values 0 to 3 of art give the odd texts, one in ten each; the other six give a whole
            // number from 0 to 10.
            werte += art == 0   ? "1.5"
                     : art == 1 ? "-2"
                     : art == 2 ? "0.25"
                     : art == 3 ? "x"
                                : std::to_string(Zahl(0, 10));
            werte += "\r\n";
        }
        return BewertungsFeldAusTexten(buchstaben, werte);
    }

private:
    std::mt19937 gen_;
};

TEST(SuchOrakel, SchnelleSucheGleichDerLiteralen) {
    Zufall z(424242);
    for (int fall = 0; fall < 2500; ++fall) {
        const Datenbank db = Datenbank::AusText(z.Liste());
        const BuchstabenWerte werte = z.Werte();
        // Braces evaluate their fields from left to right, which keeps the order of the draws
        // fixed.
        const SuchAnfrage anfrage{z.Text(8), z.Münze(30) ? z.Text(2) : "", z.Münze(30) ? z.Text(3) : "", z.Zusatz()};
        const std::int16_t mindest = static_cast<std::int16_t>(z.Zahl(-3, 12));
        // Half the cases get a limit of at most 8, far below the up to 400 words drawn; the other
        // half may lie above it.
        const std::int16_t maxUB = static_cast<std::int16_t>(z.Münze(50) ? z.Zahl(-2, 8) : z.Zahl(-2, 600));
        SCOPED_TRACE("case " + std::to_string(fall) + " rack '" + anfrage.buchstaben + "' extra '" +
                     anfrage.zusatzbuchstaben + "' min " + std::to_string(mindest) + " maxub " + std::to_string(maxUB));

        test::WieDasOrakel(db, werte, anfrage, mindest, maxUB);
        if (HasFailure()) return;  // one failing case tells enough
    }
}

TEST(SuchOrakel, MitgelieferteListeGleichDerLiteralen) {
    const Datenbank db = Datenbank::AusText(test::MitgelieferteListe());
    if (db.Anzahl() == 0) GTEST_SKIP() << "the word list has not been built";
    const BuchstabenWerte werte = test::Spielwerte();
    // One index serves all the cases because neither the list nor the letter values change between
    // them.
    const SuchIndex index(db, werte);
    struct Fall {
        SuchAnfrage anfrage;
        std::int16_t mindest, maxUB;
    };
    const Fall fälle[] = {
        {test::Anfrage("AFEEZHRB", "1"), 5, 500},
        {test::Anfrage("AFEEZHRB", "2"), 0, 500},
        {test::Anfrage("AFEEZHRB", "0", "", "Q\xC4\xD6\xDCJZVXY"), 5, 500},
        {test::Anfrage("ENSIRTUA", "1", "E"), 0, 20},
        {test::Anfrage("QUARK \xC4", "2", "", "S"), 3, 32767},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.anfrage.buchstaben);
        test::WieDasOrakel(db, werte, f.anfrage, f.mindest, f.maxUB, &index);
    }
}

}  // namespace
}  // namespace quorvel
