#pragma once
// Numbers as the user sees them; the separators come from the caller's locale.

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

// Groups of three digits joined by the thousands separator, a minus sign before negative
// numbers, and no digits at all for 0.
std::string ZahlGruppiert(std::int64_t zahl, std::string_view tausender);

// One digit after the decimal separator, halves away from zero ("0.0").
std::string ZahlEinsNachkomma(double zahl, std::string_view dezimal);

}  // namespace quorvel
