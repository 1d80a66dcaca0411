#include "search/SuchIndex.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string_view>
#include <thread>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <new>

namespace quorvel {

struct IndexByteTabellen {
    std::array<std::uint32_t, 256> bit{};
    std::array<std::int32_t, 256> wert{};
    explicit IndexByteTabellen(const BuchstabenWerte& werte) {
        for (int b = 0; b < 256; ++b) {
            bit[b] = BuchstabenBit(GrossZeichen(static_cast<std::uint8_t>(b)));
            wert[b] = werte.JeByteGanz(static_cast<std::uint8_t>(b));
        }
    }
};

namespace {

// The value as WortBewertung gives it, from the sum of whole values where they are whole.
std::int16_t Wert(const BuchstabenWerte& werte, std::string_view wort, std::int64_t summe) {
    if (!werte.Ganzzahlig()) return WortBewertung(werte, wort);
    return summe >= -32768 && summe <= 32767 ? static_cast<std::int16_t>(summe) : std::int16_t{0};
}

}  // namespace

void SuchIndex::Reservieren(std::size_t n) {
    masken_.reserve(n);
    doppelt_.reserve(n);
    werte_.reserve(n);
    längen_.reserve(n);
}

SuchIndex::SuchIndex(const Datenbank& datenbank, const BuchstabenWerte& werte) {
    const IndexByteTabellen t(werte);
    const std::size_t n = datenbank.Anzahl();
    try {
        Reservieren(n);
        for (std::size_t i = 0; i < n; ++i) {
            const std::string_view wort = datenbank.Eintrag(i);
            Signatur signatur;
            std::int64_t summe = 0;
            for (const char c : wort) {
                signatur.Hinzu(t.bit[static_cast<std::uint8_t>(c)]);
                summe += t.wert[static_cast<std::uint8_t>(c)];
            }
            Anhängen(signatur, Wert(werte, wort, summe), wort.size());
        }
    } catch (const std::bad_alloc&) {
        *this = SuchIndex();
        fehlgeschlagen_ = true;
    }
}

namespace {

// Bit k: a CR LF starts at byte base + k. Sixteen bytes at a time where the processor has
// SSE2; the last, short stretch byte by byte.
std::uint64_t TrennerMaske(const char* bytes, std::size_t n, std::size_t basis) {
    std::uint64_t cr = 0, lf = 0;
    if (basis + 64 <= n) {
#if defined(__SSE2__)
        for (int k = 0; k < 4; ++k) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + basis + 16 * k));
            cr |= std::uint64_t(std::uint16_t(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r'))))) << (16 * k);
            lf |= std::uint64_t(std::uint16_t(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))))) << (16 * k);
        }
#else
        for (int k = 0; k < 64; ++k) {
            cr |= std::uint64_t(bytes[basis + k] == '\r') << k;
            lf |= std::uint64_t(bytes[basis + k] == '\n') << k;
        }
#endif
    } else {
        for (std::size_t k = 0; basis + k < n; ++k) {
            cr |= std::uint64_t(bytes[basis + k] == '\r') << k;
            lf |= std::uint64_t(bytes[basis + k] == '\n') << k;
        }
    }
    const std::uint64_t lfDanach = basis + 64 < n && bytes[basis + 64] == '\n';
    return cr & ((lf >> 1) | (lfDanach << 63));
}

std::size_t TrennerZählen(const char* bytes, std::size_t n) {
    std::size_t k = 0;
    for (std::size_t basis = 0; basis < n; basis += 64)
        k += static_cast<std::size_t>(std::popcount(TrennerMaske(bytes, n, basis)));
    return k;
}

// Where a part of the bytes begins and how many separators it holds; every part but the
// last ends right after a CR LF, so the entries of different parts never overlap.
struct Teil {
    std::size_t von = 0, bis = 0;
    std::size_t trenner = 0;
    std::size_t erster = 0;  // the index of its first entry
};

std::vector<Teil> TeileBilden(const char* bytes, std::size_t n) {
    constexpr std::size_t kMindestJeTeil = std::size_t{1} << 20;
    const std::size_t kerne = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t anzahl = std::max<std::size_t>(1, std::min<std::size_t>({kerne, 8, n / kMindestJeTeil}));
    std::vector<Teil> teile;
    std::size_t von = 0;
    for (std::size_t k = 1; k <= anzahl && von < n; ++k) {
        std::size_t bis = n;
        if (k < anzahl) {
            bis = std::max(von, n / anzahl * k);
            while (bis + 1 < n && !(bytes[bis] == '\r' && bytes[bis + 1] == '\n'))
                ++bis;
            bis = bis + 1 < n ? bis + 2 : n;
        }
        teile.push_back(Teil{von, bis, 0, 0});
        von = bis;
    }
    return teile;
}

