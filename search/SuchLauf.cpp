#include "search/SuchLauf.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstring>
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

double StetigeSekunden() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

namespace {

bool EnthältGross(std::string_view wort, std::uint8_t zeichen) {
    for (const char c : wort)
        if (GrossZeichen(static_cast<std::uint8_t>(c)) == zeichen) return true;
    return false;
}

bool AlleEnthalten(std::string_view wort, const Text& zeichen) {
    for (const char c : zeichen)
        if (!EnthältGross(wort, static_cast<std::uint8_t>(c))) return false;
    return true;
}

bool EinesEnthalten(std::string_view wort, const Text& zeichen) {
    for (const char c : zeichen)
        if (EnthältGross(wort, static_cast<std::uint8_t>(c))) return true;
    return false;
}

// The tests that need no letter of the word: the length, the bits of the mandatory letters,
// the named forbidden letters, enough letters on the rack by the letter signature, and the
// value against the minimum at the start of the block. Whenever the live minimum drops below
// that one, the rest of the block is judged again; so every word the live minimum lets
// through is a candidate.
struct Vorfilter {
    std::uint8_t längeMax = 0;
    std::uint32_t pflichtMaske = 0;
    std::uint32_t verbotenEindeutig = 0;
    std::uint32_t rackFehlt = ~0u;         // the bits no rack letter has
    std::uint32_t rackFehltDoppelt = ~0u;  // the letters the rack holds less than twice
    std::int64_t fehlendMax = 0;           // each bit a word has of those is one missing letter
    std::int16_t mindestWert = 0;

    template <int K>  // K: the allowance 0, 1 or 2; -1 counts the bits
    [[gnu::always_inline]] void Block(const std::uint8_t* längen, const std::uint32_t* masken,
                                      const std::uint32_t* doppelt, const std::int16_t* werte, std::size_t n,
                                      std::uint8_t* aus) const {
        for (std::size_t j = 0; j < n; ++j) {
            const std::uint32_t m = masken[j];
            const std::uint32_t x = m & rackFehlt;
            const std::uint32_t y = doppelt[j] & rackFehltDoppelt;
            // At most K bits in x and y together; x & (x - 1) clears the lowest bit.
            bool wenige;
            if constexpr (K < 0) {
                wenige = std::popcount(x) + std::popcount(y) <= fehlendMax;
            } else if constexpr (K == 0) {
                wenige = (x | y) == 0;
            } else if constexpr (K == 1) {
                wenige = ((x == 0) & ((y & (y - 1)) == 0)) | (((x & (x - 1)) == 0) & (y == 0));
            } else {
                const std::uint32_t x1 = x & (x - 1), y1 = y & (y - 1);
                wenige =
                    ((x == 0) & ((y1 & (y1 - 1)) == 0)) | ((x1 == 0) & (y1 == 0)) | (((x1 & (x1 - 1)) == 0) & (y == 0));
            }
            aus[j] = static_cast<std::uint8_t>((längen[j] <= längeMax) & ((m & pflichtMaske) == pflichtMaske) &
                                               ((m & verbotenEindeutig) == 0) & wenige & (werte[j] >= mindestWert));
        }
    }
    // Wider vectors where the processor has them.
    [[gnu::target_clones("avx2", "default")]] void Anwenden(const std::uint8_t* längen, const std::uint32_t* masken,
                                                            const std::uint32_t* doppelt, const std::int16_t* werte,
                                                            std::size_t n, std::uint8_t* aus) const {
        switch (fehlendMax) {
            case 0:
                return Block<0>(längen, masken, doppelt, werte, n, aus);
            case 1:
                return Block<1>(längen, masken, doppelt, werte, n, aus);
            case 2:
                return Block<2>(längen, masken, doppelt, werte, n, aus);
            default:
                return Block<-1>(längen, masken, doppelt, werte, n, aus);
        }
    }
};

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
// The place of each byte, case folded, among the letters with a bit of their own.
constexpr std::array<std::uint8_t, 256> PlätzeBauen() {
    std::array<std::uint8_t, 256> p{};
    for (int b = 0; b < 256; ++b) {
        const std::uint8_t g = GrossTabelle[b];
        p[b] = g >= 'A' && g <= 'Z' ? g - 'A' : g == 0xC4 ? 26 : g == 0xD6 ? 27 : g == 0xDC ? 28 : 29;
    }
    return p;
}
constexpr std::array<std::uint8_t, 256> kBuchstabenPlatz = PlätzeBauen();

class RackZähler {
public:
    using Buchstaben = std::array<std::uint32_t, 32>;

