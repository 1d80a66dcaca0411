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
    // Candidate cuts at even steps through each part, and for each thread the nearest its share.
    std::vector<Schnitt> kandidaten;
    for (const Teil& teil : teile)
        for (unsigned j = 1; j < bauer_ && !teil.funde.empty(); ++j)
            kandidaten.push_back(Schneiden(&teil.funde[teil.funde.size() * j / bauer_]));
    std::sort(kandidaten.begin(), kandidaten.end(),
              [](const Schnitt& a, const Schnitt& b) { return a.platz < b.platz; });
    schnitte_.resize(bauer_ + 1);
    schnitte_[0].ab.assign(teile.size(), 0);
    schnitte_[bauer_] = Schneiden(nullptr);
    std::size_t k = 0;
    for (unsigned t = 1; t < bauer_; ++t) {
        const std::size_t ziel = n_ * t / bauer_;
        while (k + 1 < kandidaten.size() && kandidaten[k + 1].platz <= ziel)
            ++k;
        if (k + 1 < kandidaten.size() && kandidaten[k].platz < ziel &&
            kandidaten[k + 1].platz - ziel < ziel - kandidaten[k].platz)
            ++k;
        schnitte_[t] = kandidaten[k];
    }
    // Laid out here: the threads must not allocate.
    const std::size_t p = teile.size();
    läufe_.resize(bauer_ * p);
    for (unsigned t = 0; t < bauer_; ++t)
        for (std::size_t i = 0; i < p; ++i) {
            const Fund* v = teile[i].funde.data();
            läufe_[t * p + i] = {v + schnitte_[t].ab[i], v + schnitte_[t + 1].ab[i]};
        }
}

void Zusammenführung::Bauen(unsigned t, std::vector<Zug>& züge) noexcept {
    if (t >= bauer_) return;
    const std::size_t p = teile_.size();
    Lauf* const eigene = läufe_.data() + t * p;
    for (std::size_t platz = schnitte_[t].platz; platz < n_ && platz < schnitte_[t + 1].platz; ++platz) {
        Lauf* bester = nullptr;
        for (Lauf* l = eigene; l != eigene + p; ++l)
            if (l->von != l->bis && (!bester || FundVorher{}(*l->von, *bester->von))) bester = l;
        ZugFüllen(*bester->von++, züge[platz]);
    }
}

Zusammenführung::Schnitt Zusammenführung::Schneiden(const Fund* f) const {
    Schnitt s;
    for (const Teil& teil : teile_) {
        const auto& v = teil.funde;
        const auto i = f ? std::lower_bound(v.begin(), v.end(), *f, FundVorher{}) - v.begin()
                         : static_cast<std::ptrdiff_t>(v.size());
        s.ab.push_back(static_cast<std::size_t>(i));
        s.platz += static_cast<std::size_t>(i);
    }
    return s;
}

}  // namespace quorvel::zugsuche