// Runs each part's work at once, the first in the calling thread; a thread that cannot be
// started leaves its part to the caller.
template <typename Arbeit>
void Parallel(std::vector<Teil>& teile, Arbeit arbeit) {
    std::vector<std::thread> fäden;
    std::vector<std::size_t> selbst{0};
    for (std::size_t k = 1; k < teile.size(); ++k) {
        try {
            fäden.emplace_back([&teile, &arbeit, k] { arbeit(teile[k]); });
        } catch (...) {
            selbst.push_back(k);
        }
    }
    for (const std::size_t k : selbst)
        arbeit(teile[k]);
    for (std::thread& f : fäden)
        f.join();
}

}  // namespace

// One pass over each part: each CR LF closes an entry, every other byte goes into the entry's
// signature and value; the separators come from the masks, so the loop over a word's letters
// tests nothing but its end.
template <typename Anfang>
void SuchIndex::TeilBauen(const char* bytes, std::size_t n, std::size_t von, std::size_t bis, std::size_t erster,
                          const IndexByteTabellen& t, const BuchstabenWerte& werte, Anfang* anfänge) {
    const char* teil = bytes + von;
    const std::size_t länge = bis - von;
    std::size_t e = erster;
    std::size_t wort = 0;
    std::size_t p = 0;
    auto bisZu = [&](std::size_t ende) {
        Signatur signatur;
        std::int64_t summe = 0;
        for (; p < ende; ++p) {
            const auto c = static_cast<std::uint8_t>(teil[p]);
            signatur.Hinzu(t.bit[c]);
            summe += t.wert[c];
        }
        masken_[e] = signatur.bits;
        doppelt_[e] = signatur.doppelt;
        werte_[e] = Wert(werte, std::string_view(teil + wort, ende - wort), summe);
        längen_[e] = ende - wort >= kLängeVoll ? kLängeVoll : static_cast<std::uint8_t>(ende - wort);
        ++e;
    };
    for (std::size_t basis = 0; basis < länge; basis += 64) {
        for (std::uint64_t m = TrennerMaske(teil, länge, basis); m != 0; m &= m - 1) {
            const std::size_t trenner = basis + static_cast<std::size_t>(std::countr_zero(m));
            bisZu(trenner);
            p = wort = trenner + 2;
            anfänge[e] = static_cast<Anfang>(von + p);
        }
    }
    if (bis == n) {
        bisZu(länge);
        anfänge[e] = static_cast<Anfang>(n + 2);
    }
}

bool ListeMitIndexBauen(Rohdaten daten, const BuchstabenWerte& werte, Datenbank& liste, SuchIndex& index) {
    liste = Datenbank();
    index = SuchIndex();
    if (daten.größe == 0 || !daten.bytes) return true;
    try {
        const IndexByteTabellen t(werte);
        const std::size_t n = daten.größe;
        const char* bytes = daten.bytes.get();
        std::vector<Teil> teile = TeileBilden(bytes, n);
        Parallel(teile, [&](Teil& teil) { teil.trenner = TrennerZählen(bytes + teil.von, teil.bis - teil.von); });
        std::size_t einträge = 1;
        for (Teil& teil : teile) {
            teil.erster = einträge - 1;
            einträge += teil.trenner;
        }
        index.masken_.resize(einträge);
        index.doppelt_.resize(einträge);
        index.werte_.resize(einträge);
        index.längen_.resize(einträge);
        liste.daten_ = std::move(daten);
        liste.lang_ = n + 2 > UINT32_MAX;
        auto bauen = [&](auto& anfänge) {
            anfänge.resize(einträge + 1);
            anfänge[0] = 0;
            Parallel(teile, [&](const Teil& teil) {
                index.TeilBauen(bytes, n, teil.von, teil.bis, teil.erster, t, werte, anfänge.data());
            });
        };
        if (liste.lang_)
            bauen(liste.anfänge64_);
        else
            bauen(liste.anfänge32_);
        liste.anzahl_ = einträge;
    } catch (const std::bad_alloc&) {
        liste = Datenbank::UnlesbareListe();
        index = SuchIndex();
        index.fehlgeschlagen_ = true;
        return false;
    }
    return true;
}

}  // namespace quorvel
