#include "board/Zuggenerator.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "board/Praemien.h"
#include "data/ZahlLesen.h"

namespace quorvel {

namespace {

constexpr int N = Brett::kGröße;
constexpr int kVolleBank = 7;
constexpr int kBonus = 50;
// Outside every mask of the graph.
constexpr int kKeinBuchstabe = kBuchstabenAnzahl;

// A found move before it becomes a Zug: cheap to keep, compare and sort.
struct Fund {
    std::int32_t punkte;
    std::uint8_t zeile, spalte, senkrecht, länge;
    std::uint16_t gelegt;  // bit i: letter i of the word is placed by the move
    char wort[N];          // blanks in lower case
};

bool FundVorher(const Fund& a, const Fund& b) {
    if (a.punkte != b.punkte) return a.punkte > b.punkte;
    if (a.zeile != b.zeile) return a.zeile < b.zeile;
    if (a.spalte != b.spalte) return a.spalte < b.spalte;
    if (a.senkrecht != b.senkrecht) return a.senkrecht < b.senkrecht;
    const int c = std::memcmp(a.wort, b.wort, std::min(a.länge, b.länge));
    return c != 0 ? c < 0 : a.länge < b.länge;
}

Zug ZugAusFund(const Fund& f) {
    Zug z;
    z.punkte = f.punkte;
    z.zeile = f.zeile;
    z.spalte = f.spalte;
    z.senkrecht = f.senkrecht != 0;
    z.wort.assign(f.wort, f.länge);
    z.steine.reserve(static_cast<std::size_t>(__builtin_popcount(f.gelegt)));
    for (int i = 0; i < f.länge; ++i) {
        if (!(f.gelegt >> i & 1)) continue;
        const auto b = static_cast<std::uint8_t>(f.wort[i]);
        const std::uint8_t gross = GrossZeichen(b);
        z.steine.push_back({f.zeile + (z.senkrecht ? i : 0), f.spalte + (z.senkrecht ? 0 : i), gross, gross != b});
    }
    return z;
}

// One square of the board as seen by one direction of play.
struct Feld {
    std::int8_t buchstabe = -1;  // letter index of the tile, -1 empty
    bool blank = false;
    bool anker = false;           // empty, next to a tile
    std::int8_t querLänge = 0;    // letters of the word across the direction of play, 0 if none
    std::uint32_t querMaske = 0;  // letters a tile here may show
    std::int32_t querPunkte = 0;  // points of the board's tiles in that word
    std::int32_t punkte = 0;      // points of the tile on it
    std::int8_t buchstabenFaktor = 1, wortFaktor = 1;
};

class Generator {
public:
    Generator(const Wortgraph& graph, const std::array<int, kBuchstabenAnzahl>& punkte,
              const std::array<int, kBuchstabenAnzahl>& bank, int blanks, std::vector<Fund>& funde)
        : graph_(graph), anfänge_(graph.Anfänge()), punkte_(punkte), bank_(bank), blanks_(blanks), funde_(funde) {
        for (int i = 0; i < kBuchstabenAnzahl; ++i) {
            bankGröße_ += bank[static_cast<std::size_t>(i)];
            if (bank[static_cast<std::size_t>(i)] > 0) bankMaske_ |= 1u << i;
        }
        bankGröße_ += blanks;
    }

