#pragma once
// Typing a position onto the board: the cursor with its direction, tiles typed and removed, and
// the earlier boards for undo. No rule of the game: any letter of the tile set goes anywhere.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/Brett.h"
#include "board/Zug.h"

namespace quorvel {

class BrettEingabe {
public:
    // Older boards beyond this many are forgotten.
    static constexpr std::size_t kRückgängigTiefe = 500;

    const Brett& Stellung() const { return brett_; }
    int CursorZeile() const { return zeile_; }
    int CursorSpalte() const { return spalte_; }
    bool Senkrecht() const { return senkrecht_; }
    bool KannRückgängig() const { return !früher_.empty(); }

    // A click on a square: the cursor goes there; a second click on the square the last click
    // put it on, with no move in between, turns its direction.
    void Klicken(int zeile, int spalte);
    // Moves the cursor by the steps given, stopping at the edge.
    void Bewegen(int zeilen, int spalten);

    // Puts the tile on the cursor's square and moves on in the cursor's direction past covered
    // squares. False for a byte that is none of the 29 letters (ß among them): nothing changes.
    bool Tippen(std::uint8_t buchstabe, bool blank);
    // Steps back against the direction and clears that square; at the first square it clears
    // the square under the cursor.
    void Rückschritt();
    // Clears the square under the cursor.
    void Entfernen();

    void Neu();
    void ZugSetzen(const Zug& zug);
    // A whole new position (loaded or pasted), undone in one step.
    void StellungSetzen(const Brett& brett);
    // Back to the board before the last change; false when there is none.
    bool Rückgängig();

private:
    // Keeps the board before a change for undo, unless the change leaves it as it was.
    void Ändern(const Brett& neu);

    Brett brett_;
    std::vector<Brett> früher_;
    int zeile_ = 7;
    int spalte_ = 7;
    bool senkrecht_ = false;
    // The last tile typed stayed under the cursor, since no free square followed it.
    bool amRand_ = false;
    // The cursor stands where the last click put it.
    bool geklickt_ = false;
};

}  // namespace quorvel
