#pragma once
// The moves that several threads found, each part sorted, merged into the output by the
// threads together; part of the move search, not for use elsewhere.

#include <cstddef>
#include <exception>
#include <vector>

#include "board/Fund.h"
#include "board/Zug.h"

namespace quorvel::zugsuche {

// One thread's found moves, sorted, and the count of all it found.
struct Teil {
    std::vector<Fund> funde;
    std::size_t anzahl = 0;
    std::exception_ptr fehler;
};

// How the sorted parts are merged into the output by a few threads at once. Each thread takes
// the moves between two dividing moves, picked from even steps through every part; its first
// place in the output is the number of moves before its first divider.
class Zusammenführung {
public:
    // The best höchstens of all parts' moves, shared out among up to fäden threads.
    Zusammenführung(const std::vector<Teil>& teile, std::size_t höchstens, unsigned fäden);

    // How many moves the output gets.
    std::size_t Anzahl() const { return n_; }
    // Thread t's share of the moves, written into züge (already Anzahl() long). Allocates
    // nothing and does not throw.
    void Bauen(unsigned t, std::vector<Zug>& züge) noexcept;

private:
    struct Lauf {
        const Fund *von, *bis;
    };

    const std::vector<Teil>& teile_;
    std::size_t n_ = 0;
    unsigned bauer_ = 0;
    std::vector<Fund> teiler_;  // bauer_ - 1 dividing moves, in order
    std::vector<Lauf> läufe_;   // room for each thread's stretch of every part
};

}  // namespace quorvel::zugsuche