    void Richtung(const Brett& brett, bool senkrecht) {
        senkrecht_ = senkrecht;
        const bool erster = brett.Leer();
        for (int r = 0; r < N; ++r)
            for (int c = 0; c < N; ++c) {
                const Stein& s = senkrecht ? brett.An(c, r) : brett.An(r, c);
                Feld& f = felder_[r][c];
                f = Feld{};
                if (s.buchstabe) {
                    // A byte that is no letter blocks every word through it.
                    const int b = BuchstabenIndex(s.buchstabe);
                    f.buchstabe = static_cast<std::int8_t>(b < 0 ? kKeinBuchstabe : b);
                    f.blank = s.blank;
                    f.punkte = s.blank || b < 0 ? 0 : punkte_[static_cast<std::size_t>(b)];
                }
                const Prämie p = senkrecht ? PrämieAn(c, r) : PrämieAn(r, c);
                f.buchstabenFaktor = static_cast<std::int8_t>(BuchstabenFaktor(p));
                f.wortFaktor = static_cast<std::int8_t>(WortFaktor(p));
            }
        for (int r = 0; r < N; ++r)
            for (int c = 0; c < N; ++c)
                if (felder_[r][c].buchstabe < 0) QuerPrüfen(r, c, erster);
        for (int r = 0; r < N; ++r) {
            zeile_ = r;
            for (int c = 0; c < N; ++c) {
                wort_[c] = felder_[r][c].buchstabe;
                wortBlank_[c] = felder_[r][c].blank;
            }
            for (int c = 0; c < N; ++c)
                if (felder_[r][c].anker && felder_[r][c].querMaske) AnkerAbsuchen(c);
        }
    }

private:
    // What may go on an empty square so that the word across the direction of play is one.
    void QuerPrüfen(int r, int c, bool erster) {
        Feld& f = felder_[r][c];
        auto belegt = [this](int rr, int cc) {
            return rr >= 0 && rr < N && cc >= 0 && cc < N && felder_[rr][cc].buchstabe >= 0;
        };
        f.anker = erster ? (r == Brett::kMitte && c == Brett::kMitte)
                         : belegt(r - 1, c) || belegt(r + 1, c) || belegt(r, c - 1) || belegt(r, c + 1);
        int oben = r, unten = r;
        while (belegt(oben - 1, c))
            --oben;
        while (belegt(unten + 1, c))
            ++unten;
        if (oben == r && unten == r) {
            f.querMaske = kAlleBuchstaben;
            return;
        }
        f.querLänge = static_cast<std::int8_t>(unten - oben + 1);
        for (int i = oben; i <= unten; ++i)
            if (i != r) f.querPunkte += felder_[i][c].punkte;
        Wortgraph::Knoten k = graph_.Wurzel();
        for (int i = oben; i < r; ++i) {
            const int b = felder_[i][c].buchstabe;
            if (!(graph_.Weiter(k) >> b & 1)) return;
            k = graph_.Folge(k, b);
        }
        if (unten == r) {
            f.querMaske = graph_.Enden(k);
            return;
        }
        for (std::uint32_t m = graph_.Weiter(k); m; m &= m - 1) {
            const int l = __builtin_ctz(m);
            Wortgraph::Knoten n = graph_.Folge(k, l);
            bool gut = true;
            for (int i = r + 1; i < unten && gut; ++i) {
                const int b = felder_[i][c].buchstabe;
                gut = graph_.Weiter(n) >> b & 1;
                if (gut) n = graph_.Folge(n, b);
            }
            if (gut && (graph_.Enden(n) >> felder_[unten][c].buchstabe & 1)) f.querMaske |= 1u << l;
        }
    }

    void AnkerAbsuchen(int c) {
        anker_ = c;
        const auto& reihe = felder_[zeile_];
        if (c > 0 && reihe[c - 1].buchstabe >= 0) {
            int s = c - 1;
            while (s > 0 && reihe[s - 1].buchstabe >= 0)
                --s;
            Wortgraph::Knoten k = graph_.Wurzel();
            int summe = 0;
            for (int i = s; i < c; ++i) {
                const int b = reihe[i].buchstabe;
                if (!(graph_.Weiter(k) >> b & 1)) return;
                k = graph_.Folge(k, b);
                summe += reihe[i].punkte;
            }
            anfang_ = s;
            Rechts(c, k, false, summe, 1, 0, 0, 0);
            return;
        }
        int grenze = 0;
        while (c - grenze - 1 >= 0 && reihe[c - grenze - 1].buchstabe < 0 && !reihe[c - grenze - 1].anker)
            ++grenze;
        grenze_ = std::min(grenze, bankGröße_ - 1);
        // The anchor's letter first, then leftwards through the backward beginnings.
        const Anfangsbaum::Knoten& wurzel = anfänge_.An(Anfangsbaum::kWurzel);
        const Feld& f = reihe[c];
        for (std::uint32_t m = wurzel.weiter & f.querMaske & Verfügbar(); m; m &= m - 1) {
            const int l = __builtin_ctz(m);
            const std::uint32_t kind = wurzel.erste + Wortgraph::BitsZählen(wurzel.weiter & ((1u << l) - 1));
            wort_[c] = static_cast<std::int8_t>(l);
            const auto gelegt = static_cast<std::uint16_t>(1u << c);
            if (bank_[static_cast<std::size_t>(l)] > 0) {
                Nehmen(l);
                wortBlank_[c] = false;
                const int v = punkte_[static_cast<std::size_t>(l)] * f.buchstabenFaktor;
                const int q = f.querLänge ? (f.querPunkte + v) * f.wortFaktor : 0;
                Links(kind, 0, v, f.wortFaktor, q, gelegt);
                Zurücklegen(l);
            }
            if (blanks_ > 0) {
                --blanks_;
                wortBlank_[c] = true;
                const int q = f.querLänge ? f.querPunkte * f.wortFaktor : 0;
                Links(kind, 0, 0, f.wortFaktor, q, gelegt);
                ++blanks_;
            }
        }
        wort_[c] = -1;
        wortBlank_[c] = false;
    }

