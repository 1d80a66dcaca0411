#include "search/SuchIndex.h"

#include <array>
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

void SuchIndex::Anhängen(Signatur signatur, std::int16_t wert, std::size_t länge) {
    masken_.push_back(signatur.bits);
    doppelt_.push_back(signatur.doppelt);
    werte_.push_back(wert);
    längen_.push_back(länge >= kLängeVoll ? kLängeVoll : static_cast<std::uint8_t>(länge));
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

// One pass over the bytes: each CR LF closes an entry, every other byte goes into the
// entry's signature and value.
template <typename Anfang>
void Durchgehen(const char* bytes, std::size_t n, const ByteTabellen& t, const BuchstabenWerte& werte,
                std::vector<Anfang>& anfänge, SuchIndex& index,
                void (SuchIndex::*anhängen)(Signatur, std::int16_t, std::size_t)) {
    std::size_t anfang = 0;
    Signatur signatur;
    std::int64_t summe = 0;
    anfänge.push_back(0);
    auto schliessen = [&](std::size_t ende) {
        (index.*anhängen)(signatur, Wert(werte, std::string_view(bytes + anfang, ende - anfang), summe), ende - anfang);
        signatur = Signatur();
        summe = 0;
    };
    std::size_t p = 0;
    while (p < n) {
        const auto c = static_cast<std::uint8_t>(bytes[p]);
        if (c == '\r' && p + 1 < n && bytes[p + 1] == '\n') {
            schliessen(p);
            p += 2;
            anfang = p;
            anfänge.push_back(static_cast<Anfang>(p));
            continue;
        }
        signatur.Hinzu(t.bit[c]);
        summe += t.wert[c];
        ++p;
    }
    schliessen(n);
    anfänge.push_back(static_cast<Anfang>(n + 2));
}

std::size_t TrennerZählen(const char* p, std::size_t n) {
    std::size_t k = 0;
    for (std::size_t i = 0; i + 1 < n; ++i)
        k += (p[i] == '\r') & (p[i + 1] == '\n');
    return k;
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
        if (liste.lang_) {
            liste.anfänge64_.reserve(einträge + 1);
            Durchgehen(bytes, n, t, werte, liste.anfänge64_, index, &SuchIndex::Anhängen);
        } else {
            liste.anfänge32_.reserve(einträge + 1);
            Durchgehen(bytes, n, t, werte, liste.anfänge32_, index, &SuchIndex::Anhängen);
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
