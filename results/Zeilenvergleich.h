#pragma once
// Sorting the rows of a result list by one column.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "data/Text.h"
#include "results/ErgebnisTabelle.h"

namespace quorvel {

struct SortierInfo {
    std::int32_t hWnd = 0;        // which list; the rows come with the call here
    std::int32_t Spalte = 0;      // 0 the word, 1..4 the other cells
    std::int32_t SortierTyp = 1;  // 1 text, 3 number
    std::int32_t Richtung = 0;    // 0 ascending, anything else descending
};

inline constexpr std::int32_t kSortierTypText = 1;
inline constexpr std::int32_t kSortierTypZahl = 3;
// A cell is compared by at most this many characters.
inline constexpr std::size_t kZellenTextGrenze = 512;

// By the Unicode code of each Windows-1252 character; -1 or +1.
std::int32_t TexteVergleichen(std::string_view t1, std::string_view t2, std::int32_t richtung);

// Whole-text decimal numbers by value. A text that is no number ranks above every number and
// among such texts by TexteVergleichen, so the order stays total. -1 or +1.
std::int32_t ZahlenVergleichen(std::string_view t1, std::string_view t2, std::int32_t richtung);

Text ZellenTextHolen(const ErgebnisTabelle& liste, const SortierInfo& info, std::size_t zeile);

// -1 when row 1 goes first, +1 when it goes after, 0 when the cells are the same text.
std::int32_t ZeilenVergleichen(const ErgebnisTabelle& liste, std::size_t zeile1, std::size_t zeile2,
                               const SortierInfo& info);

// Sorts the rows and returns the order it gave them.
Reihenfolge ListeSortieren(ErgebnisTabelle& liste, std::int32_t spalte, std::int32_t sortierTyp, std::int32_t richtung);

// A click on the header at 1-based `position`: flips the shared direction first, then sorts
// by that column. Returns the new order, nothing for a position without a column.
std::optional<Reihenfolge> SpaltenKopfKlick(ErgebnisTabelle& liste, int position, std::int32_t& sortierRichtung);

}  // namespace quorvel
