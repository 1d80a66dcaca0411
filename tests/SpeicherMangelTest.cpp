#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "SuchHilfen.h"
#include "TempOrdner.h"
#include "data/GrossSpeicher.h"
#include "search/SuchIndex.h"

namespace quorvel {
namespace {

// The limit holds for one case and is lifted again whatever happens.
struct Begrenzt {
    explicit Begrenzt(std::size_t bytes) { GrossSpeicherBegrenzen(bytes); }
    ~Begrenzt() { GrossSpeicherBegrenzen(SIZE_MAX); }
};

// Running out of memory while loading is a failure the caller is told of, never an abort.
TEST(SpeicherMangel, LadenMeldetFehlschlagStattAbzubrechen) {
    test::TempOrdner t;
    std::string text;
    for (int i = 0; i < 400'000; ++i)
        text += "WORT\r\n";  // 2.4 MB, 400,001 entries
    t.Schreiben("DB1.txt", text);
    const std::string pfad = t.Pfad("DB1.txt");
    const BuchstabenWerte werte = test::Spielwerte();
    const std::size_t anfänge = 4 * 400'002;

    struct Fall {
        const char* name;
        std::size_t grenze;
        std::function<bool()> laden;  // true when the load failed as it should
    };
    const Fall fälle[] = {
        {"no room for the file", 1 << 20,
         [&] {
             Datenbank db;
             return !DatenbankEinlesen(db, pfad, {}) && db.Unlesbar() && db.Anzahl() == 0;
         }},
        {"room for the file, not for the line starts", text.size() + anfänge / 2,
         [&] {
             Datenbank db;
             return !DatenbankEinlesen(db, pfad, {}) && db.Unlesbar() && db.Anzahl() == 0;
         }},
        {"a text with no room for its copy", 1 << 20, [&] { return Datenbank::AusText(text).Unlesbar(); }},
        {"room for the list, not for its index", text.size() + anfänge + (1 << 20),
         [&] {
             Datenbank db;
             if (!DatenbankEinlesen(db, pfad, {})) return false;
             const SuchIndex index(db, werte);
             return index.Fehlgeschlagen() && index.Anzahl() == 0;
         }},
        {"one pass: room for the file only", text.size() + (1 << 20),
         [&] {
             Rohdaten bytes;
             if (RohdatenLesen(pfad, false, bytes) != Lesestand::gelesen) return false;
             Datenbank db;
             SuchIndex index;
             return !ListeMitIndexBauen(std::move(bytes), werte, db, index) && db.Unlesbar() && db.Anzahl() == 0 &&
                    index.Fehlgeschlagen() && index.Anzahl() == 0;
         }},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        {
            Begrenzt grenze(f.grenze);
            EXPECT_TRUE(f.laden());
        }
        // Without the limit the same list loads whole.
        Datenbank db;
        EXPECT_TRUE(DatenbankEinlesen(db, pfad, {}));
        EXPECT_EQ(db.HöchsterIndex(), 400'000);
    }
}

}  // namespace
}  // namespace quorvel
