// Typing a position: the cursor's way over the board, Backspace and Delete, blanks, refused
// letters, and undo over every kind of change.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/BrettEingabe.h"

namespace quorvel::test {
namespace {

// The tiles in reading order as "H8:A", a blank in lower case; then "|" and the cursor
// with its direction.
std::string Bild(const BrettEingabe& e) {
    std::string s;
    for (int z = 0; z < Brett::kGröße; ++z)
        for (int sp = 0; sp < Brett::kGröße; ++sp) {
            const Stein& st = e.Stellung().An(z, sp);
            if (st.buchstabe == 0) continue;
            s += static_cast<char>('A' + sp) + std::to_string(z + 1) + ':';
            // Adding 32 gives the lower case in Latin-1 for A to Z and for the umlauts: 0xDC
            // becomes 0xFC.
            s += static_cast<char>(st.blank ? st.buchstabe + 32 : st.buchstabe);
            s += ' ';
        }
    // Squares count from 0 inside and from 1 in the picture: row 7, column 7 is H8.
    s += '|' + std::string(1, static_cast<char>('A' + e.CursorSpalte())) + std::to_string(e.CursorZeile() + 1) +
         (e.Senkrecht() ? 'v' : '>');
    return s;
}

// Each byte is one keystroke and, when it changes the board, one undo step; none is a blank.
void Tippen(BrettEingabe& e, const std::string& wort) {
    for (char c : wort)
        e.Tippen(static_cast<std::uint8_t>(c), false);
}

struct Fall {
    const char* name;
    std::function<void(BrettEingabe&)> tun;
    const char* bild;
};

TEST(BrettEingabe, CursorTippenUndLöschen) {
    const Fall fälle[] = {
        {"the cursor starts on the star, across", [](BrettEingabe&) {}, "|H8>"},
        {"a word across moves the cursor on", [](BrettEingabe& e) { Tippen(e, "HAUS"); }, "H8:H I8:A J8:U K8:S |L8>"},
        {"a second click on the square turns the direction",
         [](BrettEingabe& e) {
             // The first click moves the cursor from H8 to D3, the second finds it there and turns
             // it down.
             e.Klicken(2, 3);
             e.Klicken(2, 3);
             Tippen(e, "AB");
         },
         "D3:A D4:B |D5v"},
        {"a click elsewhere keeps the direction",
         [](BrettEingabe& e) {
             // Two clicks turn the cursor down on A1; the single one on F6 moves it and leaves it
             // pointing down.
             e.Klicken(0, 0);
             e.Klicken(0, 0);
             e.Klicken(5, 5);
             Tippen(e, "Z");
         },
         "F6:Z |F7v"},
        {"the first click on the cursor's square only places it",
         [](BrettEingabe& e) {
             // The start on H8 does not count as a first click, so this one does not turn.
             e.Klicken(7, 7);
             Tippen(e, "A");
         },
         "H8:A |I8>"},
        {"a click after the cursor moved on places it again",
         [](BrettEingabe& e) {
             // Both moves together lead back to C3, but the first click is forgotten by then, so
             // the last one keeps the direction across.
             e.Klicken(2, 2);
             e.Bewegen(0, 1);
             e.Bewegen(0, -1);
             e.Klicken(2, 2);
             Tippen(e, "A");
         },
         "C3:A |D3>"},
        {"covered squares are skipped",
         [](BrettEingabe& e) {
             Tippen(e, "XYZ");
             e.Klicken(7, 5);
             Tippen(e, "AB");
         },
         "F8:A G8:B H8:X I8:Y J8:Z |K8>"},
        {"typing onto a tile replaces it",
         [](BrettEingabe& e) {
             Tippen(e, "AB");
             e.Klicken(7, 7);
             Tippen(e, "C");
         },
         "H8:C I8:B |J8>"},
        {"Backspace removes the tile behind the cursor",
         [](BrettEingabe& e) {
             // The cursor waits on K8: the first step back removes C from J8, the second B from
             // I8.
             Tippen(e, "ABC");
             e.Rückschritt();
             e.Rückschritt();
         },
         "H8:A |I8>"},
        {"at the edge the cursor stays on the last tile, and Backspace removes it",
         [](BrettEingabe& e) {
             // B lands on O8, the last column, where the cursor has to stay; Backspace therefore
             // takes the tile under it, not A on N8.
             e.Klicken(7, 13);
             Tippen(e, "AB");
             e.Rückschritt();
         },
         "N8:A |O8>"},
        {"Backspace on the first square clears it",
         [](BrettEingabe& e) {
             // No square lies before A1, so Backspace takes the tile on the cursor's own square.
             e.Klicken(0, 0);
             Tippen(e, "A");
             e.Bewegen(0, -1);
             e.Rückschritt();
         },
         "|A1>"},
        {"Delete clears the square under the cursor and stays",
         [](BrettEingabe& e) {
             Tippen(e, "AB");
             e.Bewegen(0, -1);
             e.Entfernen();
         },
         "H8:A |I8>"},
        {"arrow keys stop at the edge",
         [](BrettEingabe& e) {
             // Too long a move is cut short, not refused: row 7 - 20 ends at 0, column 7 + 3 at 10
             // and then 10 + 30 at 14.
             e.Bewegen(-20, 3);
             e.Bewegen(0, 30);
         },
         "|O1>"},
        {"a blank keeps its letter and is marked", [](BrettEingabe& e) { e.Tippen('E', true); }, "H8:e |I8>"},
        {"umlauts are letters",
         [](BrettEingabe& e) {
             e.Tippen(0xC4, false);
             e.Tippen(0xDC, true);
         },
         "H8:\xC4 I8:\xFC |J8>"},
        {"sharp s, lower case and digits are refused",
         [](BrettEingabe& e) {
             e.Tippen(0xDF, false);
             e.Tippen('a', false);
             e.Tippen('1', false);
         },
         "|H8>"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        BrettEingabe e;
        f.tun(e);
        EXPECT_EQ(Bild(e), f.bild);
    }
}

TEST(BrettEingabe, RückgängigÜberJedeArtÄnderung) {
    BrettEingabe e;
    EXPECT_FALSE(e.Rückgängig());
    Tippen(e, "AB");
    Zug zug;
    // Both tiles of the move come and go as one step, and the cursor stays on J8.
    zug.steine = {{8, 7, 'C', false}, {9, 7, 'D', true}};
    e.ZugSetzen(zug);
    EXPECT_EQ(Bild(e), "H8:A I8:B H9:C H10:d |J8>");
    // Changes that change nothing leave no step behind.
    e.Klicken(0, 0);
    e.Entfernen();
    e.Tippen(0xDF, false);
    e.Neu();
    EXPECT_EQ(Bild(e), "|A1>");
    Brett geladen;
    geladen.Setzen(0, 0, Stein{'Q', false});
    e.StellungSetzen(geladen);

    // Five steps lie behind: two letters, the move, Neu and the loaded board. Undo brings back
    // boards only, so the cursor stays on A1 throughout.
    const char* schritte[] = {"|A1>", "H8:A I8:B H9:C H10:d |A1>", "H8:A I8:B |A1>", "H8:A |A1>", "|A1>"};
    for (const char* erwartet : schritte) {
        SCOPED_TRACE(erwartet);
        EXPECT_TRUE(e.Rückgängig());
        EXPECT_EQ(Bild(e), erwartet);
    }
    EXPECT_FALSE(e.KannRückgängig());
    EXPECT_FALSE(e.Rückgängig());
}

TEST(BrettEingabe, RückgängigVergisstNurDasÄlteste) {
    BrettEingabe e;
    e.Klicken(0, 0);
    // The letter alternates and the cursor goes back to A1, so that each turn overwrites the same
    // square with something new and leaves a step.
    for (std::size_t i = 0; i < BrettEingabe::kRückgängigTiefe + 5; ++i) {
        e.Tippen(i % 2 ? 'A' : 'B', false);
        e.Bewegen(0, -1);
    }
    std::size_t schritte = 0;
    while (e.Rückgängig())
        ++schritte;
    EXPECT_EQ(schritte, BrettEingabe::kRückgängigTiefe);
    // The oldest boards went; what is left is the board after the first few changes.
    EXPECT_EQ(e.Stellung().An(0, 0).buchstabe, 'B');
}

}  // namespace
}  // namespace quorvel::test
