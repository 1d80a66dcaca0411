/*
 * Finds the legal moves by trial: each listed word is laid from each square in both directions,
 * and whatever breaks a rule is dropped. AlleZüge first rejects by position, contact and rack; it
 * then goes through the ways to use blanks and puts the tiles on a copy of the board. The helpers
 * read the cross words from that copy and score them, so the tiles must be set before they are
 * called. The caller's board stays unchanged and the result comes back sorted.
 */
#include "BrettOrakel.h"

#include <algorithm>
#include <array>
#include <set>

#include "board/Buchstaben.h"
#include "board/Praemien.h"
#include "data/ZahlLesen.h"

namespace quorvel::orakel {

namespace {

constexpr int N = Brett::kGröße;

// Must come first in each test of a neighbouring square, since && then keeps Belegt from being
// asked about one off the board.
bool Drauf(int z, int s) {
    return z >= 0 && z < N && s >= 0 && s < N;
}

// A blank counts 0 whatever letter it shows; a letter value that does not round to 16 bits counts
// 0 too.
int Punkte(const BuchstabenWerte& werte, const Stein& stein) {
    if (stein.blank) return 0;
    return AufInt16Runden(werte.JeByte(stein.buchstabe)).value_or(0);
}

// The run of tiles through (z, s) in the given direction, on a board that holds the move.
struct Lauf {
    int z0, s0, länge;
};
// Goes back to the first tile, then counts forward. A tile set at row 7 between tiles at rows 6
// and 8 gives, downwards, start 6 and length 3.
Lauf LaufDurch(const Brett& b, int z, int s, bool senkrecht) {
    const int dz = senkrecht ? 1 : 0, ds = senkrecht ? 0 : 1;
    int z0 = z, s0 = s;
    while (Drauf(z0 - dz, s0 - ds) && b.Belegt(z0 - dz, s0 - ds)) {
        z0 -= dz;
        s0 -= ds;
    }
    int länge = 0;
    while (Drauf(z0 + länge * dz, s0 + länge * ds) && b.Belegt(z0 + länge * dz, s0 + länge * ds))
        ++länge;
    return {z0, s0, länge};
}

Text Großtext(const Brett& b, const Lauf& l, bool senkrecht) {
    Text t;
    for (int i = 0; i < l.länge; ++i)
        t += static_cast<char>(b.An(l.z0 + (senkrecht ? i : 0), l.s0 + (senkrecht ? 0 : i)).buchstabe);
    return t;
}

// A word's points: letter premiums and word premiums only where `neu` marks a placed tile.
int WortPunkte(const Brett& b, const Lauf& l, bool senkrecht, const std::set<std::pair<int, int>>& neu,
               const BuchstabenWerte& werte) {
    // The factor waits until the sum is complete, as word premiums apply to letters before and
    // after them; two doubled-word squares give 4.
    int summe = 0, faktor = 1;
    for (int i = 0; i < l.länge; ++i) {
        const int z = l.z0 + (senkrecht ? i : 0), s = l.s0 + (senkrecht ? 0 : i);
        int p = Punkte(werte, b.An(z, s));
        if (neu.count({z, s})) {
            const Prämie pr = PrämieAn(z, s);
            if (pr == Prämie::BuchstabeDoppelt) p *= 2;
            if (pr == Prämie::BuchstabeDreifach) p *= 3;
            if (pr == Prämie::WortDoppelt) faktor *= 2;
            if (pr == Prämie::WortDreifach) faktor *= 3;
        }
        summe += p;
    }
    return summe * faktor;
}

}  // namespace

std::vector<Zug> AlleZüge(const Brett& brett, const std::vector<std::string>& wörter, const BuchstabenWerte& werte,
                          std::string_view bank) {
    // As a set, so a word listed twice gives its moves once.
    const std::set<std::string> liste(wörter.begin(), wörter.end());
    std::array<int, 256> vorrat{};
    int blanks = 0;
    for (const char c : bank)
        c == '?' ? ++blanks : ++vorrat[static_cast<std::uint8_t>(c)];
    const bool erster = brett.Leer();
    std::vector<Zug> züge;
    std::vector<int> frei;
    for (const bool senkrecht : {false, true})
        for (int z = 0; z < N; ++z)
            for (int s = 0; s < N; ++s)
                for (const std::string& wort : liste) {
                    const int L = static_cast<int>(wort.size());
                    const int dz = senkrecht ? 1 : 0, ds = senkrecht ? 0 : 1;
                    if (!Drauf(z + (L - 1) * dz, s + (L - 1) * ds)) continue;
                    // A tile right before or after would make the word on the board longer than
                    // the listed one.
                    if (Drauf(z - dz, s - ds) && brett.Belegt(z - dz, s - ds)) continue;
                    if (Drauf(z + L * dz, s + L * ds) && brett.Belegt(z + L * dz, s + L * ds)) continue;
                    bool passt = true;
                    // Gathers the places in the word whose squares are still empty; squares with a
                    // tile must already hold the right letter.
                    frei.clear();
                    for (int i = 0; i < L && passt; ++i) {
                        const Stein& st = brett.An(z + i * dz, s + i * ds);
                        if (!st.buchstabe)
                            frei.push_back(i);
                        else
                            passt = st.buchstabe == static_cast<std::uint8_t>(wort[static_cast<std::size_t>(i)]);
                    }
                    // Nothing to lay is no move, and more than seven tiles do not fit one turn.
                    if (!passt || frei.empty() || frei.size() > 7) continue;
                    // Contact: the first move covers H8, every later one touches a tile.
                    bool berührt = false;
                    for (const int i : frei) {
                        const int nz = z + i * dz, ns = s + i * ds;
                        if (erster) berührt = berührt || (nz == Brett::kMitte && ns == Brett::kMitte);
                        for (const auto& [oz, os] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
                            if (!erster && Drauf(nz + oz, ns + os) && brett.Belegt(nz + oz, ns + os)) berührt = true;
                    }
                    if (!berührt) continue;
                    // Rack too short even with every blank: no choice below can work.
                    std::array<int, 256> bedarf{};
                    // With one E in stock, the second E needed brings `bedarf` to 2 and counts as
                    // one missing.
                    int fehlt = 0;
                    for (const int i : frei)
                        if (++bedarf[static_cast<std::uint8_t>(wort[static_cast<std::size_t>(i)])] >
                            vorrat[static_cast<std::uint8_t>(wort[static_cast<std::size_t>(i)])])
                            ++fehlt;
                    if (fehlt > blanks) continue;
                    // Every choice of which placed tiles are blanks.
                    for (unsigned wahl = 0; wahl < (1u << frei.size()); ++wahl) {
                        std::array<int, 256> nötig{};
                        int nötigBlanks = 0;
                        for (std::size_t k = 0; k < frei.size(); ++k) {
                            // Bit k stands for the k-th free square: with three free squares, 5
                            // (binary 101) lays blanks on the first and third.
                            if (wahl >> k & 1)
                                ++nötigBlanks;
                            else
                                ++nötig[static_cast<std::uint8_t>(wort[static_cast<std::size_t>(frei[k])])];
                        }
                        bool reicht = nötigBlanks <= blanks;
                        for (const int i : frei) {
                            const auto b = static_cast<std::uint8_t>(wort[static_cast<std::size_t>(i)]);
                            reicht = reicht && vorrat[b] >= nötig[b];
                        }
                        if (!reicht) continue;

                        Brett nachher = brett;
                        std::set<std::pair<int, int>> neu;
                        Zug zug;
                        zug.zeile = z;
                        zug.spalte = s;
                        zug.senkrecht = senkrecht;
                        for (std::size_t k = 0; k < frei.size(); ++k) {
                            const int i = frei[k];
                            const GelegterStein g{z + i * dz, s + i * ds,
                                                  static_cast<std::uint8_t>(wort[static_cast<std::size_t>(i)]),
                                                  (wahl >> k & 1) != 0};
                            zug.steine.push_back(g);
                            nachher.Setzen(g.zeile, g.spalte, Stein{g.buchstabe, g.blank});
                            neu.insert({g.zeile, g.spalte});
                        }
                        // Cross words of the placed tiles.
                        int punkte = WortPunkte(nachher, Lauf{z, s, L}, senkrecht, neu, werte);
                        bool gültig = true;
                        int querLänge = 0;
                        for (const auto& [nz, ns] : neu) {
                            const Lauf q = LaufDurch(nachher, nz, ns, !senkrecht);
                            // A run of one is just the tile itself, with no neighbour on that
                            // axis, and neither needs listing nor scores.
                            if (q.länge < 2) continue;
                            querLänge = q.länge;
                            if (!liste.count(Großtext(nachher, q, !senkrecht))) gültig = false;
                            // A placed tile counts in both its words, each time with its square's
                            // premium.
                            punkte += WortPunkte(nachher, q, !senkrecht, neu, werte);
                        }
                        if (!gültig) continue;
                        // One tile: listed once, in the direction of its longer word, across on a tie.
                        if (neu.size() == 1 && (senkrecht ? querLänge >= L : querLänge > L)) continue;
                        // Added after the factors, so word premiums do not multiply it.
                        if (neu.size() == 7) punkte += 50;
                        zug.punkte = punkte;
                        for (int i = 0; i < L; ++i) {
                            const Stein& st = nachher.An(z + i * dz, s + i * ds);
                            zug.wort += static_cast<char>(st.blank ? KleinZeichen(st.buchstabe) : st.buchstabe);
                        }
                        züge.push_back(std::move(zug));
                    }
                }
    std::sort(züge.begin(), züge.end(), ZugVorher);
    return züge;
}

}  // namespace quorvel::orakel
