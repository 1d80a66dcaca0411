#include "results/Restbuchstaben.h"

#include <array>

namespace quorvel {

Text ÜbrigeBuchstaben(std::string_view rackGross, std::string_view wort, std::size_t höchstens) {
    // A word letter beyond the rack's own count finds no occurrence to take, so the counts
    // need no cap.
    std::array<std::size_t, 256> genommen{};
    for (const char c : wort)
        ++genommen[GrossZeichen(static_cast<std::uint8_t>(c))];
    Text übrig;
    for (const char c : rackGross) {
        if (übrig.size() >= höchstens) break;
        const auto z = static_cast<std::uint8_t>(c);
        if (genommen[z] > 0)
            --genommen[z];
        else
            übrig += static_cast<char>(KleinZeichen(z));
    }
    return übrig;
}

}  // namespace quorvel
