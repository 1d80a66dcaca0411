#pragma once
// The walk of the move search along the lines of the board; part of the move search, not for
// use elsewhere.

#include <algorithm>
#include <array>
#include <cstdint>

#include "board/Anfangsbaum.h"
#include "board/Brett.h"
#include "board/Buchstaben.h"
#include "board/Fund.h"
#include "board/Praemien.h"
#include "board/Wortgraph.h"
#include "data/Text.h"

namespace quorvel::zugsuche {

constexpr int N = Brett::kGröße;
constexpr int kVolleBank = 7;
constexpr int kBonus = 50;
// Outside every mask of the graph.
constexpr int kKeinBuchstabe = kBuchstabenAnzahl;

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

// The moves of one direction of play, found from their anchors: the anchor's letter first,
// then leftwards through the backward beginnings, then rightwards through the word graph.
class Ankersuche {
public:
    Ankersuche(const Wortgraph& graph, const std::array<int, kBuchstabenAnzahl>& punkte,
              const std::array<int, kBuchstabenAnzahl>& bank, int blanks, Sammlung& funde)
        : graph_(graph), anfänge_(graph.Anfänge()), punkte_(punkte), bank_(bank), blanks_(blanks), funde_(&funde) {
        for (int i = 0; i < kBuchstabenAnzahl; ++i) {
            bankGröße_ += bank[static_cast<std::size_t>(i)];
            if (bank[static_cast<std::size_t>(i)] > 0) bankMaske_ |= 1u << i;
        }
        bankGröße_ += blanks;
    }
    // A generator for another thread: the same rack and prepared squares, its own moves.
    Ankersuche(const Ankersuche& vorlage, Sammlung& funde) : Ankersuche(vorlage) { funde_ = &funde; }

    void Richtung(const Brett& brett, bool senkrecht) {
        Vorbereiten(brett, senkrecht);
        for (int r = 0; r < N; ++r)
            ZeileAbsuchen(r);
    }

    // The squares and their cross checks for one direction of play.
    void Vorbereiten(const Brett& brett, bool senkrecht) {
        senkrecht_ = senkrecht;
        zeile_ = -1;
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
    }

    // Every move in line r of the prepared direction.
    void ZeileAbsuchen(int r) {
        for (int c = 0; c < N; ++c)
            FeldAbsuchen(r, c);
    }

    // The moves whose anchor is square c of line r and whose tile there is one of the letters
    // given; no others, so squares and letters may go in any order.
    void FeldAbsuchen(int r, int c, std::uint32_t buchstaben = kAlleBuchstaben) {
        Feld& f = felder_[r][c];
        if (!f.anker || !(f.querMaske & buchstaben)) return;
        if (zeile_ != r) {
            zeile_ = r;
            for (int i = 0; i < N; ++i)
                wort_[i] = felder_[r][i].buchstabe;
        }
        const std::uint32_t maske = f.querMaske;
        f.querMaske &= buchstaben;
        AnkerAbsuchen(c);
        f.querMaske = maske;
    }

    // The letters that may go on the anchor square c of line r, none if it is no anchor.
    std::uint32_t AnkerBuchstaben(int r, int c) const {
        const Feld& f = felder_[r][c];
        return f.anker ? f.querMaske & Verfügbar() : 0;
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
        if (oben == r && unten - r < Anfangsbaum::kTiefe) {
            // Above a word: the letters that make a word in front of it, read backwards through
            // the beginnings instead of trying each letter with the whole word.
            std::uint32_t k = Anfangsbaum::kWurzel;
            for (int i = unten; i > r; --i) {
                const Anfangsbaum::Knoten& n = anfänge_.An(k);
                const int b = felder_[i][c].buchstabe;
                if (!(n.weiter >> b & 1)) return;
                k = n.erste + Wortgraph::BitsZählen(n.weiter & ((1u << b) - 1));
            }
            const Anfangsbaum::Knoten& n = anfänge_.An(k);
            std::uint32_t kind = n.erste;
            for (std::uint32_t m = n.weiter; m; m &= m - 1, ++kind)
                if (anfänge_.An(kind).istWort) f.querMaske |= 1u << __builtin_ctz(m);
            return;
        }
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
            if (anfänge_.An(kind).fehlend > grenze_) continue;
            const int v = Legen(c, l, f);
            Links(kind, 0, v, f.wortFaktor, f.querLänge ? (f.querPunkte + v) * f.wortFaktor : 0,
                  static_cast<std::uint16_t>(1u << c));
            Zurücklegen(l);
        }
        wort_[c] = -1;
    }

