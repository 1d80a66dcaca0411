#include "search/ErgebnisFeld.h"

#include <algorithm>
#include <limits>

#include "data/Datenbank.h"

namespace quorvel {

void ErgebnisFeld::Zurücksetzen() {
    einträge_.assign(1, kMarke);
    werte_.assign(1, 0);
}

void ErgebnisFeld::Anhängen(std::uint32_t eintrag, std::int16_t wert) {
    einträge_.push_back(eintrag);
    werte_.push_back(wert);
}

void ErgebnisFeld::MarkeEntfernen() {
    const auto it = std::find(einträge_.begin(), einträge_.end(), kMarke);
    if (it == einträge_.end()) return;
    werte_.erase(werte_.begin() + (it - einträge_.begin()));
    einträge_.erase(it);
}

void FeldNachWertSortieren(ErgebnisFeld& feld) {
    auto& e = feld.einträge_;
    auto& w = feld.werte_;
    const std::size_t n = e.size();
    if (n < 2) return;

    // A tournament tree over the positions; each node holds the leftmost position of the
    // largest value below it. Positions already placed drop out with the lowest key.
    constexpr std::int32_t kFort = std::numeric_limits<std::int32_t>::min();
    std::size_t blätter = 1;
    while (blätter < n)
        blätter *= 2;
    std::vector<std::int32_t> schlüssel(blätter, kFort);
    for (std::size_t i = 0; i < n; ++i)
        schlüssel[i] = w[i];
    std::vector<std::uint32_t> baum(2 * blätter);
    for (std::size_t i = 0; i < blätter; ++i)
        baum[blätter + i] = static_cast<std::uint32_t>(i);
    auto besser = [&](std::uint32_t a, std::uint32_t b) { return schlüssel[a] >= schlüssel[b] ? a : b; };
    for (std::size_t k = blätter - 1; k >= 1; --k)
        baum[k] = besser(baum[2 * k], baum[2 * k + 1]);
    auto erneuern = [&](std::size_t pos) {
        for (std::size_t k = (blätter + pos) / 2; k >= 1; k /= 2)
            baum[k] = besser(baum[2 * k], baum[2 * k + 1]);
    };

    for (std::size_t i = 0; i + 1 < n; ++i) {
        const std::size_t best = baum[1];
        std::swap(e[i], e[best]);
        std::swap(w[i], w[best]);
        schlüssel[best] = w[best];
        schlüssel[i] = kFort;
        erneuern(best);
        erneuern(i);
    }
}

std::int16_t SchlechteHälfteLöschen(ErgebnisFeld& feld) {
    FeldNachWertSortieren(feld);
    if (feld.einträge_.empty()) return 0;
    const std::size_t n = static_cast<std::size_t>(feld.HöchsterIndex());
    feld.einträge_.resize(n / 2 + 1);
    feld.werte_.resize(n / 2 + 1);
    return feld.werte_.back();
}

std::vector<Text> WörterHolen(const ErgebnisFeld& feld, const Datenbank& datenbank) {
    std::vector<Text> wörter;
    wörter.reserve(feld.Anzahl());
    for (const std::uint32_t e : feld.Einträge())
        wörter.push_back(e == ErgebnisFeld::kMarke ? Text() : GrossSchreiben(datenbank.Eintrag(e)));
    return wörter;
}

}  // namespace quorvel
