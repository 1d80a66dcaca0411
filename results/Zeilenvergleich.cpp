/*
 * Orders rows by the text or number in one column. ZeilenVergleichen decides a single pair;
 * ListeSortieren reaches the same order from keys built once per row, so a change to the
 * comparison has to be made in both. Both see a cell through ZellenAnfang, cut at the same length.
 * SpaltenKopfKlick flips the direction, picks the column's kind and calls ListeSortieren, which
 * rearranges the table and returns the permutation.
 */
#include "results/Zeilenvergleich.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <optional>

#include "data/Windows1252.h"

namespace quorvel {

namespace {

// <0, 0, >0 by Unicode code points, a prefix before the longer text.
int CodeVergleich(std::string_view a, std::string_view b) {
    // Bytes and code points differ in order: the euro sign is byte 0x80 but U+20AC, so it goes
    // after ÿ, byte 0xFF and U+00FF.
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char32_t ca = UnicodeVonByte(static_cast<std::uint8_t>(a[i]));
        const char32_t cb = UnicodeVonByte(static_cast<std::uint8_t>(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

// A plain decimal number: blanks around it, an optional sign, digits, an optional fraction.
std::optional<double> DezimalZahl(std::string_view t) {
    std::size_t p = 0, e = t.size();
    while (p < e && t[p] == ' ')
        ++p;
    while (e > p && t[e - 1] == ' ')
        --e;
    const std::size_t anfang = p;
    if (p < e && (t[p] == '-' || t[p] == '+')) ++p;
    bool ziffern = false;
    double wert = 0;
    for (; p < e && t[p] >= '0' && t[p] <= '9'; ++p)
        wert = wert * 10 + (t[p] - '0'), ziffern = true;
    if (p < e && t[p] == '.') {
        double stelle = 0.1;
        for (++p; p < e && t[p] >= '0' && t[p] <= '9'; ++p)
            wert += (t[p] - '0') * stelle, stelle /= 10, ziffern = true;
    }
    // The whole text has to be used up: " -2.5 ", "5." and ".5" are numbers; "", "-", "1 2" and
    // "1e5" are not. Enough digits to overflow a double also make it a text. Past this line a
    // digit was read, so t[anfang] exists.
    if (!ziffern || p != e || std::isinf(wert)) return std::nullopt;
    return t[anfang] == '-' ? -wert : wert;
}

}  // namespace

std::int32_t TexteVergleichen(std::string_view t1, std::string_view t2, std::int32_t richtung) {
    const int c = CodeVergleich(t1, t2);
    // Equal texts answer +1 in either argument order, so equality has to be caught beforehand, as
    // ZeilenVergleichen does.
    if (richtung == 0) return c < 0 ? -1 : 1;
    return c > 0 ? -1 : 1;
}

std::int32_t ZahlenVergleichen(std::string_view t1, std::string_view t2, std::int32_t richtung) {
    const auto n1 = DezimalZahl(t1);
    const auto n2 = DezimalZahl(t2);
    int c;
    // A number precedes a non-number when ascending and follows it when descending. Equal values
    // in different spelling, such as 5 and 5.0, leave c at 0 and answer +1 both ways.
    if (n1 && n2)
        c = *n1 < *n2 ? -1 : (*n1 > *n2 ? 1 : 0);
    else if (n1 || n2)
        c = n1 ? -1 : 1;
    else
        c = CodeVergleich(t1, t2);
    if (richtung == 0) return c < 0 ? -1 : 1;
    return c > 0 ? -1 : 1;
}

namespace {
// What a comparison sees of a cell: its first kZellenTextGrenze characters.
Text ZellenAnfang(const ErgebnisTabelle& liste, const SortierInfo& info, std::size_t zeile) {
    return liste.Zelle(zeile, info.Spalte, kZellenTextGrenze);
}
}  // namespace

Text ZellenTextHolen(const ErgebnisTabelle& liste, const SortierInfo& info, std::size_t zeile) {
    return ZellenAnfang(liste, info, zeile);
}

std::int32_t ZeilenVergleichen(const ErgebnisTabelle& liste, std::size_t zeile1, std::size_t zeile2,
                               const SortierInfo& info) {
    const Text t1 = ZellenAnfang(liste, info, zeile1);
    const Text t2 = ZellenAnfang(liste, info, zeile2);
    if (t1 == t2) return 0;
    if (info.SortierTyp == kSortierTypText) return TexteVergleichen(t1, t2, info.Richtung);
    if (info.SortierTyp == kSortierTypZahl) return ZahlenVergleichen(t1, t2, info.Richtung);
    return 0;
}

namespace {

// Each byte's place in Unicode order, so that bytes compared as ranks compare as characters.
std::array<std::uint8_t, 256> RangTabelle() {
    std::array<std::uint8_t, 256> bytes{};
    for (int b = 0; b < 256; ++b)
        bytes[b] = static_cast<std::uint8_t>(b);
    std::sort(bytes.begin(), bytes.end(),
              [](std::uint8_t x, std::uint8_t y) { return UnicodeVonByte(x) < UnicodeVonByte(y); });
    // The inverse of the sorted list: if byte b stands at place r, its rank is r.
    std::array<std::uint8_t, 256> rang{};
    for (int r = 0; r < 256; ++r)
        rang[bytes[r]] = static_cast<std::uint8_t>(r);
    return rang;
}

// What ZeilenVergleichen compares, worked out once per row.
struct SortierSchlüssel {
    // std::string compares its chars as unsigned bytes and puts a prefix first, which matches
    // CodeVergleich.
    std::string rang;            // the cell by character rank
    std::optional<double> zahl;  // for the number comparison
};

}  // namespace

Reihenfolge ListeSortieren(ErgebnisTabelle& liste, std::int32_t spalte, std::int32_t sortierTyp,
                           std::int32_t richtung) {
    const std::size_t n = liste.Anzahl();
    Reihenfolge reihenfolge(n);
    std::iota(reihenfolge.begin(), reihenfolge.end(), std::size_t{0});
    // The table is left untouched here and the order returned is the identity.
    if (sortierTyp != kSortierTypText && sortierTyp != kSortierTypZahl) return reihenfolge;  // all compare equal
    static const std::array<std::uint8_t, 256> rangJeByte = RangTabelle();
    const SortierInfo info{0, spalte, sortierTyp, richtung};
    std::vector<SortierSchlüssel> schlüssel(n);
    // Reading cells inside the comparison would build both texts anew each time, left-over cells
    // from their rack included.
    for (std::size_t i = 0; i < n; ++i) {
        const Text zelle = ZellenAnfang(liste, info, i);
        schlüssel[i].rang.resize(zelle.size());
        for (std::size_t k = 0; k < zelle.size(); ++k)
            schlüssel[i].rang[k] = static_cast<char>(rangJeByte[static_cast<std::uint8_t>(zelle[k])]);
        if (sortierTyp == kSortierTypZahl) schlüssel[i].zahl = DezimalZahl(zelle);
    }
    // -1 of ZeilenVergleichen, from the keys: identical texts are equal, and so are two texts
    // of one numeric value, which answer +1 both ways.
    auto vorher = [&](std::size_t a, std::size_t b) {
        const SortierSchlüssel& x = schlüssel[a];
        const SortierSchlüssel& y = schlüssel[b];
        int c;
        if (sortierTyp == kSortierTypZahl && (x.zahl || y.zahl))
            c = x.zahl && y.zahl ? (*x.zahl < *y.zahl ? -1 : *x.zahl > *y.zahl ? 1 : 0) : x.zahl ? -1 : 1;
        else
            c = x.rang.compare(y.rang);
        // Turning the test round, instead of reversing the result, keeps tied rows in their
        // previous order in both directions.
        return richtung == 0 ? c < 0 : c > 0;
    };
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(), vorher);
    // The order is already applied when it is returned; the caller uses it to follow the rows, not
    // to apply it again.
    liste.Umordnen(reihenfolge);
    return reihenfolge;
}

std::optional<Reihenfolge> SpaltenKopfKlick(ErgebnisTabelle& liste, int position, std::int32_t& sortierRichtung) {
    // Any value other than 0 becomes 0. The flip stays even when the position has no column.
    sortierRichtung = sortierRichtung == 0 ? 1 : 0;
    static constexpr std::int32_t kTypen[kSpaltenAnzahl] = {kSortierTypText, kSortierTypZahl, kSortierTypZahl,
                                                            kSortierTypText, kSortierTypText};
    if (position < 1 || position > kSpaltenAnzahl) return std::nullopt;
    return ListeSortieren(liste, position - 1, kTypen[position - 1], sortierRichtung);
}

}  // namespace quorvel