    // Tiles are taken as letters only: which of them are blanks is settled when a move is
    // found, so a rack with blanks walks each word once. A letter can go down while a real
    // tile of it is left, or while the letters beyond the real tiles are fewer than the blanks.
    std::uint32_t Verfügbar() const { return überschuss_ < blanks_ ? kAlleBuchstaben : bankMaske_; }
    // Puts letter l on square pos at its full value; returns that value with the letter premium.
    int Legen(int pos, int l, const Feld& f) {
        const auto li = static_cast<std::size_t>(l);
        if (--bank_[li] < 0) ++überschuss_;
        if (bank_[li] == 0) bankMaske_ &= ~(1u << l);
        wort_[pos] = static_cast<std::int8_t>(l);
        const int v = punkte_[li] * f.buchstabenFaktor;
        wert_[pos] = v;
        querFaktor_[pos] = static_cast<std::int8_t>(f.querLänge ? f.wortFaktor : 0);
        return v;
    }
    void Zurücklegen(int l) {
        const auto li = static_cast<std::size_t>(l);
        if (bank_[li]++ < 0) --überschuss_;
        if (bank_[li] > 0) bankMaske_ |= 1u << l;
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
        // Left squares and rack tiles that remain once this one is down.
        const int rest = std::min(grenze_ - länge - 1, bankGröße_ - n - 1);
        for (std::uint32_t m = k.weiter & Verfügbar(); m; m &= m - 1) {
            const int l = __builtin_ctz(m);
            const std::uint32_t kind = k.erste + Wortgraph::BitsZählen(k.weiter & ((1u << l) - 1));
            if (anfänge_.An(kind).fehlend > rest) continue;
            const int v = Legen(pos, l, f);
            Links(kind, länge + 1, summe + v, faktor * f.wortFaktor, quer, neu);
            Zurücklegen(l);
        }
        wort_[pos] = -1;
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
        if (wort && pos > anker_) Aufnehmen(pos, summe, faktor, quer, gelegtAnzahl, gelegt);
        if (pos >= N || gelegtAnzahl >= bankGröße_) return;
        const Feld& f = reihe[pos];
        const std::uint32_t weiter = graph_.Weiter(k);
        const std::uint32_t enden = graph_.Enden(k);
        const std::uint32_t erste = graph_.ErsteKante(k);
        const auto neu = static_cast<std::uint16_t>(gelegt | 1u << pos);
        for (std::uint32_t m = weiter & f.querMaske & Verfügbar(); m; m &= m - 1) {
            const int l = __builtin_ctz(m);
            const Wortgraph::Knoten n = graph_.Kante(erste + Wortgraph::BitsZählen(weiter & ((1u << l) - 1)));
            const int v = Legen(pos, l, f);
            const int q = f.querLänge ? (f.querPunkte + v) * f.wortFaktor : 0;
            Rechts(pos + 1, n, enden >> l & 1, summe + v, faktor * f.wortFaktor, quer + q, gelegtAnzahl + 1, neu);
            Zurücklegen(l);
        }
        wort_[pos] = -1;
    }

