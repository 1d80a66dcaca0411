/*
 * Keeps entries and their values in two parallel vectors, which have to change in step. A field
 * starts with the marker alone and grows by appending; SchlechteHälfteLöschen sorts it, cuts it to
 * about half and returns the lowest value kept. WörterHolen turns the entries into words, index
 * for index.
 */
#include "search/ErgebnisFeld.h"

#include <algorithm>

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
    // The value goes first: erasing the entry would invalidate the iterator its position is taken
    // from.
    werte_.erase(werte_.begin() + (it - einträge_.begin()));
    einträge_.erase(it);
}

void FeldNachWertSortieren(ErgebnisFeld& feld) {
    auto& e = feld.einträge_;
    auto& w = feld.werte_;
    const std::size_t n = e.size();
    if (n < 2) return;

    // A tournament tree over the positions. A key holds the value above the inverted position,
    // so the largest key is the leftmost of the largest values; a placed position drops out
    // with key 0, below every real key.
    auto schlüssel = [](std::int16_t wert, std::size_t pos) {
        // Adding 32768 maps the values to 0..65535. Value 5 has the upper half 32773; its lower
        // half is 0xFFFFFFFF at position 0 and 0xFFFFFFFC at position 3, so position 0 wins.
        return (static_cast<std::uint64_t>(static_cast<std::int32_t>(wert) + 32768) << 32) |
               (0xFFFFFFFFu - static_cast<std::uint32_t>(pos));
    };
    std::size_t blätter = 1;
    while (blätter < n)
        blätter *= 2;
    std::vector<std::uint64_t> baum(2 * blätter, 0);
    for (std::size_t i = 0; i < n; ++i)
        baum[blätter + i] = schlüssel(w[i], i);
    // Node k has the children 2k and 2k + 1, and node 1 is the root; leaves past n stay 0 and
    // never win.
    for (std::size_t k = blätter - 1; k >= 1; --k)
        baum[k] = std::max(baum[2 * k], baum[2 * k + 1]);
    auto setzen = [&](std::size_t pos, std::uint64_t wert) {
        std::size_t k = blätter + pos;
        baum[k] = wert;
        for (; k > 1; k /= 2) {
            wert = std::max(wert, baum[k ^ 1]);
            baum[k / 2] = wert;
        }
    };

    for (std::size_t i = 0; i + 1 < n; ++i) {
        const std::size_t best = 0xFFFFFFFFu - static_cast<std::uint32_t>(baum[1]);
        // The value displaced from i now stands at best and needs a key for that place. Values 1,
        // 3, 3 become 3, 1, 3 and then 3, 3, 1.
        if (best != i) {
            std::swap(e[i], e[best]);
            std::swap(w[i], w[best]);
            setzen(best, schlüssel(w[best], best));
        }
        setzen(i, 0);
    }
}

std::int16_t SchlechteHälfteLöschen(ErgebnisFeld& feld) {
    FeldNachWertSortieren(feld);
    if (feld.einträge_.empty()) return 0;
    // With 11 entries n is 10 and indices 0 to 5 stay; a lone entry stays too. The marker is
    // sorted as value 0 and can be cut off.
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
