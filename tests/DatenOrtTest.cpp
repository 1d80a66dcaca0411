/*
 * Covers the path helpers behind the search for the data folder. OrdnerVon cuts the folder out of
 * a path, PfadIn joins a folder and a name, DatenOrdnerSuchen picks the first candidate that holds
 * DB1.txt as a regular file, and OrdnerAnzeigen gives the text to show for a folder. Paths are
 * plain bytes, and an empty folder text stands for the current directory.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TempOrdner.h"
#include "data/DatenOrt.h"
#include "data/ProgrammOrt.h"

namespace quorvel {
namespace {

// The bytes \xFF and \xFC do not form valid UTF-8 here, so a detour through an encoding conversion
// could fail or alter them. The root keeps its slash, because an empty result would mean the
// current directory instead.
TEST(OrdnerVon, RoheBytesDesPfads) {
    struct Fall {
        const char* name;
        std::string pfad, ordner;
    };
    const Fall fälle[] = {
        {"a folder name that is no valid UTF-8", "/tmp/\xFF/quorvel", "/tmp/\xFF"},
        {"Latin-1 umlaut under LC_ALL=C", "/home/j\xFCrgen/bin/quorvel", "/home/j\xFCrgen/bin"},
        {"file in the root", "/quorvel", "/"},
        {"doubled separator", "/opt//quorvel", "/opt"},
        {"bare name has no folder", "quorvel", ""},
        {"relative path", "build/quorvel", "build"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(OrdnerVon(f.pfad), f.ordner);
    }
}

// A separator goes in only where the folder is not empty and does not already end in one. Adding
// it to the empty folder would turn DB1.txt into /DB1.txt, a file in the root.
TEST(PfadIn, OrdnerUndName) {
    EXPECT_EQ(PfadIn("", "DB1.txt"), "DB1.txt");
    EXPECT_EQ(PfadIn("/", "Settings.txt"), "/Settings.txt");
    EXPECT_EQ(PfadIn("/a/\xFF", "Settings.txt"), "/a/\xFF/Settings.txt");
    EXPECT_EQ(PfadIn("daten/", "DB1.txt"), "daten/DB1.txt");
}

TEST(DatenOrdnerSuchen, ErsterOrtMitWortliste) {
    namespace fs = std::filesystem;
    struct Fall {
        const char* name;
        std::vector<std::string> mitDB1;        // places holding DB1.txt
        std::vector<std::string> db1AlsOrdner;  // places where DB1.txt is a folder
        std::optional<std::string> gefunden;
    };
    const Fall fälle[] = {
        {"the first place wins", {"erst", "zweit"}, {}, "erst"},
        {"the first without DB1.txt is passed over", {"zweit"}, {}, "zweit"},
        {"a folder named DB1.txt does not count", {"dritt"}, {"erst"}, "dritt"},
        {"nowhere", {}, {"zweit"}, std::nullopt},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        test::TempOrdner t;
        // These three folders exist in every case, so only DB1.txt decides; the fourth candidate,
        // fehlt, is never created.
        for (const char* ort : {"erst", "zweit", "dritt"})
            fs::create_directory(t.Pfad(ort));
        for (const std::string& ort : f.mitDB1)
            t.Schreiben(ort + "/DB1.txt", "HERB");
        for (const std::string& ort : f.db1AlsOrdner)
            fs::create_directory(t.Pfad(ort + "/DB1.txt"));
        const auto gefunden = DatenOrdnerSuchen({t.Pfad("erst"), t.Pfad("zweit"), t.Pfad("dritt"), t.Pfad("fehlt")});
        // The cases hold names relative to the temporary folder, so the expected name gets the
        // same prefix as the candidates. An empty optional equals only another empty one, so a
        // find in the last case fails.
        EXPECT_EQ(gefunden, f.gefunden ? std::optional(t.Pfad(*f.gefunden)) : std::nullopt);
        // Looking creates nothing.
        EXPECT_FALSE(t.Existiert("fehlt"));
        EXPECT_FALSE(t.Existiert("erst/Bewertung1.txt"));
        // With no word list laid out, a regular DB1.txt in erst could only have come from the
        // search itself.
        if (f.mitDB1.empty()) {
            EXPECT_FALSE(t.Existiert("erst/DB1.txt") && fs::is_regular_file(t.Pfad("erst/DB1.txt")));
        }
    }
}

TEST(OrdnerAnzeigen, AktuellesVerzeichnisMitNamen) {
    EXPECT_EQ(OrdnerAnzeigen("/opt/quorvel/daten"), "/opt/quorvel/daten");
    // The expected text is taken at run time because the working directory depends on where the
    // tests are started.
    EXPECT_EQ(OrdnerAnzeigen(""), std::filesystem::current_path().string());
}

}  // namespace
}  // namespace quorvel
