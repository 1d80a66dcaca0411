#pragma once
// Small word lists, letter values and a window stand-in for the search tests.

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data/BuchstabenWerte.h"
#include "data/Datenbank.h"
#include "data/ZahlLesen.h"
#include "search/SuchAnfrage.h"

namespace quorvel::test {

// Entries joined by CR LF, without a final one (so no trailing empty entry).
inline Datenbank Liste(const std::vector<std::string>& wörter) {
    std::string text;
    for (std::size_t i = 0; i < wörter.size(); ++i)
        text += (i ? "\r\n" : "") + wörter[i];
    return Datenbank::AusText(text);
}

// The shipped points of the German edition.
inline BuchstabenWerte Spielwerte() {
    return BewertungsFeldAusTexten(
        "A\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\nH\r\nI\r\nJ\r\nK\r\nL\r\nM\r\nN\r\nO\r\nP\r\nQ\r\nR\r\nS\r\nT\r\nU\r\nV\r\n"
        "W\r\nX\r\nY\r\nZ\r\n\xC4\r\n\xD6\r\n\xDC\r\n",
        "1\r\n3\r\n4\r\n1\r\n1\r\n4\r\n2\r\n2\r\n1\r\n6\r\n4\r\n2\r\n3\r\n1\r\n2\r\n4\r\n10\r\n1\r\n1\r\n1\r\n1\r\n6\r"
        "\n"
        "3\r\n8\r\n10\r\n3\r\n6\r\n8\r\n6\r\n");
}

// What the window keeps for a running search: the limits, the flags, and what it was shown.
struct Fenster {
    std::int16_t mindestWert = 5;
    std::int16_t maxUB = 500;
    bool sucheAbbrechen = false;
    bool anzeigeAktualisieren = false;
    int pausen = 0;
    std::vector<std::string> mindestTexte;
    std::function<void(Fenster&)> beiPause;  // what the user does during a yield

    SuchRückrufe Rückrufe() {
        SuchRückrufe r;
        r.mindestWert = [this] { return mindestWert; };
        r.maxUB = [this] { return maxUB; };
        r.sucheAbbrechen = [this] { return sucheAbbrechen; };
        r.anzeigeAktualisierenHolen = [this] {
            const bool war = anzeigeAktualisieren;
            anzeigeAktualisieren = false;
            return war;
        };
        r.ereignisseVerarbeiten = [this] {
            ++pausen;
            if (beiPause) beiPause(*this);
        };
        r.mindestWertZeigen = [this](const Text& text) {
            mindestTexte.push_back(text);
            if (const auto z = Int16Lesen(text)) mindestWert = *z;  // the field's change handler
        };
        return r;
    }
};

// DB1.txt as the build made it, or the empty text when it is not there.
inline std::string MitgelieferteListe() {
    std::ifstream ein(QUORVEL_DATEN_DIR "/DB1.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), {});
}

inline SuchAnfrage Anfrage(std::string rack, std::string zusatz = "0", std::string pflicht = "",
                           std::string verboten = "") {
    return SuchAnfrage{std::move(rack), std::move(pflicht), std::move(verboten), std::move(zusatz)};
}

}  // namespace quorvel::test
