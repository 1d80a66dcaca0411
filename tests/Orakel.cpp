/*
 * Searches a word list one entry at a time and keeps the accepted words in a field that is sorted
 * and halved whenever it outgrows the limit. Suche filters by length, mandatory and forbidden
 * letters and value, then matches letters against the rack. Each halving reports a new minimum
 * through the callbacks, and the next word is judged by whatever minimum they then return.
 */
#include "Orakel.h"

#include "data/ZahlLesen.h"

namespace quorvel::orakel {

namespace {
// The marker is valued like an empty word, so it is sorted among the real entries.
std::int16_t Wert(const std::optional<Text>& e, const BuchstabenWerte& werte) {
    return WortBewertung(werte, e ? *e : Text());
}

std::vector<Text> OhneMarke(const Feld& feld) {
    std::vector<Text> r;
    for (const auto& e : feld)
        if (e) r.push_back(*e);
    return r;
}

bool Enthält(const Text& t, char c) {
    return t.find(c) != Text::npos;
}
}  // namespace

void SelectionSort(Feld& feld, const BuchstabenWerte& werte) {
    const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(feld.size()) - 1;
    for (std::ptrdiff_t i = 0; i <= n - 1; ++i) {
        std::int16_t bester = Wert(feld[i], werte);
        std::ptrdiff_t besterIndex = i;
        for (std::ptrdiff_t j = i + 1; j <= n; ++j) {
            // Strictly greater, so the first of several equal values wins; with >= the order of
            // ties, and with it the words that survive a pruning, would change.
            if (Wert(feld[j], werte) > bester) {
                bester = Wert(feld[j], werte);
                besterIndex = j;
            }
        }
        std::swap(feld[besterIndex], feld[i]);
    }
}

// Needs at least one entry. With 3 entries n is 2, so 2 stay, and the value of entry 1, the lowest
// one kept, is returned.
Text HälfteLöschen(Feld& feld, const BuchstabenWerte& werte) {
    SelectionSort(feld, werte);
    const std::size_t n = feld.size() - 1;
    feld.resize(n / 2 + 1);
    return std::to_string(Wert(feld[n / 2], werte));
}

Ergebnis Suche(const SuchAnfrage& anfrage, const Datenbank& datenbank, const BuchstabenWerte& werte,
               const SuchRückrufe& r) {
    Ergebnis ergebnis;
    Feld feld{std::nullopt};
    Feld bonus{std::nullopt};
    const double zusatz = ZahlLesen(anfrage.zusatzbuchstaben);
    const Text rack = GrossSchreiben(anfrage.buchstaben);
    Text pflicht, verboten;
    for (const char c : GrossSchreiben(anfrage.pflichtbuchstaben))
        if (c != ' ') pflicht += c;
    for (const char c : GrossSchreiben(anfrage.verboteneBuchstaben))
        if (c != ' ') verboten += c;

    const std::ptrdiff_t letzter = datenbank.HöchsterIndex();
    for (std::ptrdiff_t i = 0; i <= letzter; ++i) {
        if (r.sucheAbbrechen()) break;
        const Text w = GrossSchreiben(datenbank.Eintrag(static_cast<std::size_t>(i)));
        Text rest = rack;
        std::int64_t passend = 0, fehlend = 0;
        // Compared as double because the allowance may be fractional or negative. Words of up to
        // two letters skip the length limit.
        if (static_cast<double>(w.size()) <= static_cast<double>(rack.size()) + zusatz || w.size() <= 2) {
            bool bestanden = true;
            for (const char c : pflicht)
                if (!Enthält(w, c)) {
                    bestanden = false;
                    break;
                }
            if (bestanden)
                for (const char c : verboten)
                    if (Enthält(w, c)) {
                        bestanden = false;
                        break;
                    }
            if (bestanden && WortBewertung(werte, w) >= r.mindestWert()) {
                for (const char c : w) {
                    const std::size_t p = rest.find(c);
                    if (p != Text::npos) {
                        rest.erase(p, 1);
                        ++passend;
                    } else {
                        ++fehlend;
                        if (static_cast<double>(fehlend) > zusatz) break;
                    }
                }
                // The first half matters for a negative allowance: with -1 and nothing missing, 0
                // <= -1 fails, yet a fully matched word must pass.
                if (passend == static_cast<std::int64_t>(w.size()) || static_cast<double>(fehlend) <= zusatz) {
                    ++ergebnis.gefunden;
                    feld.push_back(w);
                    // The limit is a highest index, not a count: with maxUB 1 the third entry,
                    // marker included, triggers the pruning.
                    if (static_cast<std::ptrdiff_t>(feld.size()) - 1 > r.maxUB())
                        r.mindestWertZeigen(HälfteLöschen(feld, werte));
                    // No tile is left over. The word joins bonus even if the pruning has just
                    // dropped it from feld.
                    if (rest.empty()) {
                        bonus.push_back(w);
                        ergebnis.bonusGefunden = true;
                    }
                }
            }
        }
        if (r.ereignisseVerarbeiten) r.ereignisseVerarbeiten();
    }
    SelectionSort(feld, werte);
    SelectionSort(bonus, werte);
    ergebnis.ergebnisFeld = OhneMarke(feld);
    ergebnis.bonusFeld = OhneMarke(bonus);
    return ergebnis;
}

}  // namespace quorvel::orakel