    explicit RackZähler(const Text& rack) {
        for (const char c : rack) {
            ++imRack_[static_cast<std::uint8_t>(c)];
            const std::uint8_t platz = kBuchstabenPlatz[static_cast<std::uint8_t>(c)];
            if (platz < 29) ++buchstaben_[platz];
        }
    }
    const Buchstaben& BuchstabenImRack() const { return buchstaben_; }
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
    Buchstaben buchstaben_{};  // slot 29 and above stay 0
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

    Vorfilter vor;
    RackZähler zähler(e.rack);
    for (const char c : e.rack)
        vor.rackFehlt &= ~BuchstabenBit(static_cast<std::uint8_t>(c));
    for (int platz = 0; platz < 29; ++platz)
        if (zähler.BuchstabenImRack()[platz] >= 2) vor.rackFehltDoppelt &= ~(1u << platz);
    const std::int64_t rackLänge = static_cast<std::int64_t>(e.rack.size());

    // The length pre-test in whole numbers: len <= rack + allowance, or len <= 2.
    constexpr double kGross = 4.0e18;
    const double grenze = std::floor(static_cast<double>(rackLänge) + zusatz);
    const std::int64_t längeMax = std::max<std::int64_t>(2, grenze >= kGross    ? static_cast<std::int64_t>(kGross)
                                                            : grenze <= -kGross ? 0
                                                                                : static_cast<std::int64_t>(grenze));
    vor.längeMax = static_cast<std::uint8_t>(std::min<std::int64_t>(längeMax, kLängeVoll));
    // A word is accepted with no letter missing, or with at most this many.
    vor.fehlendMax = zusatz >= kGross ? static_cast<std::int64_t>(kGross)
                     : zusatz < 0     ? 0
                                      : static_cast<std::int64_t>(std::floor(zusatz));
    vor.pflichtMaske = pflicht.maske;
    vor.verbotenEindeutig = verboten.maske & kEindeutigeBits;
    const std::uint32_t verbotenGeteilt = verboten.maske & ~kEindeutigeBits;

    std::int16_t mindestWert = r.mindestWert();
    std::int16_t maxUB = r.maxUB();
    bool abbrechen = r.sucheAbbrechen();

    const std::int16_t* werte = index.Werte();
    const std::uint32_t* masken = index.Masken();
    const std::ptrdiff_t letzter = datenbank.HöchsterIndex();
    const std::size_t anzahl = datenbank.Anzahl();
    std::int64_t bytesBisPause = kBytesJePause;

    auto pause = [&](std::size_t i) {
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
    };

