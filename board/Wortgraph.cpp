/*
 * Turns a word list into a compact automaton and looks words up in it. Bauen recodes the entries
 * into bytes of letter index plus one, sorts them and hands them to WortgraphBauer, which keeps
 * the path of the latest word open and gives a node its number once no later word can change it.
 * Equal nodes get one number through a hash table, so shared word endings are stored once. The
 * builder needs ascending words and then one call of Fertig, which sets the root and builds the
 * beginnings from the finished graph.
 */
#include "board/Wortgraph.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

#include "data/Text.h"

namespace quorvel {

namespace {

// Also bounds the depth of offen_, so a longer word must not reach the builder.
constexpr std::size_t kLängste = 15;

// The word's letter indices plus one (so that no byte is 0), or an empty text when an entry
// is not a word of the game.
bool WortUmschreiben(std::string_view eintrag, std::string& ziel) {
    if (eintrag.size() < 2 || eintrag.size() > kLängste) return false;
    ziel.clear();
    // On failure ziel may hold part of the entry, so the caller must go by the result.
    for (const char c : eintrag) {
        const int i = BuchstabenIndex(GrossZeichen(static_cast<std::uint8_t>(c)));
        if (i < 0) return false;
        ziel += static_cast<char>(i + 1);
    }
    return true;
}

}  // namespace

// Builds the minimal automaton from words in sorted order: the nodes of the previous word
// that the next one leaves are final and go through the register of equal nodes.
class WortgraphBauer {
public:
    explicit WortgraphBauer(Wortgraph& g) : g_(g) {
        g_.knoten_.clear();
        g_.kanten_.clear();
        g_.knoten_.push_back({});  // kEnde
        // The size stays a power of two so that a mask can wrap the index. 0 marks a free slot,
        // which works because node 0 is not entered.
        tabelle_.assign(1u << 16, 0);
    }

    // Words must come in ascending order, a prefix before its extensions. Then p stays below the
    // new word's length once the duplicate is ruled out. After CAB, the word CAD gives p = 2: the
    // node behind CAB is closed, and the one behind CA gains a second letter.
    void Hinzufügen(std::string_view wort) {
        std::size_t p = 0;
        while (p < wort.size() && p < vorige_.size() && wort[p] == vorige_[p])
            ++p;
        if (p == wort.size() && p == vorige_.size()) return;  // the same word again
        // Must come before offen_ is overwritten, while vorige_ still names the old edges.
        Schließen(p);
        for (std::size_t d = p; d < wort.size(); ++d) {
            // The node at depth p keeps its earlier letters; the deeper ones start empty.
            offen_[d].weiter |= 1u << (wort[d] - 1);
            offen_[d + 1] = Offen{};
        }
        // The end of a word is marked on the edge, not on its target, so a target node can be
        // shared by edges that end a word and edges that do not.
        offen_[wort.size() - 1].enden |= 1u << (wort.back() - 1);
        vorige_.assign(wort);
        ++g_.wörter_;
    }

    void Fertig() {
        Schließen(0);
        // The root comes last because its children need their numbers first. Without words it
        // becomes kEnde.
        g_.wurzel_ = Eintragen(offen_[0]);
        g_.knoten_.shrink_to_fit();
        g_.kanten_.shrink_to_fit();
        g_.AnfängeBauen();
    }

private:
    // A node still on the current path. A child number counts only where weiter has that letter's
    // bit.
    struct Offen {
        std::uint32_t weiter = 0, enden = 0;
        std::array<Wortgraph::Knoten, kBuchstabenAnzahl> kinder{};
    };

    // Final are all nodes of the previous word below depth p.
    void Schließen(std::size_t p) {
        // Deepest first, since a parent is compared by the numbers of its children.
        for (std::size_t d = vorige_.size(); d > p; --d)
            offen_[d - 1].kinder[static_cast<std::size_t>(vorige_[d - 1] - 1)] = Eintragen(offen_[d]);
    }