    // Letters a rack tile can show: those left on it, or all while a blank is left.
    std::uint32_t Verfügbar() const { return blanks_ > 0 ? kAlleBuchstaben : bankMaske_; }
    void Nehmen(int l) {
        if (--bank_[static_cast<std::size_t>(l)] == 0) bankMaske_ &= ~(1u << l);
    }
    void Zurücklegen(int l) {
        ++bank_[static_cast<std::size_t>(l)];
        bankMaske_ |= 1u << l;
    }

    // `länge` tiles left of the anchor are down; the run they make with the anchor's is node r.
    void Links(std::uint32_t r, int länge, int summe, int faktor, int quer, std::uint16_t gelegt) {
        const Anfangsbaum::Knoten& k = anfänge_.An(r);
        const int n = länge + 1;
        if (k.graphKnoten != Anfangsbaum::kKeinAnfang) {
            anfang_ = anker_ - länge;
            Rechts(anker_ + 1, k.graphKnoten, k.istWort != 0, summe, faktor, quer, n, gelegt);
        }
        if (länge >= grenze_ || n >= bankGröße_) return;
        const int pos = anker_ - länge - 1;
        const Feld& f = felder_[zeile_][pos];
        const auto neu = static_cast<std::uint16_t>(gelegt | 1u << pos);
        for (std::uint32_t m = k.weiter & Verfügbar(); m; m &= m - 1) {
            const int l = __builtin_ctz(m);
            const std::uint32_t kind = k.erste + Wortgraph::BitsZählen(k.weiter & ((1u << l) - 1));
            wort_[pos] = static_cast<std::int8_t>(l);
            if (bank_[static_cast<std::size_t>(l)] > 0) {
                Nehmen(l);
                wortBlank_[pos] = false;
                Links(kind, länge + 1, summe + punkte_[static_cast<std::size_t>(l)] * f.buchstabenFaktor,
                      faktor * f.wortFaktor, quer, neu);
                Zurücklegen(l);
            }
            if (blanks_ > 0) {
                --blanks_;
                wortBlank_[pos] = true;
                Links(kind, länge + 1, summe, faktor * f.wortFaktor, quer, neu);
                ++blanks_;
            }
        }
        wort_[pos] = -1;
        wortBlank_[pos] = false;
    }

