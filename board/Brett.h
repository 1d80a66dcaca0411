#pragma once
// The board: 15 x 15 squares, each empty or holding one tile.

#include <array>
#include <cstdint>

namespace quorvel {

struct Stein {
    std::uint8_t buchstabe = 0;  // Windows-1252 upper case; 0 = empty square
    bool blank = false;          // a blank, standing for buchstabe
    bool operator==(const Stein&) const = default;
};

class Brett {
public:
    static constexpr int kGröße = 15;
    static constexpr int kMitte = 7;  // H8, the star

    // zeile 0..14 (row 1..15 from the top), spalte 0..14 (column A..O from the left).
    const Stein& An(int zeile, int spalte) const { return felder_[zeile * kGröße + spalte]; }
    void Setzen(int zeile, int spalte, Stein stein) { felder_[zeile * kGröße + spalte] = stein; }
    void Leeren(int zeile, int spalte) { felder_[zeile * kGröße + spalte] = Stein{}; }
    bool Belegt(int zeile, int spalte) const { return An(zeile, spalte).buchstabe != 0; }
    // No tile at all: the next move is the first.
    bool Leer() const;

    bool operator==(const Brett&) const = default;

private:
    std::array<Stein, kGröße * kGröße> felder_{};
};

}  // namespace quorvel