    static std::uint64_t Streuwert(std::uint32_t weiter, std::uint32_t enden, const Wortgraph::Knoten* kinder, int n) {
        std::uint64_t h = (static_cast<std::uint64_t>(weiter) << 32 | enden) * 0x9E3779B97F4A7C15ull;
        for (int i = 0; i < n; ++i)
            h = (h ^ kinder[i]) * 0xFF51AFD7ED558CCDull;
        // The slot is taken from the low bits, so the high ones are folded in.
        return h ^ (h >> 29);
    }

    // Returns the number of an equal node or appends a new one. Equal subgraphs already have equal
    // numbers, so comparing the masks and direct children is enough.
    Wortgraph::Knoten Eintragen(const Offen& o) {
        if (o.weiter == 0) return Wortgraph::kEnde;
        std::array<Wortgraph::Knoten, kBuchstabenAnzahl> kinder{};
        int n = 0;
        // Takes the letters from the lowest bit up, the order Folge relies on: letters 1 and 4
        // become edges 0 and 1.
        for (std::uint32_t m = o.weiter; m; m &= m - 1)
            kinder[static_cast<std::size_t>(n++)] = o.kinder[static_cast<std::size_t>(__builtin_ctz(m))];
        const std::uint64_t h = Streuwert(o.weiter, o.enden, kinder.data(), n);
        std::size_t maske = tabelle_.size() - 1;
        // Ends at a free slot, as the table is kept at most half full.
        for (std::size_t i = h & maske;; i = (i + 1) & maske) {
            const Wortgraph::Knoten k = tabelle_[i];
            if (k == 0) break;
            const auto& d = g_.knoten_[k];
            // Equal masks mean equally many edges, so the comparison stays within that node's
            // edges.
            if (d.weiter == o.weiter && d.enden == o.enden &&
                std::memcmp(&g_.kanten_[d.erste], kinder.data(),
                            static_cast<std::size_t>(n) * sizeof(Wortgraph::Knoten)) == 0)
                return k;
        }
        if (g_.kanten_.size() + static_cast<std::size_t>(n) > UINT32_MAX || g_.knoten_.size() >= UINT32_MAX)
            throw std::length_error("word graph too large");
        const auto k = static_cast<Wortgraph::Knoten>(g_.knoten_.size());
        g_.knoten_.push_back({static_cast<std::uint32_t>(g_.kanten_.size()), o.weiter, o.enden});
        g_.kanten_.insert(g_.kanten_.end(), kinder.begin(), kinder.begin() + n);
        // Vergrößern enters the new node along with the old ones, so it must not be inserted a
        // second time here.
        if (2 * (g_.knoten_.size() + 1) > tabelle_.size()) {
            Vergrößern();
        } else {
            for (std::size_t i = h & maske;; i = (i + 1) & maske)
                if (tabelle_[i] == 0) {
                    tabelle_[i] = k;
                    break;
                }
        }
        return k;
    }

    void Vergrößern() {
        tabelle_.assign(tabelle_.size() * 2, 0);
        const std::size_t maske = tabelle_.size() - 1;
        // Nodes are distinct already, so a free slot is enough and nothing is compared.
        for (std::size_t k = 1; k < g_.knoten_.size(); ++k) {
            const auto& d = g_.knoten_[k];
            const int n = __builtin_popcount(d.weiter);
            const std::uint64_t h = Streuwert(d.weiter, d.enden, &g_.kanten_[d.erste], n);
            for (std::size_t i = h & maske;; i = (i + 1) & maske)
                if (tabelle_[i] == 0) {
                    tabelle_[i] = static_cast<Wortgraph::Knoten>(k);
                    break;
                }
        }
    }

