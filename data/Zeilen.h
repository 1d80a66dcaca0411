#pragma once
// Splitting a text at CR LF.

#include <string_view>
#include <vector>

namespace quorvel {

// k separators give k + 1 pieces; the empty text gives none.
std::vector<std::string_view> ZeilenTeilen(std::string_view text);

}  // namespace quorvel
