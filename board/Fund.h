#pragma once
// A move as the search finds it, before it becomes a Zug, and the collection of the found
// moves; parts of the move search, not for use elsewhere.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/Zug.h"

namespace quorvel::zugsuche {

// A found move before it becomes a Zug. Its three keys compared in turn give the output
// order: score descending, row, column, across first; then the word's bytes, big-endian and
// padded with 0 so that a shorter word goes first.
struct Fund {
    std::uint64_t rang;
    std::uint64_t wort[2];
    std::uint16_t gelegt;  // bit i: letter i of the word is placed by the move
    std::uint8_t länge;
};

// Byte i of the word.
inline std::uint8_t FundByte(const Fund& f, int i) {
    return static_cast<std::uint8_t>(f.wort[i >> 3] >> (56 - 8 * (i & 7)));
}

// Whether a comes before b in the output.
struct FundVorher {
    bool operator()(const Fund& a, const Fund& b) const {
        if (a.rang != b.rang) return a.rang < b.rang;
        if (a.wort[0] != b.wort[0]) return a.wort[0] < b.wort[0];
        return a.wort[1] < b.wort[1];
    }
};

// The found moves: all of them, or with a limit only the best so far as a heap with the worst
// on top; either way the count of all.
class Sammlung {
public:
    Sammlung(std::vector<Fund>& funde, std::size_t höchstens)
        : funde_(funde), höchstens_(höchstens), begrenzt_(höchstens != SIZE_MAX) {}

    // Whether a move whose rank is at best rang may still be among the kept ones.
    bool KannHinein(std::uint64_t rang) const {
        return !begrenzt_ || funde_.size() < höchstens_ || (höchstens_ > 0 && rang <= funde_.front().rang);
    }
    void Hinzufügen(const Fund& f) {
        ++anzahl_;
        if (!begrenzt_) {
            funde_.push_back(f);
        } else if (funde_.size() < höchstens_) {
            funde_.push_back(f);
            std::push_heap(funde_.begin(), funde_.end(), FundVorher{});
        } else if (höchstens_ > 0 && FundVorher{}(f, funde_.front())) {
            std::pop_heap(funde_.begin(), funde_.end(), FundVorher{});
            funde_.back() = f;
            std::push_heap(funde_.begin(), funde_.end(), FundVorher{});
        }
    }
    // Puts the kept moves into the output order, best first.
    void Ordnen() {
        if (begrenzt_)
            std::sort_heap(funde_.begin(), funde_.end(), FundVorher{});
        else
            std::sort(funde_.begin(), funde_.end(), FundVorher{});
    }
    // Moves that cannot be among the kept ones, only counted.
    void Zählen(std::size_t n) { anzahl_ += n; }
    std::size_t Anzahl() const { return anzahl_; }

private:
    std::vector<Fund>& funde_;
    std::size_t höchstens_;
    bool begrenzt_;
    std::size_t anzahl_ = 0;
};

// The move f stands for, written into z.
void ZugFüllen(const Fund& f, Zug& z);

}  // namespace quorvel::zugsuche
