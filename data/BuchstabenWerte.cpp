/*
 * Holds the letter values under their upper-cased byte and derives tables indexed by the raw byte,
 * so that summing a word needs no case folding. TabellenBauen must follow every change of werte_:
 * Setzen runs it per call, while BewertungsFeldAusTexten enters all lines first and runs it once.
 */
#include "data/BuchstabenWerte.h"

#include <cmath>

#include "data/Dateien.h"
#include "data/ZahlLesen.h"
#include "data/Zeilen.h"

namespace quorvel {

void BuchstabenWerte::Setzen(std::uint8_t k, double wert) {
    werte_[k] = wert;
    belegt_[k] = true;
    TabellenBauen();
}

void BuchstabenWerte::TabellenBauen() {
    for (int b = 0; b < 256; ++b)
        jeByte_[b] = werte_[GrossZeichen(static_cast<std::uint8_t>(b))];
    // Sums of up to 2^31 bytes of at most 2^20 each stay below 2^53, where doubles are exact.
    ganzzahlig_ = true;
    for (const double v : werte_)
        if (!(v == std::floor(v) && std::fabs(v) <= 1048576.0)) ganzzahlig_ = false;
    for (int b = 0; b < 256; ++b)
        jeByteGanz_[b] = ganzzahlig_ ? static_cast<std::int32_t>(jeByte_[b]) : 0;
}

std::int16_t WortBewertungRunden(double summe) {
    return AufInt16Runden(summe).value_or(0);
}

BuchstabenWerte BewertungsFeldAusTexten(std::string_view buchstaben, std::string_view werte) {
    BuchstabenWerte tabelle;
    const auto l1 = ZeilenTeilen(buchstaben);
    const auto l2 = ZeilenTeilen(werte);
    for (std::size_t i = 0; i < l1.size(); ++i) {
        // A skipped line still counts in i, so later letters keep their partners. If a letter
        // appears twice, in either case, its last line that has a value wins.
        if (l1[i].empty()) continue;
        const std::uint8_t k = GrossZeichen(static_cast<std::uint8_t>(l1[i][0]));
        if (i >= l2.size()) continue;
        tabelle.werte_[k] = ZahlLesen(l2[i]);
        tabelle.belegt_[k] = true;
    }
    tabelle.TabellenBauen();
    return tabelle;
}

BuchstabenWerte BewertungsFeldLaden(const std::string& buchstabenPfad, const std::string& wertePfad) {
    const Text t1 = DateiLesen(buchstabenPfad);
    const Text t2 = DateiLesen(wertePfad);
    return BewertungsFeldAusTexten(t1, t2);
}

}  // namespace quorvel