    void Rechts(int pos, Wortgraph::Knoten k, bool wort, int summe, int faktor, int quer, int gelegtAnzahl,
                std::uint16_t gelegt) {
        const auto& reihe = felder_[zeile_];
        if (pos < N && reihe[pos].buchstabe >= 0) {
            const int b = reihe[pos].buchstabe;
            if (graph_.Weiter(k) >> b & 1)
                Rechts(pos + 1, graph_.Folge(k, b), graph_.Enden(k) >> b & 1, summe + reihe[pos].punkte, faktor, quer,
                       gelegtAnzahl, gelegt);
            return;
        }
        if (wort && pos > anker_)
            Aufnehmen(pos, summe * faktor + quer + (gelegtAnzahl == kVolleBank ? kBonus : 0), gelegtAnzahl, gelegt);
        if (pos >= N || gelegtAnzahl >= bankGröße_) return;
        const Feld& f = reihe[pos];
        const std::uint32_t weiter = graph_.Weiter(k);
        const std::uint32_t enden = graph_.Enden(k);
        const std::uint32_t erste = graph_.ErsteKante(k);
        const auto neu = static_cast<std::uint16_t>(gelegt | 1u << pos);
        for (std::uint32_t m = weiter & f.querMaske & Verfügbar(); m; m &= m - 1) {
            const int l = __builtin_ctz(m);
            const auto li = static_cast<std::size_t>(l);
            const Wortgraph::Knoten n = graph_.Kante(erste + Wortgraph::BitsZählen(weiter & ((1u << l) - 1)));
            const bool istWort = enden >> l & 1;
            wort_[pos] = static_cast<std::int8_t>(l);
            if (bank_[li] > 0) {
                Nehmen(l);
                wortBlank_[pos] = false;
                const int v = punkte_[li] * f.buchstabenFaktor;
                const int q = f.querLänge ? (f.querPunkte + v) * f.wortFaktor : 0;
                Rechts(pos + 1, n, istWort, summe + v, faktor * f.wortFaktor, quer + q, gelegtAnzahl + 1, neu);
                Zurücklegen(l);
            }
            if (blanks_ > 0) {
                --blanks_;
                wortBlank_[pos] = true;
                const int q = f.querLänge ? f.querPunkte * f.wortFaktor : 0;
                Rechts(pos + 1, n, istWort, summe, faktor * f.wortFaktor, quer + q, gelegtAnzahl + 1, neu);
                ++blanks_;
            }
        }
        wort_[pos] = -1;
        wortBlank_[pos] = false;
    }

    void Aufnehmen(int ende, int punkte, int gelegtAnzahl, std::uint16_t gelegt) {
        const int länge = ende - anfang_;
        if (gelegtAnzahl == 1) {
            // A single tile counts in the direction of its longer word, across when equal.
            const int quer = felder_[zeile_][__builtin_ctz(gelegt)].querLänge;
            if (senkrecht_ ? quer >= länge : quer > länge) return;
        }
        Fund f;
        f.punkte = punkte;
        f.zeile = static_cast<std::uint8_t>(senkrecht_ ? anfang_ : zeile_);
        f.spalte = static_cast<std::uint8_t>(senkrecht_ ? zeile_ : anfang_);
        f.senkrecht = senkrecht_;
        f.länge = static_cast<std::uint8_t>(länge);
        f.gelegt = static_cast<std::uint16_t>(gelegt >> anfang_);
        for (int i = 0; i < länge; ++i) {
            const std::uint8_t b = BuchstabeAusIndex(wort_[anfang_ + i]);
            f.wort[i] = static_cast<char>(wortBlank_[anfang_ + i] ? KleinZeichen(b) : b);
        }
        funde_.push_back(f);
    }

    const Wortgraph& graph_;
    const Anfangsbaum& anfänge_;
    const std::array<int, kBuchstabenAnzahl>& punkte_;
    std::array<int, kBuchstabenAnzahl> bank_;
    int blanks_;
    int bankGröße_ = 0;
    std::uint32_t bankMaske_ = 0;  // letters with a tile left
    int grenze_ = 0;               // tiles that may go left of the anchor
    std::vector<Fund>& funde_;

    std::array<std::array<Feld, N>, N> felder_{};
    bool senkrecht_ = false;
    int zeile_ = 0, anker_ = 0, anfang_ = 0;
    std::array<std::int8_t, N> wort_{};  // the row's letters with the tiles being tried
    std::array<bool, N> wortBlank_{};
};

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
    std::vector<Fund> funde;
    funde.reserve(1024);
    Generator g(graph, punkte, anzahl, blanks, funde);
    g.Richtung(brett, false);
    g.Richtung(brett, true);

    ZugErgebnis e;
    e.anzahl = funde.size();
    const std::size_t n = std::min(höchstens, funde.size());
    if (n < funde.size())
        std::partial_sort(funde.begin(), funde.begin() + static_cast<std::ptrdiff_t>(n), funde.end(), FundVorher);
    else
        std::sort(funde.begin(), funde.end(), FundVorher);
    e.züge.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        e.züge.push_back(ZugAusFund(funde[i]));
    return e;
}

}  // namespace quorvel