    // Everything but the cheap tests, for one word that passed them.
    auto wortPrüfen = [&](std::size_t i) {
        if (werte[i] < mindestWert) return;
        const std::string_view wort = datenbank.Eintrag(i);
        if (static_cast<std::int64_t>(wort.size()) > längeMax) return;  // a saturated length
        if (!pflicht.eindeutig) {
            bytesBisPause -= static_cast<std::int64_t>(wort.size());
            if (!AlleEnthalten(wort, pflicht.zeichen)) return;
        }
        const std::uint32_t maske = masken[i];
        if (maske & verbotenGeteilt) {
            bytesBisPause -= static_cast<std::int64_t>(wort.size());
            if (EinesEnthalten(wort, verboten.zeichen)) return;
        }

        std::int64_t passend = 0;
        std::int64_t fehlend = 0;
        std::size_t k = 0;
        if ((maske & ~kEindeutigeBits) == 0) {
            // Only the 29 letters with a bit of their own: a copy of the rack's counts of them.
            RackZähler::Buchstaben frei = zähler.BuchstabenImRack();
            for (; k < wort.size(); ++k) {
                std::uint32_t& n = frei[kBuchstabenPlatz[static_cast<std::uint8_t>(wort[k])]];
                if (n > 0) {
                    --n;
                    ++passend;
                } else if (++fehlend > zusatz) {
                    break;
                }
            }
        } else {
            zähler.NeuesWort();
            for (; k < wort.size(); ++k) {
                if (zähler.Nehmen(GrossZeichen(static_cast<std::uint8_t>(wort[k])))) {
                    ++passend;
                } else if (++fehlend > zusatz) {
                    break;
                }
            }
        }
        bytesBisPause -= static_cast<std::int64_t>(k);
        if (passend == static_cast<std::int64_t>(wort.size()) || fehlend <= zusatz) {
            ++ergebnis.gefunden;
            feld.Anhängen(static_cast<std::uint32_t>(i), werte[i]);
            if (feld.HöchsterIndex() > maxUB) {
                const std::int16_t neu = SchlechteHälfteLöschen(feld);
                if (r.mindestWertZeigen) r.mindestWertZeigen(std::to_string(neu));
                mindestWert = r.mindestWert();
                maxUB = r.maxUB();
            }
            if (passend == rackLänge) {
                bonus.Anhängen(static_cast<std::uint32_t>(i), werte[i]);
                ergebnis.bonusGefunden = true;
            }
        }
    };

    // Blocks of kWörterJePause words: the cheap tests for the whole block first, then the
    // rest for the few words left, in list order. The cheap tests depend only on this
    // search's inputs and the block's starting minimum (see Vorfilter).
    alignas(8) std::uint8_t kandidat[kWörterJePause + 8];
    auto vorfiltern = [&](std::size_t von, std::size_t bis) {
        vor.mindestWert = mindestWert;
        vor.Anwenden(index.Längen() + von, masken + von, index.Doppelt() + von, werte + von, bis - von,
                     kandidat + (von % kWörterJePause));
    };
    std::size_t zuletztPausiert = SIZE_MAX;
    for (std::size_t basis = 0; basis < anzahl && !abbrechen; basis += kWörterJePause) {
        const std::size_t n = std::min<std::size_t>(kWörterJePause, anzahl - basis);
        vorfiltern(basis, basis + n);
        std::memset(kandidat + n, 0, 8);

        for (std::size_t j = 0; j < n && !abbrechen; ++j) {
            if (j % 8 == 0) {
                std::uint64_t acht;
                std::memcpy(&acht, kandidat + j, 8);
                if (acht == 0) {
                    j += 7;
                    continue;
                }
            }
            if (!kandidat[j]) continue;
            const std::size_t i = basis + j;
            wortPrüfen(i);
            // Long words: the window gets its turn before the block is through.
            if (bytesBisPause <= 0) {
                pause(i);
                zuletztPausiert = i;
            }
            // A minimum lowered in a pause, or by a pruning that kept words accepted under an
            // earlier, lower one, admits words the block test has rejected.
            if (mindestWert < vor.mindestWert && j + 1 < n) vorfiltern(i + 1, basis + n);
        }
        const std::size_t ende = basis + n - 1;
        if (n == kWörterJePause && !abbrechen && zuletztPausiert != ende) pause(ende);
    }

    FeldNachWertSortieren(feld);
    feld.MarkeEntfernen();
    FeldNachWertSortieren(bonus);
    bonus.MarkeEntfernen();
    ergebnis.sekunden = uhr() - start;
    return ergebnis;
}

}  // namespace quorvel
