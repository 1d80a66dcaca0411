/*
 * Tests for an empty board by scanning the squares up to the first tile.
 */
#include "board/Brett.h"

#include <algorithm>

namespace quorvel {

bool Brett::Leer() const {
    return std::all_of(felder_.begin(), felder_.end(), [](const Stein& s) { return s.buchstabe == 0; });
}

}  // namespace quorvel
