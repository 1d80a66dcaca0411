#include "search/SuchIndex.h"

#include <array>
#include <bit>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <new>

namespace quorvel {

namespace {

struct ByteTabellen {
    std::array<std::uint32_t, 256> bit{};
    std::array<std::int32_t, 256> wert{};
    explicit ByteTabellen(const BuchstabenWerte& werte) {
        for (int b = 0; b < 256; ++b) {
            bit[b] = BuchstabenBit(GrossZeichen(static_cast<std::uint8_t>(b)));
            wert[b] = werte.JeByteGanz(static_cast<std::uint8_t>(b));
        }
    }
};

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
    const ByteTabellen t(werte);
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

// One pass over the bytes: each CR LF closes an entry, every other byte goes into the
// entry's signature and value; the separators come from the masks, so the loop over a word's
// letters tests nothing but its end.
template <typename Anfang, typename Anhängen>
void Durchgehen(const char* bytes, std::size_t n, const ByteTabellen& t, const BuchstabenWerte& werte,
                GrossVektor<Anfang>& anfänge, Anhängen&& anhängen) {
    std::size_t wort = 0;
    std::size_t p = 0;
    Signatur signatur;
    std::int64_t summe = 0;
    auto bisZu = [&](std::size_t bis) {
        for (; p < bis; ++p) {
            const auto c = static_cast<std::uint8_t>(bytes[p]);
            signatur.Hinzu(t.bit[c]);
            summe += t.wert[c];
        }
        anhängen(signatur, Wert(werte, std::string_view(bytes + wort, bis - wort), summe), bis - wort);
        signatur = Signatur();
        summe = 0;
    };
    anfänge.push_back(0);
    for (std::size_t basis = 0; basis < n; basis += 64) {
        for (std::uint64_t m = TrennerMaske(bytes, n, basis); m != 0; m &= m - 1) {
            const std::size_t trenner = basis + static_cast<std::size_t>(std::countr_zero(m));
            bisZu(trenner);
            p = wort = trenner + 2;
            anfänge.push_back(static_cast<Anfang>(p));
        }
    }
    bisZu(n);
    anfänge.push_back(static_cast<Anfang>(n + 2));
}

}  // namespace

bool ListeMitIndexBauen(Rohdaten daten, const BuchstabenWerte& werte, Datenbank& liste, SuchIndex& index) {
    liste = Datenbank();
    index = SuchIndex();
    if (daten.größe == 0 || !daten.bytes) return true;
    try {
        const ByteTabellen t(werte);
        const std::size_t n = daten.größe;
        const char* bytes = daten.bytes.get();
        const std::size_t einträge = TrennerZählen(bytes, n) + 1;
        index.Reservieren(einträge);
        liste.daten_ = std::move(daten);
        liste.lang_ = n + 2 > UINT32_MAX;
        auto anhängen = [&index](Signatur s, std::int16_t wert, std::size_t länge) { index.Anhängen(s, wert, länge); };
        if (liste.lang_) {
            liste.anfänge64_.reserve(einträge + 1);
            Durchgehen(bytes, n, t, werte, liste.anfänge64_, anhängen);
        } else {
            liste.anfänge32_.reserve(einträge + 1);
            Durchgehen(bytes, n, t, werte, liste.anfänge32_, anhängen);
        }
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
