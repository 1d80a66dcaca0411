/*
 * Formats numbers by working on an unsigned magnitude and adding the sign separately.
 */
#include "data/ZahlFormat.h"

#include <cmath>

namespace quorvel {

std::string ZahlGruppiert(std::int64_t zahl, std::string_view tausender) {
    if (zahl == 0) return {};
    const bool negativ = zahl < 0;
    // Via unsigned so that the smallest 64-bit number has a magnitude too.
    std::uint64_t betrag = negativ ? 0 - static_cast<std::uint64_t>(zahl) : static_cast<std::uint64_t>(zahl);
    const std::string ziffern = std::to_string(betrag);
    std::string aus = negativ ? "-" : "";
    for (std::size_t i = 0; i < ziffern.size(); ++i) {
        // A separator goes in where the digits left are a multiple of three: 1234567 has 6 left at
        // i = 1 and 3 at i = 4, giving 1, 234 and 567.
        if (i > 0 && (ziffern.size() - i) % 3 == 0) aus += tausender;
        aus += ziffern[i];
    }
    return aus;
}

std::string ZahlEinsNachkomma(double zahl, std::string_view dezimal) {
    if (!std::isfinite(zahl) || std::fabs(zahl) > 1e17) zahl = 0;  // llround needs a 64-bit result
    // The sign is taken after rounding, so -0.04 gives "0.0" without a minus, while 2.25 becomes
    // 23 tenths, "2.3".
    const long long zehntel = std::llround(zahl * 10);
    const unsigned long long betrag =
        zehntel < 0 ? 0ULL - static_cast<unsigned long long>(zehntel) : static_cast<unsigned long long>(zehntel);
    std::string aus = zehntel < 0 ? "-" : "";
    aus += std::to_string(betrag / 10);
    aus += dezimal;
    aus += static_cast<char>('0' + betrag % 10);
    return aus;
}

}  // namespace quorvel
