/*
 * Checks how a word-list text is split into entries at CR LF and how such a list is loaded from a
 * file. AusText builds a new Datenbank from bytes, while DatenbankEinlesen refills an existing one
 * from a path and then reports through a callback.
 */
#include <gtest/gtest.h>

#include "TempOrdner.h"
#include "data/Datenbank.h"

namespace quorvel {
namespace {

// Builds a std::string from each entry, so a whole list can be compared, and printed on failure,
// in one step.
std::vector<std::string> Einträge(const Datenbank& db) {
    std::vector<std::string> r;
    for (std::size_t i = 0; i < db.Anzahl(); ++i)
        r.emplace_back(db.Eintrag(i));
    return r;
}

// CR LF separates entries rather than ending them, so n separators give n + 1 entries; the empty
// text is the exception and gives none. In A CR CR LF B only the second CR belongs to the
// separator, which leaves the first one in the entry. The NUL case passes explicit lengths because
// a plain literal would stop at the first NUL.
TEST(Datenbank, TeiltAnCrLf) {
    using V = std::vector<std::string>;
    struct Fall {
        const char* name;
        std::string text;
        V einträge;
    };
    const Fall fälle[] = {
        {"final CR LF gives a last empty entry", "HAUS\r\nMAUS\r\n", V{"HAUS", "MAUS", ""}},
        {"without final CR LF", "HAUS\r\nMAUS", V{"HAUS", "MAUS"}},
        {"one word", "HAUS", V{"HAUS"}},
        {"empty text gives no entry", "", V{}},
        {"only CR LF", "\r\n", V{"", ""}},
        {"empty line in the middle", "A\r\n\r\nB", V{"A", "", "B"}},
        {"bare LF is no separator", "A\nB\n", V{"A\nB\n"}},
        {"lone CR is no separator", "A\rB", V{"A\rB"}},
        {"CR before CR LF", "A\r\r\nB", V{"A\r", "B"}},
        {"trailing blank and case kept", "haus \r\nMaUs", V{"haus ", "MaUs"}},
        {"NUL bytes are ordinary", std::string("A\0B\r\n\0", 6), V{std::string("A\0B", 3), std::string("\0", 1)}},
        {"ends with CR", "A\r", V{"A\r"}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        const Datenbank db = Datenbank::AusText(f.text);
        EXPECT_EQ(Einträge(db), f.einträge);
        // The size is made signed before 1 is taken off, so an empty list expects -1 and not a
        // huge unsigned number.
        EXPECT_EQ(db.HöchsterIndex(), static_cast<std::ptrdiff_t>(f.einträge.size()) - 1);
    }
}

TEST(Datenbank, EinlesenRuftDieEreignisseEinmalAuf) {
    test::TempOrdner t;
    t.Schreiben("DB1.txt", "HAUS\r\nMAUS\r\n");
    Datenbank db;
    int aufrufe = 0;
    DatenbankEinlesen(db, t.Pfad("DB1.txt"), [&] { ++aufrufe; });
    // The callback runs once per load, not once per entry: three entries, one call.
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(db.HöchsterIndex(), 2);

    // A missing file still counts as a load, so the callback runs and the old three entries are
    // gone.
    DatenbankEinlesen(db, t.Pfad("fehlt.txt"), [&] { ++aufrufe; });
    EXPECT_EQ(aufrufe, 2);
    EXPECT_EQ(db.HöchsterIndex(), -1);  // replaced as a whole
    EXPECT_TRUE(t.Existiert("fehlt.txt"));
}

}  // namespace
}  // namespace quorvel
