#include <gtest/gtest.h>

#include <unordered_set>

#include "SuchHilfen.h"

namespace quorvel {
namespace {

bool Spielbuchstabe(char c) {
    const auto b = static_cast<std::uint8_t>(c);
    return (b >= 'A' && b <= 'Z') || b == 0xC4 || b == 0xD6 || b == 0xDC;
}

TEST(MitgelieferteWortliste, FolgtDenRegeln) {
    const std::string text = test::MitgelieferteListe();
    ASSERT_GT(text.size(), 1'000'000u) << "DB1.txt is missing or too small";
    ASSERT_EQ(text.substr(text.size() - 2), "\r\n");
    const Datenbank db = Datenbank::AusText(text);
    EXPECT_EQ(db.Eintrag(db.Anzahl() - 1), "");  // so the highest index is the word count

    std::unordered_set<std::string_view> gesehen;
    bool umlaute[3] = {false, false, false};
    for (std::size_t i = 0; i + 1 < db.Anzahl(); ++i) {
        const std::string_view w = db.Eintrag(i);
        ASSERT_GE(w.size(), 2u) << i;
        ASSERT_LE(w.size(), 15u) << w;
        for (const char c : w)
            ASSERT_TRUE(Spielbuchstabe(c)) << "entry " << i << ": " << w;
        ASSERT_TRUE(gesehen.insert(w).second) << "duplicate " << w;
        umlaute[0] |= w.find('\xC4') != w.npos;
        umlaute[1] |= w.find('\xD6') != w.npos;
        umlaute[2] |= w.find('\xDC') != w.npos;
    }
    EXPECT_TRUE(umlaute[0] && umlaute[1] && umlaute[2]);
    for (const char* wort : {"STRASSE", "HAUS", "ZEBRAS", "CAFE", "\xC4RGER", "F\xDC\x53SE"})
        EXPECT_TRUE(gesehen.count(wort)) << wort;
    EXPECT_GT(gesehen.size(), 250'000u);
}

}  // namespace
}  // namespace quorvel
