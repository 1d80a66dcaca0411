#include "board/Anfangsbaum.h"

#include <algorithm>
#include <array>

#include "board/Helferfaeden.h"
#include "board/Wortgraph.h"

namespace quorvel {

namespace {

constexpr int T = Anfangsbaum::kTiefe;

// A run of m letters read backwards, as base-32 digits with its first letter highest; the
// children of a run are then contiguous and in order among the runs one letter longer.
struct Eintrag {
    std::uint64_t schlüssel;
    std::uint32_t graphKnoten;
    std::uint32_t istWort;
};

struct Sammler {
    const Wortgraph& graph;
    std::array<std::vector<Eintrag>, T + 1> stufen;
    std::array<std::uint8_t, T> pfad{};

    // Every beginning of up to T letters, and every run that ends it.
    void Besuchen(Wortgraph::Knoten k, int länge) {
        const std::uint32_t enden = graph.Enden(k);
        std::uint32_t e = graph.ErsteKante(k);
        for (std::uint32_t m = graph.Weiter(k); m; m &= m - 1, ++e) {
            const int x = __builtin_ctz(m);
            const Wortgraph::Knoten n = graph.Kante(e);
            pfad[static_cast<std::size_t>(länge)] = static_cast<std::uint8_t>(x);
            const int L = länge + 1;
            std::uint64_t schlüssel = 0;
            for (int i = L - 1; i >= 0; --i) {
                schlüssel = schlüssel << 5 | pfad[static_cast<std::size_t>(i)];
                const bool anfang = i == 0;
                stufen[static_cast<std::size_t>(L - i)].push_back(
                    {schlüssel, anfang ? n : Anfangsbaum::kKeinAnfang, anfang ? (enden >> x & 1) : 0u});
            }
            if (L < T) Besuchen(n, L);
        }
    }
};

}  // namespace

Anfangsbaum Anfangsbaum::AusWortgraph(const Wortgraph& graph) {
    Sammler s{graph, {}, {}};
    s.stufen[0].push_back({0, graph.Wurzel(), 0});
    s.Besuchen(graph.Wurzel(), 0);
    // The levels sort side by side. The same run from several beginnings is kept once, as the
    // entry of the beginning if it is one (a run that begins a word has one node).
    Helferfäden& helfer = Helferfäden::Gemeinsame();
    helfer.Ausführen([&](unsigned t) {
        for (std::size_t m = t; m < s.stufen.size(); m += helfer.Teilnehmer()) {
            auto& stufe = s.stufen[m];
            std::sort(stufe.begin(), stufe.end(),
                      [](const Eintrag& a, const Eintrag& b) { return a.schlüssel < b.schlüssel; });
            std::size_t behalten = 0;
            for (std::size_t i = 0; i < stufe.size();) {
                Eintrag e = stufe[i];
                for (++i; i < stufe.size() && stufe[i].schlüssel == e.schlüssel; ++i)
                    if (stufe[i].graphKnoten != kKeinAnfang) e = stufe[i];
                stufe[behalten++] = e;
            }
            stufe.erase(stufe.begin() + static_cast<std::ptrdiff_t>(behalten), stufe.end());
        }
    });
    std::size_t gesamt = 0;
    for (const auto& stufe : s.stufen)
        gesamt += stufe.size();
    Anfangsbaum baum;
    baum.knoten_.resize(gesamt);
    std::size_t basis = 0;
    for (int m = 0; m <= T; ++m) {
        const auto& stufe = s.stufen[static_cast<std::size_t>(m)];
        const std::size_t nächsteBasis = basis + stufe.size();
        std::size_t kind = 0;
        for (std::size_t i = 0; i < stufe.size(); ++i) {
            Knoten& k = baum.knoten_[basis + i];
            k.graphKnoten = stufe[i].graphKnoten;
            k.istWort = static_cast<std::uint8_t>(stufe[i].istWort);
            k.erste = static_cast<std::uint32_t>(nächsteBasis + kind);
            if (m == T) continue;
            const auto& nächste = s.stufen[static_cast<std::size_t>(m + 1)];
            while (kind < nächste.size() && (nächste[kind].schlüssel >> 5) == stufe[i].schlüssel) {
                k.weiter |= 1u << (nächste[kind].schlüssel & 31);
                ++kind;
            }
        }
        basis = nächsteBasis;
    }
    // Children lie after their parents, so one backward pass sees every child first.
    for (std::size_t i = baum.knoten_.size(); i-- > 0;) {
        Knoten& k = baum.knoten_[i];
        int fehlend = kNie;
        if (k.graphKnoten != kKeinAnfang) {
            fehlend = 0;
        } else {
            std::uint32_t kind = k.erste;
            for (std::uint32_t m = k.weiter; m; m &= m - 1, ++kind)
                fehlend = std::min(fehlend, baum.knoten_[kind].fehlend + 1);
        }
        k.fehlend = static_cast<std::uint8_t>(std::min<int>(fehlend, kNie));
    }
    baum.knoten_.shrink_to_fit();
    return baum;
}

}  // namespace quorvel