    // Records the word from anfang_ to ende once for every way of making its placed tiles blanks
    // that the rack allows; a blank takes its letter's points out of the main and the cross word.
    void Aufnehmen(int ende, int summe, int faktor, int quer, int gelegtAnzahl, std::uint16_t gelegt) {
        const int länge = ende - anfang_;
        if (gelegtAnzahl == 1) {
            // A single tile counts in the direction of its longer word, across when equal.
            const int q = felder_[zeile_][__builtin_ctz(gelegt)].querLänge;
            if (senkrecht_ ? q >= länge : q > länge) return;
        }
        const int voll = summe * faktor + quer + (gelegtAnzahl == kVolleBank ? kBonus : 0);
        const auto zeile = static_cast<std::uint64_t>(senkrecht_ ? anfang_ : zeile_);
        const auto spalte = static_cast<std::uint64_t>(senkrecht_ ? zeile_ : anfang_);
        const std::uint64_t lage = zeile << 16 | spalte << 8 | (senkrecht_ ? 1u : 0u);
        // Blanks only lower the score: when the word with all tiles real cannot be among the
        // kept moves, neither can any of its blank choices.
        if (!funde_->KannHinein(Rang(voll, lage))) {
            funde_->Zählen(Belegungen(gelegt, gelegtAnzahl));
            return;
        }
        Fund f;
        std::uint64_t wort[2] = {0, 0};
        for (int i = 0; i < länge; ++i) {
            const std::uint8_t b = BuchstabeAusIndex(wort_[anfang_ + i]);
            const std::uint64_t zeichen = felder_[zeile_][anfang_ + i].blank ? KleinZeichen(b) : b;
            wort[i >> 3] |= zeichen << (56 - 8 * (i & 7));
        }
        f.länge = static_cast<std::uint8_t>(länge);
        f.gelegt = static_cast<std::uint16_t>(gelegt >> anfang_);
        auto hinzufügen = [&](int punkte, const std::uint64_t* w) {
            f.rang = Rang(punkte, lage);
            f.wort[0] = w[0];
            f.wort[1] = w[1];
            funde_->Hinzufügen(f);
        };
        if (überschuss_ == 0) hinzufügen(voll, wort);
        if (blanks_ == 0) return;
        // Every choice of 1 to blanks_ placed squares as blanks that covers each letter put
        // down beyond its real tiles.
        Wahl w{};
        for (std::uint32_t m = gelegt; m; m &= m - 1)
            w.felder[static_cast<std::size_t>(w.anzahl++)] = static_cast<std::int8_t>(__builtin_ctz(m));
        for (int i = 0; i < w.anzahl; ++i) {
            const auto li = static_cast<std::size_t>(wort_[w.felder[static_cast<std::size_t>(i)]]);
            w.fehlt[li] = static_cast<std::int8_t>(std::max(0, -bank_[li]));
        }
        w.faktor = faktor;
        Wählen(w, 0, 0, überschuss_, voll, wort, hinzufügen);
    }

