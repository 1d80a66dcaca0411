/*
 * Converts boards and racks between UTF-8 text and the one-byte letters used inside. The readers
 * convert with Umwandeln before they look at single characters, so that one byte is one character
 * when they count and test. At the first fault they fill fehler and return nothing, so no
 * half-read board gets out. The writers gather Windows-1252 bytes and convert once at the end.
 */
#include "board/BrettText.h"

#include <vector>

#include "board/Buchstaben.h"
#include "data/Windows1252.h"

namespace quorvel {

namespace {

constexpr int N = Brett::kGröße;
constexpr std::size_t kVolleBank = 7;

std::string Zeichen(std::uint8_t b) {
    return NachUtf8(std::string(1, static_cast<char>(b)));
}

// A tile from its character: upper case a tile, lower case a blank; nothing for anything else.
std::optional<Stein> SteinAusZeichen(std::uint8_t b) {
    // The letter is tested in upper case, and case alone tells the kinds apart: 'E' equals its
    // upper case and is a tile, 'e' does not and becomes a blank standing for E.
    const std::uint8_t gross = GrossZeichen(b);
    if (BuchstabenIndex(gross) < 0) return std::nullopt;
    return Stein{gross, gross != b};
}

char ZeichenAusStein(const Stein& s) {
    return static_cast<char>(s.blank ? KleinZeichen(s.buchstabe) : s.buchstabe);
}

std::optional<Text> Umwandeln(std::string_view utf8, const std::string& was, std::string& fehler) {
    Utf8Umwandlung u = AusUtf8(utf8);
    if (u.fehlerStelle) {
        // fehlerStelle counts from 0 within the piece passed in, the message from 1.
        fehler = was + " holds a character that is no tile (at byte " + std::to_string(*u.fehlerStelle + 1) + ")";
        return std::nullopt;
    }
    return std::move(u.text);
}

}  // namespace

// fehler is written only on failure; after a success it still holds what the caller had in it.
std::optional<Brett> BrettAusText(std::string_view utf8, std::string& fehler) {
    // A byte order mark, as some editors write one, is no square.
    if (utf8.substr(0, 3) == "\xEF\xBB\xBF") utf8.remove_prefix(3);
    std::vector<std::string_view> zeilen;
    // An LF at the very end leaves nothing to read, so it adds no 16th line, while an empty line
    // further up does count.
    while (!utf8.empty()) {
        const auto lf = utf8.find('\n');
        std::string_view z = utf8.substr(0, lf);
        if (!z.empty() && z.back() == '\r') z.remove_suffix(1);
        zeilen.push_back(z);
        if (lf == std::string_view::npos) break;
        utf8.remove_prefix(lf + 1);
    }
    if (zeilen.size() != N) {
        fehler = "the board has " + std::to_string(zeilen.size()) + " lines, not 15";
        return std::nullopt;
    }
    Brett brett;
    for (int z = 0; z < N; ++z) {
        const std::string was = "line " + std::to_string(z + 1) + " of the board";
        const auto text = Umwandeln(zeilen[static_cast<std::size_t>(z)], was, fehler);
        if (!text) return std::nullopt;
        // Counted after conversion, since Ä takes two bytes in UTF-8 but one here.
        if (text->size() != N) {
            fehler = was + " has " + std::to_string(text->size()) + " squares, not 15";
            return std::nullopt;
        }
        for (int s = 0; s < N; ++s) {
            const auto b = static_cast<std::uint8_t>((*text)[static_cast<std::size_t>(s)]);
            if (b == '.') continue;
            const auto stein = SteinAusZeichen(b);
            if (!stein) {
                fehler = was + ", column " + std::string(1, static_cast<char>('A' + s)) + ": '" + Zeichen(b) +
                         "' is neither '.' nor a letter";
                return std::nullopt;
            }
            brett.Setzen(z, s, *stein);
        }
    }
    return brett;
}

std::string BrettAlsText(const Brett& brett) {
    Text t;
    for (int z = 0; z < N; ++z) {
        for (int s = 0; s < N; ++s)
            t += brett.Belegt(z, s) ? ZeichenAusStein(brett.An(z, s)) : '.';
        t += '\n';
    }
    return NachUtf8(t);
}

std::optional<Brett> BrettAusCgp(std::string_view cgp, std::string& fehler) {
    const auto feld = Umwandeln(cgp.substr(0, cgp.find_first_of(" \t\r\n")), "the CGP board", fehler);
    if (!feld) return std::nullopt;
    std::vector<std::string_view> reihen;
    // Unlike the line loop in BrettAusText, this one also counts an empty piece after the last
    // separator: "A/" gives two rows, an empty field one. The rows are views into feld, which has
    // to outlive them.
    for (std::string_view rest = *feld;;) {
        const auto strich = rest.find('/');
        reihen.push_back(rest.substr(0, strich));
        if (strich == std::string_view::npos) break;
        rest.remove_prefix(strich + 1);
    }
    if (reihen.size() != N) {
        fehler = "the CGP board has " + std::to_string(reihen.size()) + " rows, not 15";
        return std::nullopt;
    }
    Brett brett;
    for (int z = 0; z < N; ++z) {
        const std::string_view reihe = reihen[static_cast<std::size_t>(z)];
        const std::string was = "row " + std::to_string(z + 1) + " of the CGP board";
        int s = 0;
        // Once s passes 15 the row is known to be too long and the rest need not be read.
        for (std::size_t i = 0; i < reihe.size() && s <= N;) {
            const auto b = static_cast<std::uint8_t>(reihe[i]);
            if (b >= '0' && b <= '9') {
                int lauf = 0;
                // The bound on lauf ends a long string of digits before it can overflow: "9999"
                // stops at 99, which is already too many squares.
                while (i < reihe.size() && reihe[i] >= '0' && reihe[i] <= '9' && lauf <= N)
                    lauf = lauf * 10 + (reihe[i++] - '0');
                if (lauf == 0) {
                    fehler = was + " has a run of 0 empty squares";
                    return std::nullopt;
                }
                s += lauf;
                continue;
            }
            const auto stein = SteinAusZeichen(b);
            if (!stein) {
                fehler = was + ": '" + Zeichen(b) + "' is neither a digit nor a letter";
                return std::nullopt;
            }
            // A 16th letter is counted but not set, because column 15 would address the first
            // square of the next row, or lie past the end in the last one.
            if (s < N) brett.Setzen(z, s, *stein);
            ++s;
            ++i;
        }
        // "3A11" gives 3 + 1 + 11 = 15 squares and passes; "3A12" gives 16 and fails.
        if (s != N) {
            fehler = was + (s > N ? " has more than 15 squares" : " has " + std::to_string(s) + " squares, not 15");
            return std::nullopt;
        }
    }
    return brett;
}

std::string BrettAlsCgp(const Brett& brett) {
    Text t;
    for (int z = 0; z < N; ++z) {
        if (z) t += '/';
        // Empty squares not yet written. The count is put out before a letter and at the row's
        // end, so an empty row becomes "15", and a 0, which BrettAusCgp refuses, is not written.
        int leer = 0;
        for (int s = 0; s < N; ++s) {
            if (!brett.Belegt(z, s)) {
                ++leer;
                continue;
            }
            if (leer) t += std::to_string(leer);
            leer = 0;
            t += ZeichenAusStein(brett.An(z, s));
        }
        if (leer) t += std::to_string(leer);
    }
    return NachUtf8(t);
}

std::optional<Text> BankAusText(std::string_view utf8, std::string& fehler) {
    const auto text = Umwandeln(utf8, "the rack", fehler);
    if (!text) return std::nullopt;
    Text bank;
    for (const char c : *text) {
        const auto b = static_cast<std::uint8_t>(c);
        if (b == '?') {
            bank += '?';
            continue;
        }
        // Case carries no meaning on the rack, where a blank is '?': 'e' becomes the tile E.
        const std::uint8_t gross = GrossZeichen(b);
        if (BuchstabenIndex(gross) < 0) {
            fehler = "the rack holds '" + Zeichen(b) + "', which is neither a letter nor '?'";
            return std::nullopt;
        }
        bank += static_cast<char>(gross);
    }
    // Seven umlauts pass although they are 14 bytes in UTF-8. An empty rack passes too.
    if (bank.size() > kVolleBank) {
        fehler = "the rack holds " + std::to_string(bank.size()) + " tiles, more than 7";
        return std::nullopt;
    }
    return bank;
}

}  // namespace quorvel
