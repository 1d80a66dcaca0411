#pragma once
// The tiles of the German edition of the letter-tile word game.

#include <array>

#include "board/Buchstaben.h"

namespace quorvel {

struct Steinsatz {
    std::array<int, kBuchstabenAnzahl> anzahl{};  // by letter index
    int blanks = 0;
};

// 102 tiles: E 15, N 9, S 7, ... and 2 blanks.
const Steinsatz& SteinsatzDeutsch();

}  // namespace quorvel
