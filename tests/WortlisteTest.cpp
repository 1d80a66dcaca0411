/*
 * Checks the delivered word list itself rather than the code that searches it. One pass over the
 * entries tests length, letters, uniqueness and order and collects the words in a set; samples of
 * words that must be absent or present are then looked up in that set.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "SuchHilfen.h"

namespace quorvel {
namespace {

bool Spielbuchstabe(char c) {
    // Where char is signed, \xC4 is negative and would never equal 0xC4 without the cast.
    const auto b = static_cast<std::uint8_t>(c);
    return (b >= 'A' && b <= 'Z') || b == 0xC4 || b == 0xD6 || b == 0xDC;
}

// A German dictionary's order: Ä Ö Ü as A O U; only words equal but for them put the plain
// letter first.
bool WörterbuchFolge(std::string_view a, std::string_view b) {
    auto grund = [](std::string_view w) {
        std::string g(w);
        for (char& c : g)
            c = c == '\xC4' ? 'A' : c == '\xD6' ? 'O' : c == '\xDC' ? 'U' : c;
        return g;
    };
    // Words are first compared with their umlauts folded: \xC4RGER counts as ARGER and so stands
    // before ZEBRAS, although the byte 0xC4 is greater than Z. If the folded forms are equal, the
    // raw bytes decide, and A (0x41) comes before \xC4. Equal words give false.
    const std::string ga = grund(a), gb = grund(b);
    return ga != gb ? ga < gb : a < b;
}

TEST(MitgelieferteWortliste, FolgtDenRegeln) {
    const std::string text = test::MitgelieferteListe();
    // This has to be an ASSERT: with fewer than two bytes, the substr below would start past the
    // end and throw.
    ASSERT_GT(text.size(), 1'000'000u) << "DB1.txt is missing or too small";
    ASSERT_EQ(text.substr(text.size() - 2), "\r\n");
    const Datenbank db = Datenbank::AusText(text);
    EXPECT_EQ(db.Eintrag(db.Anzahl() - 1), "");  // so the highest index is the word count

    // The set holds views, not copies, so the characters behind them must last until the final
    // lookup; db is const and lives to the end of the test.
    std::unordered_set<std::string_view> gesehen;
    bool umlaute[3] = {false, false, false};
    // Leaves out the last entry, which is empty and would fail the length check. Written as i + 1
    // so that nothing is subtracted from an unsigned count.
    for (std::size_t i = 0; i + 1 < db.Anzahl(); ++i) {
        const std::string_view w = db.Eintrag(i);
        ASSERT_GE(w.size(), 2u) << i;
        ASSERT_LE(w.size(), 15u) << w;
        for (const char c : w)
            ASSERT_TRUE(Spielbuchstabe(c)) << "entry " << i << ": " << w;
        ASSERT_TRUE(gesehen.insert(w).second) << "duplicate " << w;
        if (i > 0) {
            ASSERT_TRUE(WörterbuchFolge(db.Eintrag(i - 1), w)) << db.Eintrag(i - 1) << " before " << w;
        }
        umlaute[0] |= w.find('\xC4') != w.npos;
        umlaute[1] |= w.find('\xD6') != w.npos;
        umlaute[2] |= w.find('\xDC') != w.npos;
    }
    // A list that had lost one of the umlauts altogether could still pass every check on single
    // words.
    EXPECT_TRUE(umlaute[0] && umlaute[1] && umlaute[2]);
    EXPECT_GT(gesehen.size(), 550'000u);

    // Names, abbreviations and initialisms the game does not allow.
    for (const char* wort : {"ZAGREB", "BERLIN", "M\xDCNCHEN", "GOETHE", "XERXES", "KFZ", "LKW", "PKW", "DVD", "SMS",
                             "EDV",    "ETC",    "CHR",        "BETR",   "QMM",    "CM",  "KG",  "QM",  "DR",  "NR"}) {
        EXPECT_FALSE(gesehen.count(wort)) << wort;
    }
    // Inflected forms and the two-letter words players need; words spoken as words.
    for (const char* wort : {"STRASSE",    "HAUS",    "ZEBRAS",  "CAFE",    "\xC4RGER", "F\xDC\x53SE", "ASTREIN",
                             "ARSENIT",    "RETSINA", "ANSTIER", "EINRAST", "RAINEST",  "RATINES",     "RESINAT",
                             "H\xC4USERN", "UFO",     "AIDS",    "KITA",    "BRR",      "PST"}) {
        EXPECT_TRUE(gesehen.count(wort)) << wort;
    }
    // D and B after an umlaut are written as \x44 and \x42, since a plain D or B would be read as
    // another digit of the hex escape.
    for (const char* wort :
         {"AB",    "AD", "AH", "AI", "AM", "AN", "AR",    "AU",    "BI",    "B\xD6",    "DA",    "DO",      "DU", "EH",
          "EI",    "ER", "ES", "ET", "EX", "EY", "FA",    "GO",    "HA",    "H\xC4",    "HE",    "HI",      "HM", "HO",
          "H\xDC", "ID", "IM", "IN", "JA", "JE", "JO",    "LA",    "MI",    "MY",       "NA",    "N\xD6",   "NU", "NY",
          "OB",    "OH", "PI", "PO", "QI", "RE", "S\xC4", "SI",    "SO",    "ST",       "TI",    "T\xD6",   "TU", "UD",
          "UH",    "UI", "UM", "UR", "WO", "XI", "ZU",    "\xC4H", "\xC4S", "\xD6\x44", "\xD6L", "\xDC\x42"}) {
        EXPECT_TRUE(gesehen.count(wort)) << wort;
    }
}

}  // namespace
}  // namespace quorvel
