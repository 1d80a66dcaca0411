#pragma once
// What a result list shows of a cell: a cell of any length is laid out on every paint, so a
// long one shows only its start.

#include <cstddef>

#include "data/Text.h"

namespace quorvel {

// The most characters shown of one cell; copying and sorting still use the whole cell.
inline constexpr std::size_t kAnzeigeGrenze = 256;

// The cell as shown: longer than kAnzeigeGrenze characters, its first kAnzeigeGrenze and "…".
// A cell read with kAnzeigeGrenze + 1 characters is enough to decide.
inline Text AnzeigeText(Text zelle) {
    if (zelle.size() > kAnzeigeGrenze) {
        zelle.resize(kAnzeigeGrenze);
        zelle += '\x85';  // … in Windows-1252
    }
    return zelle;
}

}  // namespace quorvel
