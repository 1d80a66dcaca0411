/*
 * Takes edits at a cursor and turns them into whole new boards. They go through Ändern, which
 * stores the previous board for undo before replacing it; Rückgängig takes boards back from there
 * and leaves the cursor where it is. amRand_ and geklickt_ carry over between calls and decide
 * what the next Rückschritt or click does.
 */
#include "board/BrettEingabe.h"

#include <algorithm>

#include "board/Buchstaben.h"

namespace quorvel {

namespace {
constexpr int kLetzte = Brett::kGröße - 1;
}  // namespace

void BrettEingabe::Klicken(int zeile, int spalte) {
    // A click off the board changes nothing, not even the flags.
    if (zeile < 0 || zeile > kLetzte || spalte < 0 || spalte > kLetzte) return;
    if (geklickt_ && zeile == zeile_ && spalte == spalte_)
        senkrecht_ = !senkrecht_;
    else {
        zeile_ = zeile;
        spalte_ = spalte;
    }
    geklickt_ = true;
    amRand_ = false;
}

void BrettEingabe::Bewegen(int zeilen, int spalten) {
    zeile_ = std::clamp(zeile_ + zeilen, 0, kLetzte);
    spalte_ = std::clamp(spalte_ + spalten, 0, kLetzte);
    amRand_ = false;
    geklickt_ = false;
}

bool BrettEingabe::Tippen(std::uint8_t buchstabe, bool blank) {
    if (BuchstabenIndex(buchstabe) < 0) return false;
    Brett neu = brett_;
    neu.Setzen(zeile_, spalte_, Stein{buchstabe, blank});
    Ändern(neu);
    const int dz = senkrecht_ ? 1 : 0;
    const int ds = senkrecht_ ? 0 : 1;
    int z = zeile_ + dz;
    int s = spalte_ + ds;
    // Tiles already lying ahead are skipped: across from column 5, with 6 and 7 covered, the
    // cursor lands on 8.
    while (z <= kLetzte && s <= kLetzte && brett_.An(z, s).buchstabe != 0) {
        z += dz;
        s += ds;
    }
    // With no free square left in the direction, the cursor stays on the tile just typed.
    amRand_ = z > kLetzte || s > kLetzte;
    if (!amRand_) {
        zeile_ = z;
        spalte_ = s;
        geklickt_ = false;
    }
    return true;
}

void BrettEingabe::Rückschritt() {
    const int dz = senkrecht_ ? 1 : 0;
    const int ds = senkrecht_ ? 0 : 1;
    const bool amAnfang = (senkrecht_ ? zeile_ : spalte_) == 0;
    // After typing at the edge the newest tile is still under the cursor, so it is cleared without
    // a step; stepping would remove its neighbour instead.
    if (!amRand_ && !amAnfang) {
        zeile_ -= dz;
        spalte_ -= ds;
        geklickt_ = false;
    }
    amRand_ = false;
    Entfernen();
}

void BrettEingabe::Entfernen() {
    if (brett_.An(zeile_, spalte_).buchstabe == 0) return;
    Brett neu = brett_;
    neu.Leeren(zeile_, spalte_);
    Ändern(neu);
}

void BrettEingabe::Neu() {
    Ändern(Brett{});
    amRand_ = false;
}

void BrettEingabe::ZugSetzen(const Zug& zug) {
    Brett neu = brett_;
    ZugLegen(neu, zug);
    Ändern(neu);
}

void BrettEingabe::StellungSetzen(const Brett& brett) {
    Ändern(brett);
    amRand_ = false;
}

bool BrettEingabe::Rückgängig() {
    if (früher_.empty()) return false;
    brett_ = std::move(früher_.back());
    früher_.pop_back();
    amRand_ = false;
    return true;
}

void BrettEingabe::Ändern(const Brett& neu) {
    // A change without effect must not use up an undo step.
    if (neu == brett_) return;
    // The oldest board is dropped first, which keeps the size within kRückgängigTiefe.
    if (früher_.size() >= kRückgängigTiefe) früher_.erase(früher_.begin());
    früher_.push_back(brett_);
    brett_ = neu;
}

}  // namespace quorvel
