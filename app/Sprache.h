#pragma once
// The language index read from Settings.txt; kept for the whole run, read by nothing else.

#include <cstdint>

namespace quorvel {

extern std::int16_t Sprache;

}  // namespace quorvel
