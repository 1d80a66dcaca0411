#pragma once
// The board and the rack as text (UTF-8 on the outside): the board file, the board field of
// the CGP notation, and the rack.

#include <optional>
#include <string>
#include <string_view>

#include "board/Brett.h"
#include "data/Text.h"

namespace quorvel {

// 15 lines of 15 characters: '.' empty, an upper-case letter a tile, its lower case a blank.
// Lines end with LF (or CR LF); the last line's ending is optional; a leading byte order mark is
// skipped. On failure fehler says why.
std::optional<Brett> BrettAusText(std::string_view utf8, std::string& fehler);
// 15 lines, each ending with LF.
std::string BrettAlsText(const Brett& brett);

// The board field of a CGP line: rows separated by '/', digits for runs of empty squares, lower
// case for blanks; everything from the first blank (space) on is ignored.
std::optional<Brett> BrettAusCgp(std::string_view cgp, std::string& fehler);
std::string BrettAlsCgp(const Brett& brett);

// Up to 7 tiles, letters in either case, '?' for a blank; the result is Windows-1252 upper
// case with '?'.
std::optional<Text> BankAusText(std::string_view utf8, std::string& fehler);

}  // namespace quorvel
