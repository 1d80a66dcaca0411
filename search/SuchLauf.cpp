#include "search/SuchLauf.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "data/ZahlLesen.h"

namespace quorvel {

SuchEingaben SuchEingabenLesen(const SuchAnfrage& anfrage) {
    SuchEingaben e;
    e.rack = GrossSchreiben(anfrage.buchstaben);
    auto ohneLeerzeichen = [](Text t) {
        t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
        return t;
    };
    e.pflicht = ohneLeerzeichen(GrossSchreiben(anfrage.pflichtbuchstaben));
    e.verboten = ohneLeerzeichen(GrossSchreiben(anfrage.verboteneBuchstaben));
    e.zusatz = ZahlLesen(anfrage.zusatzbuchstaben);
    return e;
}

namespace {

double StetigeSekunden() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool EnthältGross(std::string_view wort, std::uint8_t zeichen) {
    for (const char c : wort)
        if (GrossZeichen(static_cast<std::uint8_t>(c)) == zeichen) return true;
    return false;
}

// The letters of a filter, with the bits that decide it without looking at the word.
struct Filter {
    Text zeichen;
    std::uint32_t maske = 0;
    bool eindeutig = true;  // every letter has a bit of its own
    explicit Filter(const Text& t) : zeichen(t) {
        for (const char c : t) {
            const std::uint32_t bit = BuchstabenBit(static_cast<std::uint8_t>(c));
            maske |= bit;
            if (!(bit & kEindeutigeBits)) eindeutig = false;
        }
    }
};

// Letters of the rack still free, counted per upper-cased byte; a generation stamp resets the
// counts of the previous word without touching all 256 entries.
class RackZähler {
public:
    explicit RackZähler(const Text& rack) {
        for (const char c : rack)
            ++imRack_[static_cast<std::uint8_t>(c)];
    }
    void NeuesWort() {
        if (++generation_ == 0) {
            stempel_.fill(0);
            generation_ = 1;
        }
    }
    bool Nehmen(std::uint8_t z) {
        if (stempel_[z] != generation_) {
            stempel_[z] = generation_;
            genommen_[z] = 0;
        }
        if (genommen_[z] >= imRack_[z]) return false;
        ++genommen_[z];
        return true;
    }

private:
    std::array<std::uint32_t, 256> imRack_{};
    std::array<std::uint32_t, 256> genommen_{};
    std::array<std::uint32_t, 256> stempel_{};
    std::uint32_t generation_ = 0;
};

}  // namespace

SuchErgebnis SucheAusführen(const SuchAnfrage& anfrage, const Datenbank& datenbank, const SuchIndex& index,
                            const SuchRückrufe& r) {
    if (index.Anzahl() != datenbank.Anzahl())
        throw std::logic_error("SucheAusführen: the index belongs to another word list");
    const auto uhr = r.uhr ? r.uhr : std::function<double()>(StetigeSekunden);
    SuchErgebnis ergebnis;
    const double start = uhr();
    ErgebnisFeld& feld = ergebnis.ergebnisFeld;
    ErgebnisFeld& bonus = ergebnis.bonusFeld;

    const SuchEingaben e = SuchEingabenLesen(anfrage);
    const double zusatz = e.zusatz;
    const Filter pflicht(e.pflicht);
    const Filter verboten(e.verboten);

    // Rack letters as bits, for the test that enough of a word's letters could be on the rack.
    std::uint32_t rackMaske = 0;
    for (const char c : e.rack)
        rackMaske |= BuchstabenBit(static_cast<std::uint8_t>(c));
    RackZähler zähler(e.rack);
    const std::int64_t rackLänge = static_cast<std::int64_t>(e.rack.size());

    // The length pre-test in whole numbers: len <= rack + allowance, or len <= 2.
    constexpr double kGross = 4.0e18;
    const double grenze = std::floor(static_cast<double>(rackLänge) + zusatz);
    const std::int64_t längeMax = std::max<std::int64_t>(2, grenze >= kGross    ? static_cast<std::int64_t>(kGross)
                                                            : grenze <= -kGross ? 0
                                                                                : static_cast<std::int64_t>(grenze));
    // A word is accepted with no letter missing, or with at most this many.
    const std::int64_t fehlendMax = zusatz >= kGross ? static_cast<std::int64_t>(kGross)
                                    : zusatz < 0     ? 0
                                                     : static_cast<std::int64_t>(std::floor(zusatz));

    std::int16_t mindestWert = r.mindestWert();
    std::int16_t maxUB = r.maxUB();
    bool abbrechen = r.sucheAbbrechen();

    const auto& merkmale = index.Merkmale();
    const std::ptrdiff_t letzter = datenbank.HöchsterIndex();
    int bisPause = kWörterJePause;
    std::int64_t bytesBisPause = kBytesJePause;

    for (std::ptrdiff_t i = 0; i <= letzter; ++i) {
        if (abbrechen) break;
        const WortMerkmal m = merkmale[static_cast<std::size_t>(i)];
        do {
            if (m.länge > längeMax) {
                if (m.länge != kLängeVoll ||
                    static_cast<std::int64_t>(datenbank.Eintrag(static_cast<std::size_t>(i)).size()) > längeMax)
                    break;
            }
            if ((m.maske & pflicht.maske) != pflicht.maske) break;
            const std::string_view wort = datenbank.Eintrag(static_cast<std::size_t>(i));
            if (!pflicht.eindeutig) {
                bytesBisPause -= static_cast<std::int64_t>(wort.size());
                bool fehlt = false;
                for (const char c : pflicht.zeichen)
                    if (!EnthältGross(wort, static_cast<std::uint8_t>(c))) {
                        fehlt = true;
                        break;
                    }
                if (fehlt) break;
            }
            if (const std::uint32_t treffer = m.maske & verboten.maske) {
                if (treffer & kEindeutigeBits) break;
                bytesBisPause -= static_cast<std::int64_t>(wort.size());
                bool gefunden = false;
                for (const char c : verboten.zeichen)
                    if (EnthältGross(wort, static_cast<std::uint8_t>(c))) {
                        gefunden = true;
                        break;
                    }
                if (gefunden) break;
            }
            if (m.wert < mindestWert) break;
            // Each bit of the word that the rack lacks is at least one missing letter.
            if (std::popcount(m.maske & ~rackMaske) > fehlendMax) break;

            std::int64_t passend = 0;
            std::int64_t fehlend = 0;
            zähler.NeuesWort();
            std::size_t k = 0;
            for (; k < wort.size(); ++k) {
                if (zähler.Nehmen(GrossZeichen(static_cast<std::uint8_t>(wort[k])))) {
                    ++passend;
                } else if (++fehlend > zusatz) {
                    break;
                }
            }
            bytesBisPause -= static_cast<std::int64_t>(k);
            if (!(passend == static_cast<std::int64_t>(wort.size()) || fehlend <= zusatz)) break;

            ++ergebnis.gefunden;
            feld.Anhängen(static_cast<std::uint32_t>(i), m.wert);
            if (feld.HöchsterIndex() > maxUB) {
                const std::int16_t neu = SchlechteHälfteLöschen(feld);
                if (r.mindestWertZeigen) r.mindestWertZeigen(std::to_string(neu));
                mindestWert = r.mindestWert();
                maxUB = r.maxUB();
            }
            if (passend == rackLänge) {
                bonus.Anhängen(static_cast<std::uint32_t>(i), m.wert);
                ergebnis.bonusGefunden = true;
            }
        } while (false);

        if (--bisPause <= 0 || bytesBisPause <= 0) {
            bisPause = kWörterJePause;
            bytesBisPause = kBytesJePause;
            if (r.ereignisseVerarbeiten) r.ereignisseVerarbeiten();
            if (r.anzeigeAktualisierenHolen && r.anzeigeAktualisierenHolen()) {
                std::optional<std::int16_t> prozent;
                if (letzter != 0) prozent = static_cast<std::int16_t>((static_cast<std::int64_t>(i) * 100) / letzter);
                if (r.anzeigen) r.anzeigen(prozent, uhr() - start, ergebnis.gefunden);
            }
            mindestWert = r.mindestWert();
            maxUB = r.maxUB();
            abbrechen = r.sucheAbbrechen();
        }
    }

    FeldNachWertSortieren(feld);
    feld.MarkeEntfernen();
    FeldNachWertSortieren(bonus);
    bonus.MarkeEntfernen();
    ergebnis.sekunden = uhr() - start;
    return ergebnis;
}

}  // namespace quorvel