    static std::uint64_t Rang(int punkte, std::uint64_t lage) {
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(INT32_MAX) - punkte) << 32 | lage;
    }

    // How many moves the word just found makes: the ways of choosing up to blanks_ of its placed
    // squares as blanks such that each letter gets as many as it needs beyond its real tiles
    // (none chosen is the move without blanks). Per letter, k of its g squares in C(g, k) ways;
    // the letters multiply as polynomials in the number of blanks, and those that need none
    // together give (1 + x)^g.
    std::size_t Belegungen(std::uint16_t gelegt, int gelegtAnzahl) const {
        if (blanks_ == 0) return 1;
        static constexpr auto kBinom = [] {
            std::array<std::array<std::uint8_t, kVolleBank + 1>, kVolleBank + 1> b{};
            for (std::size_t n = 0; n <= kVolleBank; ++n) {
                b[n][0] = 1;
                for (std::size_t k = 1; k <= n; ++k)
                    b[n][k] = static_cast<std::uint8_t>(b[n - 1][k - 1] + (k < n ? b[n - 1][k] : 0));
            }
            return b;
        }();
        const auto höchstens = static_cast<std::size_t>(std::min(blanks_, kVolleBank));
        auto g = static_cast<std::size_t>(gelegtAnzahl);
        std::array<std::size_t, kVolleBank + 1> p{};
        if (überschuss_ > 0) {
            // The letters that need blanks, at most überschuss_ of them, with their squares.
            std::array<int, kVolleBank> bedürftig{}, felder{};
            std::size_t anzahl = 0;
            for (std::uint32_t m = gelegt; m; m &= m - 1) {
                const int l = wort_[static_cast<std::size_t>(__builtin_ctz(m))];
                if (bank_[static_cast<std::size_t>(l)] >= 0) continue;
                std::size_t i = 0;
                while (i < anzahl && bedürftig[i] != l)
                    ++i;
                if (i == anzahl) bedürftig[anzahl++] = l;
                ++felder[i];
                --g;
            }
            p[0] = 1;
            std::size_t grad = 0;
            for (std::size_t i = 0; i < anzahl; ++i) {
                const auto gl = static_cast<std::size_t>(felder[i]);
                const auto f = static_cast<std::size_t>(-bank_[static_cast<std::size_t>(bedürftig[i])]);
                std::array<std::size_t, kVolleBank + 1> q{};
                for (std::size_t a = 0; a <= grad; ++a)
                    for (std::size_t k = f; k <= gl && a + k <= höchstens; ++k)
                        q[a + k] += p[a] * kBinom[gl][k];
                p = q;
                grad = std::min(grad + gl, höchstens);
            }
        } else {
            p[0] = 1;
        }
        // Times (1 + x)^g for the squares of letters that need no blank, up to x^höchstens.
        std::size_t n = 0;
        for (std::size_t k = 0; k <= höchstens; ++k)
            for (std::size_t j = 0; j <= k && j <= g; ++j)
                n += p[k - j] * kBinom[g][j];
        return n;
    }

    struct Wahl {
        std::array<std::int8_t, kVolleBank> felder;
        int anzahl;
        std::array<std::int8_t, kBuchstabenAnzahl> fehlt;  // blanks each letter still needs
        int faktor;
    };

    template <typename Hinzufügen>
    void Wählen(Wahl& w, int ab, int gewählt, int fehlt, int punkte, const std::uint64_t* wort,
                Hinzufügen& hinzufügen) {
        for (int j = ab; j < w.anzahl; ++j) {
            if (w.anzahl - j < fehlt) return;
            const int pos = w.felder[static_cast<std::size_t>(j)];
            const auto li = static_cast<std::size_t>(wort_[pos]);
            const bool deckt = w.fehlt[li] > 0;
            const int nochFehlt = fehlt - (deckt ? 1 : 0);
            // Without this letter's need covered first, a square of another letter cannot help.
            if (!deckt && fehlt > 0 && blanks_ - gewählt <= fehlt) continue;
            const int i = pos - anfang_;
            std::uint64_t w2[2] = {wort[0], wort[1]};
            w2[i >> 3] |= std::uint64_t{0x20} << (56 - 8 * (i & 7));  // lower case
            const int p = punkte - wert_[pos] * w.faktor - wert_[pos] * querFaktor_[pos];
            if (deckt) --w.fehlt[li];
            if (nochFehlt == 0) hinzufügen(p, w2);
            if (gewählt + 1 < blanks_) Wählen(w, j + 1, gewählt + 1, nochFehlt, p, w2, hinzufügen);
            if (deckt) ++w.fehlt[li];
        }
    }

    const Wortgraph& graph_;
    const Anfangsbaum& anfänge_;
    const std::array<int, kBuchstabenAnzahl>& punkte_;
    std::array<int, kBuchstabenAnzahl> bank_;
    int blanks_;
    int bankGröße_ = 0;
    std::uint32_t bankMaske_ = 0;  // letters with a real tile left
    int überschuss_ = 0;           // letters down beyond their real tiles: blanks they need at least
    int grenze_ = 0;               // tiles that may go left of the anchor
    Sammlung* funde_;

    std::array<std::array<Feld, N>, N> felder_{};
    bool senkrecht_ = false;
    int zeile_ = -1, anker_ = 0, anfang_ = 0;  // zeile_: the line wort_ holds, -1 none
    std::array<std::int8_t, N> wort_{};        // the row's letters with the tiles being tried
    std::array<int, N> wert_{};                // a placed tile's points with its letter premium
    std::array<std::int8_t, N> querFaktor_{};  // its cross word's word premium, 0 without cross word
};

}  // namespace quorvel::zugsuche
