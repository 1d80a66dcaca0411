#pragma once
// The rack letters a word leaves over.

#include <cstddef>
#include <string>
#include <string_view>

#include "data/Text.h"

namespace quorvel {

// Each word letter takes the first free occurrence of itself on the rack; the rack letters left
// untaken, lower case, in rack order; at most `höchstens` of them. `rackGross` is the rack in
// upper case, the word is compared in upper case.
Text ÜbrigeBuchstaben(std::string_view rackGross, std::string_view wort, std::size_t höchstens = std::string::npos);

}  // namespace quorvel
