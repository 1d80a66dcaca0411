#include "board/Zusammenfuehrung.h"

#include <algorithm>

namespace quorvel::zugsuche {

Zusammenführung::Zusammenführung(const std::vector<Teil>& teile, std::size_t höchstens, unsigned fäden)
    : teile_(teile) {
    std::size_t gesamt = 0;
    for (const Teil& teil : teile)
        gesamt += teil.funde.size();
    n_ = std::min(höchstens, gesamt);
    // Below this many moves a thread of its own is not worth it.
    constexpr std::size_t kJeFaden = 512;
    bauer_ = static_cast<unsigned>(std::min<std::size_t>(fäden, (n_ + kJeFaden - 1) / kJeFaden));
    if (bauer_ > 1) {
        // bauer_ moves at even steps through each part; every bauer_-th of them all, in order,
        // divides the output into shares of about even size (as in sorting by regular samples).
        std::vector<Fund> proben;
        for (const Teil& teil : teile)
            for (unsigned j = 0; j < bauer_ && !teil.funde.empty(); ++j)
                proben.push_back(teil.funde[teil.funde.size() * j / bauer_]);
        std::sort(proben.begin(), proben.end(), FundVorher{});
        const std::size_t schritt = proben.size() / bauer_;
        for (unsigned t = 1; t < bauer_; ++t)
            teiler_.push_back(proben[t * schritt]);
    }
    läufe_.resize(bauer_ * teile.size());
}

void Zusammenführung::Bauen(unsigned t, std::vector<Zug>& züge) noexcept {
    if (t >= bauer_) return;
    const std::size_t p = teile_.size();
    Lauf* const eigene = läufe_.data() + t * p;
    std::size_t platz = 0;
    for (std::size_t i = 0; i < p; ++i) {
        const Fund* anfang = teile_[i].funde.data();
        const Fund* ende = anfang + teile_[i].funde.size();
        const Fund* von = t == 0 ? anfang : std::lower_bound(anfang, ende, teiler_[t - 1], FundVorher{});
        const Fund* bis = t + 1 == bauer_ ? ende : std::lower_bound(anfang, ende, teiler_[t], FundVorher{});
        eigene[i] = {von, bis};
        platz += static_cast<std::size_t>(von - anfang);
    }
    for (; platz < n_; ++platz) {
        Lauf* bester = nullptr;
        for (Lauf* l = eigene; l != eigene + p; ++l)
            if (l->von != l->bis && (!bester || FundVorher{}(*l->von, *bester->von))) bester = l;
        if (!bester) break;
        ZugFüllen(*bester->von++, züge[platz]);
    }
}

}  // namespace quorvel::zugsuche
