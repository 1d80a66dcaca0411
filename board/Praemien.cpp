/*
 * Builds the table of premium squares at compile time from lists of square names; PrämieAn then
 * only indexes it, row by row.
 */
#include "board/Praemien.h"

#include <array>
#include <string_view>

namespace quorvel {

namespace {

// Squares as column letter and row number, separated by blanks.
constexpr void Eintragen(std::array<Prämie, 225>& feld, std::string_view felder, Prämie p) {
    std::size_t i = 0;
    while (i < felder.size()) {
        while (i < felder.size() && felder[i] == ' ')
            ++i;
        // Trailing blanks end here, before a read past the end.
        if (i >= felder.size()) break;
        const int spalte = felder[i++] - 'A';
        int zeile = 0;
        while (i < felder.size() && felder[i] != ' ')
            zeile = zeile * 10 + (felder[i++] - '0');
        // "H8" gives column 7 and row 8, so index 7 * 15 + 7 = 112; "A15" gives 14 * 15 + 0 = 210.
        feld[static_cast<std::size_t>((zeile - 1) * 15 + spalte)] = p;
    }
}

constexpr std::array<Prämie, 225> LayoutBauen() {
    // Squares not listed keep the value 0, which is Keine.
    std::array<Prämie, 225> feld{};
    Eintragen(feld, "A1 H1 O1 A8 O8 A15 H15 O15", Prämie::WortDreifach);
    Eintragen(feld, "B2 C3 D4 E5 N2 M3 L4 K5 B14 C13 D12 E11 N14 M13 L12 K11 H8", Prämie::WortDoppelt);
    Eintragen(feld, "B6 B10 F2 F6 F10 F14 J2 J6 J10 J14 N6 N10", Prämie::BuchstabeDreifach);
    Eintragen(feld, "A4 A12 C7 C9 D1 D8 D15 G3 G7 G9 G13 H4 H12 I3 I7 I9 I13 L1 L8 L15 M7 M9 O4 O12",
              Prämie::BuchstabeDoppelt);
    return feld;
}

constexpr std::array<Prämie, 225> kLayout = LayoutBauen();

}  // namespace

// No range check: both values must be 0 to 14.
Prämie PrämieAn(int zeile, int spalte) {
    return kLayout[static_cast<std::size_t>(zeile * 15 + spalte)];
}

}  // namespace quorvel
