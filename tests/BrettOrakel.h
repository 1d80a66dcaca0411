#pragma once
// The literal move finder: every word of the list tried at every square both ways, every
// way of taking its letters from the rack, and every rule checked on the board as it reads.

#include <string>
#include <string_view>
#include <vector>

#include "board/Brett.h"
#include "board/Zug.h"
#include "data/BuchstabenWerte.h"

namespace quorvel::orakel {

// wörter: Windows-1252 upper case; bank: upper case with '?' for blanks. Sorted by ZugVorher.
std::vector<Zug> AlleZüge(const Brett& brett, const std::vector<std::string>& wörter, const BuchstabenWerte& werte,
                          std::string_view bank);

}  // namespace quorvel::orakel
