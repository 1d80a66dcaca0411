// Word list, letter values and field texts from the fuzzer; the fast search must give what the
// literal one gives: the same rows in the same order, the same count, the same new minimums.

#include <cstdlib>

#include "FuzzEingabe.h"
#include "Orakel.h"
#include "data/ZahlLesen.h"
#include "search/SuchLauf.h"

namespace {

struct Fenster {
    std::int16_t mindestWert = 0, maxUB = 0;
    std::vector<std::string> mindestTexte;
    quorvel::SuchRückrufe Rückrufe() {
        quorvel::SuchRückrufe r;
        r.mindestWert = [this] { return mindestWert; };
        r.maxUB = [this] { return maxUB; };
        r.sucheAbbrechen = [] { return false; };
        r.anzeigeAktualisierenHolen = [] { return false; };
        r.mindestWertZeigen = [this](const quorvel::Text& t) {
            mindestTexte.push_back(t);
            if (const auto z = quorvel::Int16Lesen(t)) mindestWert = *z;
        };
        return r;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t größe) {
    using namespace quorvel;
    if (größe > 8192) return 0;  // the literal search sorts in O(n²)
    const auto t = fuzz::Teile(daten, größe, 9);
    const Datenbank db = Datenbank::AusText(t[0]);
    const BuchstabenWerte werte = BewertungsFeldAusTexten(t[1], t[2]);
    const SuchAnfrage anfrage{t[3], t[4], t[5], t[6]};
    Fenster schnell, langsam;
    schnell.mindestWert = langsam.mindestWert = Int16Lesen(t[7]).value_or(0);
    schnell.maxUB = langsam.maxUB = Int16Lesen(t[8]).value_or(500);

    const SuchIndex index(db, werte);
    const SuchErgebnis a = SucheAusführen(anfrage, db, index, schnell.Rückrufe());
    const orakel::Ergebnis b = orakel::Suche(anfrage, db, werte, langsam.Rückrufe());
    if (WörterHolen(a.ergebnisFeld, db) != b.ergebnisFeld) std::abort();
    if (WörterHolen(a.bonusFeld, db) != b.bonusFeld) std::abort();
    if (a.gefunden != b.gefunden || a.bonusGefunden != b.bonusGefunden) std::abort();
    if (schnell.mindestTexte != langsam.mindestTexte) std::abort();
    return 0;
}
