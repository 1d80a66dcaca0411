// The leading-number rule and the 16-bit rounding on arbitrary bytes.

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "data/ZahlLesen.h"

// The input bytes become a number, which is checked three ways: the parse result is not NaN,
// rounding stays within 0.5, and Int16Lesen agrees with parsing and rounding done separately.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t größe) {
    const std::string_view text(reinterpret_cast<const char*>(daten), größe);
    const double zahl = quorvel::ZahlLesen(text);
    // NaN must stop here, since the comparisons below are false for it and would let it pass.
    if (std::isnan(zahl)) std::abort();
    const auto gerundet = quorvel::AufInt16Runden(zahl);
    if (gerundet && std::fabs(*gerundet - zahl) > 0.5) std::abort();
    // Both ends are left out: at 32767.5 a tie may round to 32768, which does not fit.
    if (!gerundet && zahl > -32768.5 && zahl < 32767.5) std::abort();
    if (quorvel::Int16Lesen(text) != gerundet) std::abort();
    return 0;
}