    Wortgraph& g_;
    std::array<Offen, kLängste + 1> offen_{};
    std::string vorige_;
    std::vector<Wortgraph::Knoten> tabelle_;
};

namespace {

// The words in one buffer, sorted, then fed to the builder.
template <typename Quelle>
Wortgraph Bauen(std::size_t anzahl, Quelle eintrag) {
    // Each word with its first twelve letters as a number (five bits each, 0 after the end), so
    // that most comparisons are of numbers; only words alike that far compare the rest.
    struct Wort {
        // Twelve letters take 60 bits, the first at bit 55, so comparing numbers compares letters
        // from the left.
        std::uint64_t kopf;
        std::uint32_t anfang;
        std::uint8_t länge;
    };
    constexpr std::size_t kKopf = 12;
    std::string puffer;
    std::vector<Wort> wörter;
    wörter.reserve(anzahl);
    std::string wort;
    for (std::size_t i = 0; i < anzahl; ++i) {
        if (!WortUmschreiben(eintrag(i), wort)) continue;
        if (puffer.size() + wort.size() > UINT32_MAX) throw std::length_error("word list too large");
        std::uint64_t kopf = 0;
        for (std::size_t k = 0; k < kKopf; ++k)
            kopf = kopf << 5 | (k < wort.size() ? static_cast<std::uint8_t>(wort[k]) : 0u);
        wörter.push_back({kopf, static_cast<std::uint32_t>(puffer.size()), static_cast<std::uint8_t>(wort.size())});
        puffer += wort;
    }
    // Taken after the last append, which could still move the buffer.
    const char* basis = puffer.data();
    std::sort(wörter.begin(), wörter.end(), [basis](const Wort& a, const Wort& b) {
        if (a.kopf != b.kopf) return a.kopf < b.kopf;
        // With equal heads, a word of 12 letters or fewer is the other's beginning or the same
        // word; 12 letters sort before 14.
        if (a.länge <= kKopf || b.länge <= kKopf) return a.länge < b.länge;
        const int c = std::memcmp(basis + a.anfang + kKopf, basis + b.anfang + kKopf,
                                  std::min(a.länge, b.länge) - kKopf);
        return c != 0 ? c < 0 : a.länge < b.länge;
    });
    Wortgraph g;
    WortgraphBauer bauer(g);
    for (const Wort& w : wörter)
        bauer.Hinzufügen(std::string_view(basis + w.anfang, w.länge));
    bauer.Fertig();
    return g;
}

}  // namespace

// One empty node, so that the root can be queried even without words.
Wortgraph::Wortgraph() : knoten_(1) {}

Wortgraph Wortgraph::AusDatenbank(const Datenbank& db) {
    return Bauen(db.Anzahl(), [&db](std::size_t i) { return db.Eintrag(i); });
}

Wortgraph Wortgraph::AusWörtern(const std::vector<std::string_view>& wörter) {
    return Bauen(wörter.size(), [&wörter](std::size_t i) { return wörter[i]; });
}

// Follows each letter but the last along weiter, then asks enden about the last. A mere prefix of
// a word is thus refused.
bool Wortgraph::Enthält(std::string_view wort) const {
    if (wort.size() < 2) return false;
    Knoten k = wurzel_;
    for (std::size_t i = 0; i + 1 < wort.size(); ++i) {
        const int b = BuchstabenIndex(static_cast<std::uint8_t>(wort[i]));
        // Folge needs an existing edge, so the bit is tested first.
        if (b < 0 || !(Weiter(k) >> b & 1)) return false;
        k = Folge(k, b);
    }
    const int b = BuchstabenIndex(static_cast<std::uint8_t>(wort.back()));
    return b >= 0 && (Enden(k) >> b & 1);
}

void Wortgraph::AnfängeBauen() {
    anfänge_ = Anfangsbaum::AusWortgraph(*this);
}

std::size_t Wortgraph::Speicher() const {
    return knoten_.capacity() * sizeof(Knotendaten) + kanten_.capacity() * sizeof(Knoten) + anfänge_.Speicher();
}

}  // namespace quorvel
