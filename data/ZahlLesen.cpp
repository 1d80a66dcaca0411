/*
 * Reads the number at the start of a text and can round it to 16 bits. ZahlLesen first drops the
 * skipped characters, then either reads an & integer or copies the valid leading part into a clean
 * string for CStrtod. What follows that part is ignored, so "12 34x" reads as 1234.
 */
#include "data/ZahlLesen.h"

#include <locale.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

namespace quorvel {

namespace {

bool Übersprungen(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool Ziffer(char c) {
    return c >= '0' && c <= '9';
}

int HexWert(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Adds up in a double, so long digit runs lose precision instead of wrapping around; without a
// valid digit the result is 0.
double GanzzahlLesen(const std::string& t, std::size_t p, int basis) {
    double wert = 0;
    for (; p < t.size(); ++p) {
        const int z = HexWert(t[p]);
        if (z < 0 || z >= basis) break;
        wert = wert * basis + z;
    }
    return wert;
}

// Correctly rounded; out of range gives an infinity, below it 0 or a subnormal.
double CStrtod(const char* s) {
    // The C locale keeps '.' as the decimal point whatever the user's locale.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtod_l(s, nullptr, cLocale);
}

}  // namespace

double ZahlLesen(std::string_view text) {
    std::string t;
    t.reserve(text.size());
    for (char c : text)
        if (!Übersprungen(c)) t += c;

    // The & has to come first: "-&H10" is not taken as hexadecimal and gives 0.
    if (t.size() >= 2 && t[0] == '&') {
        if (t[1] == 'H' || t[1] == 'h') return GanzzahlLesen(t, 2, 16);
        if (t[1] == 'O' || t[1] == 'o') return GanzzahlLesen(t, 2, 8);
        return 0.0;
    }

    std::string zahl;
    std::size_t p = 0;
    if (p < t.size() && (t[p] == '+' || t[p] == '-')) zahl += t[p++];
    bool ziffern = false;
    while (p < t.size() && Ziffer(t[p]))
        zahl += t[p++], ziffern = true;
    if (p < t.size() && t[p] == '.') {
        zahl += t[p++];
        while (p < t.size() && Ziffer(t[p]))
            zahl += t[p++], ziffern = true;
    }
    if (!ziffern) return 0.0;
    // D is rewritten as e, which strtod understands: "1D3" gives 1000. The exponent is added only
    // once a digit is found, so "1E+" reads as 1.
    if (p < t.size() && (t[p] == 'E' || t[p] == 'e' || t[p] == 'D' || t[p] == 'd')) {
        std::size_t q = p + 1;
        std::string exponent = "e";
        if (q < t.size() && (t[q] == '+' || t[q] == '-')) exponent += t[q++];
        if (q < t.size() && Ziffer(t[q])) {
            while (q < t.size() && Ziffer(t[q]))
                exponent += t[q++];
            zahl += exponent;
        }
    }
    return CStrtod(zahl.c_str());
}

std::optional<std::int16_t> AufInt16Runden(double wert) {
    if (std::isnan(wert)) return std::nullopt;
    double unten = std::floor(wert);
    const double rest = wert - unten;
    double gerundet = unten;
    // 2.5 stays at 2 because 2 is even, 3.5 goes up to 4, and -2.5 has the floor -3, which is odd,
    // so it becomes -2.
    if (rest > 0.5 || (rest == 0.5 && std::fmod(unten, 2.0) != 0.0)) gerundet = unten + 1;
    // The range is checked after rounding: 32767.4 passes as 32767, while 32767.5 becomes 32768
    // and is refused.
    if (gerundet < -32768.0 || gerundet > 32767.0) return std::nullopt;
    return static_cast<std::int16_t>(gerundet);
}

}  // namespace quorvel
