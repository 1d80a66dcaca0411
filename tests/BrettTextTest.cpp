// The board file, the CGP board field and the rack: reading, writing and refusing.

#include <gtest/gtest.h>

#include "BrettHilfen.h"
#include "board/BrettText.h"

namespace quorvel {
namespace {

// Each line is 16 bytes with its line feed, a width the tests below use to cut lines out.
std::string LeeresBrett() {
    std::string t;
    for (int i = 0; i < 15; ++i)
        t += "...............\n";
    return t;
}

// The empty board with line `zeile` (0-based) replaced.
std::string MitZeile(int zeile, const std::string& inhalt) {
    std::string t;
    for (int i = 0; i < 15; ++i)
        t += (i == zeile ? inhalt : "...............") + "\n";
    return t;
}

TEST(BrettText, LiestUndSchreibtDieBrettdatei) {
    // The fixture takes Windows-1252 bytes, while the file text is UTF-8. The three words cover an
    // umlaut, blanks, and both directions, with ÄRGER running down column A.
    const Brett b = test::BrettMit({{"8H", "HAuS"},
                                    {"A1", "\xC4RGER"},
                                    {"15K",
                                     "\xDC"
                                     "BEl"}});
    std::string fehler;
    const std::string text = BrettAlsText(b);
    EXPECT_EQ(text.substr(0, 17), "\xC3\x84..............\n");  // Ä in UTF-8
    EXPECT_EQ(text.substr(17 + 6 * 16, 16), ".......HAuS....\n");
    const auto zurück = BrettAusText(text, fehler);
    ASSERT_TRUE(zurück) << fehler;
    EXPECT_EQ(*zurück, b);
    // CR LF and a missing final line end are read too.
    std::string crlf;
    // Each line feed becomes CR LF except the last, which is dropped.
    for (std::size_t i = 0; i < text.size(); ++i)
        crlf += text[i] == '\n' ? std::string(i + 1 == text.size() ? "" : "\r\n") : std::string(1, text[i]);
    const auto ausCrlf = BrettAusText(crlf, fehler);
    ASSERT_TRUE(ausCrlf) << fehler;
    EXPECT_EQ(*ausCrlf, b);
    const auto mitBom = BrettAusText("\xEF\xBB\xBF" + text, fehler);
    ASSERT_TRUE(mitBom) << fehler;
    EXPECT_EQ(*mitBom, b);
}

TEST(BrettText, LiestUndSchreibtCgp) {
    const Brett b = test::BrettMit({{"8H", "HAuS"}, {"O1", "\xFC"}});
    const std::string cgp = BrettAlsCgp(b);
    // Numbers are runs of empty squares and each row adds up to 15: 14 + ü, or 7 + HAuS + 4. The
    // lower-case ü is a blank standing for Ü.
    EXPECT_EQ(cgp, "14\xC3\xBC/15/15/15/15/15/15/7HAuS4/15/15/15/15/15/15/15");
    std::string fehler;
    // The fields after the first space are accepted and have no effect on the board.
    const auto zurück = BrettAusCgp(cgp + " ENRSTAI/ 0/0 0 lex NWL20;", fehler);
    ASSERT_TRUE(zurück) << fehler;
    EXPECT_EQ(*zurück, b);
    // The run before a letter sets its column: 7 empty squares put the A at index 7.
    const auto mitte = BrettAusCgp("7A7/15/15/15/15/15/15/15/15/15/15/15/15/15/15", fehler);
    ASSERT_TRUE(mitte) << fehler;
    EXPECT_EQ(mitte->An(0, 7), (Stein{'A', false}));
}

TEST(BrettText, FehlerNennenDasProblem) {
    struct Fall {
        const char* name;
        std::string text;
        bool cgp;
        const char* meldung;
    };
    const std::string leer = LeeresBrett();
    const Fall fälle[] = {
        {"14 lines", leer.substr(16), false, "the board has 14 lines, not 15"},
        {"16 lines", leer + "...............\n", false, "the board has 16 lines, not 15"},
        {"an empty line at the end", leer + "\n", false, "the board has 16 lines, not 15"},
        {"short line", MitZeile(2, ".............."), false, "line 3 of the board has 14 squares, not 15"},
        {"long line with an umlaut", MitZeile(0, "\xC3\xA4..............."), false,
         "line 1 of the board has 16 squares"},
        {"sharp s is no tile", MitZeile(4, "....\xC3\x9F.........."), false,
         "line 5 of the board, column E: '\xC3\x9F'"},
        {"digit", MitZeile(0, "1.............."), false, "column A: '1' is neither '.' nor a letter"},
        {"blank square as space", MitZeile(0, " .............."), false, "column A: ' '"},
        {"broken UTF-8", MitZeile(1, "\xC3.............."), false,
         "line 2 of the board holds a character that is no tile"},
        {"no Windows-1252 byte", MitZeile(1, "\xD0\x96.............."), false, "line 2 of the board holds a character"},
        {"CGP with 14 rows", "15/15/15/15/15/15/15/15/15/15/15/15/15/15", true, "the CGP board has 14 rows, not 15"},
        {"CGP row too long", "16/15/15/15/15/15/15/15/15/15/15/15/15/15/15", true,
         "row 1 of the CGP board has more than 15"},
        {"CGP row too short", "15/15/15/15/15/15/15/15/15/15/15/15/15/15/7A6", true,
         "row 15 of the CGP board has 14 squares, not 15"},
        {"CGP bad character", "15/15/7.7/15/15/15/15/15/15/15/15/15/15/15/15", true, "row 3 of the CGP board: '.'"},
        {"CGP run of nothing", "0A14/15/15/15/15/15/15/15/15/15/15/15/15/15/15", true, "run of 0"},
        {"CGP empty", "", true, "the CGP board has 1 rows, not 15"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        std::string fehler;
        const auto b = f.cgp ? BrettAusCgp(f.text, fehler) : BrettAusText(f.text, fehler);
        EXPECT_FALSE(b);
        // Messages are matched in part, so the table may give just the piece that matters, such as
        // the line and column.
        EXPECT_NE(fehler.find(f.meldung), std::string::npos) << fehler;
    }
}

TEST(BrettText, Bank) {
    struct Fall {
        const char* name;
        const char* text;
        const char* bank;  // nullptr: refused
        const char* meldung;
    };
    // An accepted rack comes back in upper case as Windows-1252, one byte per tile, in the order
    // typed. The last row ends in a UTF-8 lead byte with nothing after it; its position is counted
    // from 1, hence byte 2.
    const Fall fälle[] = {
        {"either case, blanks kept", "enRS?a?", "ENRS?A?", ""},
        {"umlauts from UTF-8", "\xC3\xA4\xC3\x96\xC3\xBC", "\xC4\xD6\xDC", ""},
        {"empty rack", "", "", ""},
        {"eight tiles", "ABCDEFGH", nullptr, "the rack holds 8 tiles, more than 7"},
        {"a digit", "AB1", nullptr, "the rack holds '1', which is neither a letter nor '?'"},
        {"sharp s", "\xC3\x9F", nullptr, "the rack holds '\xC3\x9F'"},
        {"a space", "A B", nullptr, "the rack holds ' '"},
        {"broken UTF-8", "A\xC3", nullptr, "the rack holds a character that is no tile (at byte 2)"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        std::string fehler;
        const auto bank = BankAusText(f.text, fehler);
        // This tests the pointer, not the length, so a rack without tiles counts as accepted. Only
        // refused racks have their message compared.
        if (f.bank) {
            ASSERT_TRUE(bank) << fehler;
            EXPECT_EQ(*bank, f.bank);
        } else {
            EXPECT_FALSE(bank);
            EXPECT_NE(fehler.find(f.meldung), std::string::npos) << fehler;
        }
    }
}

}  // namespace
}  // namespace quorvel
