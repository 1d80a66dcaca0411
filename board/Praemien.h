#pragma once
// The premium squares of the standard layout.

namespace quorvel {

enum class Prämie { Keine, BuchstabeDoppelt, BuchstabeDreifach, WortDoppelt, WortDreifach };

// zeile 0..14 (row 1..15), spalte 0..14 (column A..O); H8 is WortDoppelt, the star.
Prämie PrämieAn(int zeile, int spalte);

inline int BuchstabenFaktor(Prämie p) {
    return p == Prämie::BuchstabeDoppelt ? 2 : p == Prämie::BuchstabeDreifach ? 3 : 1;
}
inline int WortFaktor(Prämie p) {
    return p == Prämie::WortDoppelt ? 2 : p == Prämie::WortDreifach ? 3 : 1;
}

}  // namespace quorvel
