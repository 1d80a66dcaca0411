#include "board/Zuggenerator.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <optional>

#include "board/Ankersuche.h"
#include "board/Fund.h"
#include "board/Helferfaeden.h"
#include "board/Treffpunkt.h"
#include "board/Zusammenfuehrung.h"
#include "data/ZahlLesen.h"

namespace quorvel {

using namespace zugsuche;

namespace {

// The best höchstens of the moves found on one thread, in order, as Zug values.
ZugErgebnis Ausgeben(ZugErgebnis e, std::vector<Fund>& funde, std::size_t höchstens) {
    const std::size_t n = std::min(höchstens, funde.size());
    if (n < funde.size())
        std::partial_sort(funde.begin(), funde.begin() + static_cast<std::ptrdiff_t>(n), funde.end(), FundVorher{});
    else
        std::sort(funde.begin(), funde.end(), FundVorher{});
    e.züge.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        ZugFüllen(funde[i], e.züge[i]);
    return e;
}

// The work of a search in pieces of one anchor and one letter on it: an open anchor can make
// half of all the moves.
struct Stück {
    std::uint8_t senkrecht, zeile, spalte, buchstabe;
};

std::vector<Stück> StückeListe(const Ankersuche& quer, const Ankersuche& senkrecht) {
    std::vector<Stück> stücke;
    for (const Ankersuche* g : {&quer, &senkrecht})
        for (int r = 0; r < N; ++r)
            for (int c = 0; c < N; ++c)
                for (std::uint32_t m = g->AnkerBuchstaben(r, c); m; m &= m - 1)
                    stücke.push_back({static_cast<std::uint8_t>(g == &senkrecht), static_cast<std::uint8_t>(r),
                                      static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(__builtin_ctz(m))});
    return stücke;
}

// Racks with blanks make many times the work of one without: it is shared out among a few
// threads in one round. The squares of the two directions are prepared; then each thread takes
// pieces one at a time as it gets free, with a search of its own that keeps the best of its
// moves (or all of them) and sorts them; then they merge the parts into the output together.
// The output order is total, so the result is the same whatever the threads did, and the
// union of each part's best holds the best of all.
ZugErgebnis TeileAbsuchen(const Brett& brett, const Wortgraph& graph, const std::array<int, kBuchstabenAnzahl>& punkte,
                          const std::array<int, kBuchstabenAnzahl>& bank, int blanks, std::size_t höchstens,
                          Helferfäden& helfer) {
    const unsigned fäden = helfer.Teilnehmer();
    std::vector<Teil> teile(fäden);
    Sammlung keine(teile[0].funde, 0);  // the templates below find nothing themselves
    Ankersuche quer(graph, punkte, bank, blanks, keine), senkrecht(graph, punkte, bank, blanks, keine);
    std::vector<Stück> stücke;
    std::optional<Zusammenführung> zusammen;
    std::exception_ptr fehler;
    // The two preparations go to the first to come, usually the caller, while the helpers wake.
    std::atomic<int> vergeben{0}, vorbereitet{0};
    Ereignis bereit;
    Treffpunkt gefunden(fäden);
    Ereignis angelegt;
    std::atomic<std::size_t> nächstes{0};
    ZugErgebnis e;
    helfer.Ausführen([&](unsigned t) {
        for (int d; (d = vergeben++) < 2;) {
            (d == 0 ? quer : senkrecht).Vorbereiten(brett, d == 1);
            if (++vorbereitet < 2) continue;
            try {
                stücke = StückeListe(quer, senkrecht);
            } catch (...) {
                fehler = std::current_exception();
            }
            bereit.Melden();
        }
        bereit.Abwarten();
        Teil& teil = teile[t];
        try {
            teil.funde.reserve(std::min<std::size_t>(höchstens, 1024));
            Sammlung sammlung(teil.funde, höchstens);
            Ankersuche eigenQuer(quer, sammlung), eigenSenkrecht(senkrecht, sammlung);
            for (std::size_t i = nächstes++; i < stücke.size(); i = nächstes++) {
                const Stück& s = stücke[i];
                (s.senkrecht ? eigenSenkrecht : eigenQuer).FeldAbsuchen(s.zeile, s.spalte, 1u << s.buchstabe);
            }
            teil.anzahl = sammlung.Anzahl();
            sammlung.Ordnen();
        } catch (...) {
            teil.fehler = std::current_exception();
        }
        gefunden.Treffen([&]() noexcept {
            for (const Teil& x : teile)
                if (x.fehler && !fehler) fehler = x.fehler;
            if (fehler) return;
            try {
                zusammen.emplace(teile, höchstens, fäden);
            } catch (...) {
                fehler = std::current_exception();
                zusammen.reset();
            }
        });
        // The result on the caller's heap, where the next search finds the memory again.
        if (t == 0) {
            try {
                if (zusammen) e.züge.resize(zusammen->Anzahl());
            } catch (...) {
                fehler = std::current_exception();
                zusammen.reset();
            }
            angelegt.Melden();
        } else {
            angelegt.Abwarten();
        }
        if (zusammen) zusammen->Bauen(t, e.züge);
    });
    if (fehler) std::rethrow_exception(fehler);
    for (const Teil& teil : teile)
        e.anzahl += teil.anzahl;
    return e;
}

}  // namespace

int SteinPunkte(const BuchstabenWerte& werte, int buchstabe) {
    return AufInt16Runden(werte.JeByte(BuchstabeAusIndex(buchstabe))).value_or(0);
}

ZugErgebnis ZügeFinden(const Brett& brett, const Wortgraph& graph, const BuchstabenWerte& werte, std::string_view bank,
                       std::size_t höchstens) {
    std::array<int, kBuchstabenAnzahl> punkte{};
    for (int i = 0; i < kBuchstabenAnzahl; ++i)
        punkte[static_cast<std::size_t>(i)] = SteinPunkte(werte, i);
    std::array<int, kBuchstabenAnzahl> anzahl{};
    int blanks = 0, steine = 0;
    for (const char c : bank) {
        if (steine == kVolleBank) break;
        const int i = BuchstabenIndex(static_cast<std::uint8_t>(c));
        if (c == '?') {
            ++blanks;
        } else if (i >= 0) {
            ++anzahl[static_cast<std::size_t>(i)];
        } else {
            continue;
        }
        ++steine;
    }
    if (blanks > 0 && !brett.Leer() && Helferfäden::Gemeinsame().Teilnehmer() > 1)
        return TeileAbsuchen(brett, graph, punkte, anzahl, blanks, höchstens, Helferfäden::Gemeinsame());
    std::vector<Fund> funde;
    funde.reserve(std::min<std::size_t>(höchstens, 1024));
    ZugErgebnis e;
    Sammlung sammlung(funde, höchstens);
    Ankersuche g(graph, punkte, anzahl, blanks, sammlung);
    g.Richtung(brett, false);
    e.anzahl = sammlung.Anzahl();
    if (brett.Leer()) {
        // The layout is the same mirrored at the diagonal: every first move down is a first move
        // across turned, with the same score (and no single tile counts as a first move). All
        // first moves lie in one row, so turning keeps their order: the best turned are the turned best.
        e.anzahl *= 2;
        const std::size_t quer = funde.size();
        for (std::size_t i = 0; i < quer; ++i) {
            Fund f = funde[i];
            const std::uint64_t zeile = f.rang >> 16 & 0xFF, spalte = f.rang >> 8 & 0xFF;
            f.rang = (f.rang & ~std::uint64_t{0xFFFFFF}) | spalte << 16 | zeile << 8 | 1u;
            funde.push_back(f);
        }
    } else {
        g.Richtung(brett, true);
        e.anzahl = sammlung.Anzahl();
    }
    return Ausgeben(std::move(e), funde, höchstens);
}

}  // namespace quorvel
