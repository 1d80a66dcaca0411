/*
 * Checks the settings file, from two text helpers up to loading and saving the language number.
 * WiederholtErsetzen shrinks runs of separators, EintragsWertHolen picks the value behind a key,
 * and SettingsLaden turns a file into a number, writing a default line when an ordinary or missing
 * file yields no value. SettingsSpeichern writes the same kind of line. The loading tests look at
 * both the number and what is left on disk, because a repair must not damage what it may not
 * replace.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "TempOrdner.h"
#include "settings/Einstellungen.h"
#include "settings/Zeichenketten.h"

namespace quorvel {
namespace {

// One pass over five TABs would replace two pairs and leave three, so the replacing goes on until
// no pair is left. A replacement that contains the search text would never get there, so it gets a
// single pass: aa becomes aaaa.
TEST(WiederholtErsetzen, BisNichtsMehrVorkommt) {
    struct Fall {
        const char* name;
        std::string text, gesucht, ersatz, ergebnis;
    };
    const Fall fälle[] = {
        {"five TABs become one", "a\t\t\t\t\tb", "\t\t", "\t", "a\tb"},
        {"runs of line ends", "a\r\n\r\n\r\nb\r\n", "\r\n\r\n", "\r\n", "a\r\nb\r\n"},
        {"case counts", "AbAB", "AB", "x", "Abx"},
        {"nothing to replace", "abc", "x", "y", "abc"},
        {"empty search text changes nothing", "abc", "", "y", "abc"},
        {"replacement holding the search text: one pass only", "aa", "a", "aa", "aaaa"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(WiederholtErsetzen(f.text, f.gesucht, f.ersatz), f.ergebnis);
    }
}

// The value runs from the first TAB after the key to the next TAB, line end or end of text. The
// search stops at the line end and at a second key, so [K]x[K] followed by a TAB and 1 gives
// nothing. Two TABs in a row enclose an empty value, so a file line with several TABs reads
// correctly only once the run has been shrunk to one.
TEST(EintragsWertHolen, WertNachDemSchluessel) {
    struct Fall {
        const char* name;
        std::string schlüssel, text, wert;
    };
    const Fall fälle[] = {
        {"after one TAB", "[Language]", "[Language]\t3\r\n", "3"},
        {"up to the next TAB", "[Language]", "[Language]\t5\t6", "5"},
        {"without line end", "[Language]", "[Language]\t3", "3"},
        {"blank is no TAB", "[Language]", "[Language] 3\r\n", ""},
        {"text before the first TAB is ignored", "[Language]", "[Language]xy\t7\r\n", "7"},
        {"key inside a line", "[Language]", "abc[Language]\t7\r\n", "7"},
        {"case-sensitive key", "[Language]", "[language]\t7", ""},
        {"value ends at the line end", "[Language]", "[Language]\r\n\t7", ""},
        {"only up to a second occurrence of the key", "[K]", "[K]x[K]\t1", ""},
        {"first occurrence wins", "[K]", "[K]\t1\r\n[K]\t2", "1"},
        {"[ENTER] becomes CR LF", "[K]", "[K]\ta[ENTER]b\r\n", "a\r\nb"},
        {"empty key", "", "[K]\t1", ""},
        {"empty text", "[K]", "", ""},
        {"empty value", "[K]", "[K]\t\t5", ""},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(EintragsWertHolen(f.schlüssel, f.text), f.wert);
    }
}

TEST(SettingsLaden, DateiInhalte) {
    // A repair leaves exactly this text, with two TABs; none of the old content is carried over.
    const std::string neu = "[Language]\t\t0\r\n";
    struct Fall {
        const char* name;
        std::string inhalt;
        std::int16_t sprache;
        bool neuGeschrieben;
    };
    // The file is rewritten only when the value comes out empty. Text that is present but no
    // usable number, such as abc or 40000, also gives 0 yet leaves the file alone. Halves round to
    // the even neighbour, 2.5 to 2 and 3.5 to 4. The long case appends 1 << 20 characters, which
    // must neither hide the value nor be cut off.
    const Fall fälle[] = {
        {"two TABs", "[Language]\t\t3\r\n", 3, false},
        {"one TAB, no line end", "[Language]\t3", 3, false},
        {"five TABs", "[Language]\t\t\t\t\t4", 4, false},
        {"second value ignored", "[Language]\t5\t6", 5, false},
        {"blank instead of TAB", "[Language] 3", 0, true},
        {"key in lower case", "[language]\t\t3", 0, true},
        {"text before the key", "xyz[Language]\t7\r\n", 7, false},
        {"2.5 rounds to 2", "[Language]\t2.5", 2, false},
        {"3.5 rounds to 4", "[Language]\t3.5", 4, false},
        {"letters read as 0, kept", "[Language]\tabc", 0, false},
        {"40000 is out of range, kept", "[Language]\t40000", 0, false},
        {"negative value", "[Language]\t\t-2\r\n", -2, false},
        {"only CR LF", "\r\n", 0, true},
        {"runs of empty lines before the key", "\r\n\r\n\r\n[Language]\t\t1\r\n\r\n", 1, false},
        {"empty file is repaired", "", 0, true},
        {"only the start of a long file counts", "[Language]\t\t3\r\n" + std::string(1 << 20, 'x'), 3, false},
        {"empty value", "[Language]\t\t\r\n", 0, true},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        test::TempOrdner t;
        t.Schreiben("Settings.txt", f.inhalt);
        // No case expects 99, so a load that leaves the variable untouched fails everywhere.
        std::int16_t sprache = 99;
        SettingsLaden(t.Pfad("Settings.txt"), sprache);
        EXPECT_EQ(sprache, f.sprache);
        EXPECT_EQ(t.Lesen("Settings.txt"), f.neuGeschrieben ? neu : f.inhalt);
    }
}

TEST(SettingsLaden, FehlendeDateiWirdGeschrieben) {
    test::TempOrdner t;
    // The start value differs from the default, so the 0 below must come from the load.
    std::int16_t sprache = 5;
    SettingsLaden(t.Pfad("Settings.txt"), sprache);
    EXPECT_EQ(sprache, 0);
    EXPECT_EQ(t.Lesen("Settings.txt"), "[Language]\t\t0\r\n");
}

TEST(SettingsLaden, NichtBeschreibbarerOrdnerOderOrdnerStattDatei) {
    test::TempOrdner t;
    // An empty regular file would get the default line, but a folder of that name has to stay a
    // folder.
    std::filesystem::create_directory(t.Pfad("Settings.txt"));
    std::int16_t sprache = 5;
    SettingsLaden(t.Pfad("Settings.txt"), sprache);  // exists, reads as empty: nothing written
    EXPECT_EQ(sprache, 0);
    EXPECT_TRUE(std::filesystem::is_directory(t.Pfad("Settings.txt")));

    if (test::IstRoot()) return;  // root writes into read-only folders
    // Read and execute rights let the folder be searched, while the missing write right keeps new
    // files out.
    std::filesystem::create_directory(t.Pfad("nurlesen"));
    std::filesystem::permissions(t.Pfad("nurlesen"),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    SettingsLaden(t.Pfad("nurlesen/Settings.txt"), sprache);
    EXPECT_EQ(sprache, 0);
    EXPECT_FALSE(t.Existiert("nurlesen/Settings.txt"));
}

// Each of these contents would trigger a repair in a regular file. Through a link, renaming a new
// file into place would destroy the link, and writing through it would change the target, so the
// load only sets 0. Opening a dangling link with creation allowed would also bring its target into
// being, which is why fehlt.txt is checked.
TEST(SettingsLaden, VerknüpfungenBleibenUnberührt) {
    namespace fs = std::filesystem;
    struct Fall {
        const char* name;
        const char* ziel;  // the link's target, or nullptr for a dangling link
        std::string zielInhalt;
    };
    const Fall fälle[] = {
        {"live link to a file without a value", "echt.txt", "[Language] 3"},
        {"live link to an empty file", "echt.txt", ""},
        {"dangling link", nullptr, ""},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        test::TempOrdner t;
        if (f.ziel) t.Schreiben(f.ziel, f.zielInhalt);
        // The target is a bare name, which the system resolves from the folder holding the link,
        // so it points into the temporary folder.
        fs::create_symlink(f.ziel ? f.ziel : "fehlt.txt", t.Pfad("Settings.txt"));
        std::int16_t sprache = 5;
        SettingsLaden(t.Pfad("Settings.txt"), sprache);
        EXPECT_EQ(sprache, 0);
        EXPECT_TRUE(fs::is_symlink(t.Pfad("Settings.txt")));
        if (f.ziel) {
            EXPECT_EQ(t.Lesen(f.ziel), f.zielInhalt);
        }
        EXPECT_FALSE(t.Existiert("fehlt.txt"));
        // Nothing else left behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(t.Ordner()), fs::directory_iterator()), f.ziel ? 2 : 1);
    }
}

// A write that fails half-way (here at a file size limit, as on a full disk) leaves the old
// file as it was, and no temporary file behind.
TEST(SettingsLaden, FehlgeschlagenesSchreibenLässtDieAlteDatei) {
    namespace fs = std::filesystem;
    test::TempOrdner t;
    // The blank in place of a TAB means no value is found, which is what sets off the rewrite that
    // has to fail.
    t.Schreiben("Settings.txt", "[Language] 3");
    // By default SIGXFSZ ends the process when a write passes the size limit. Ignored, it lets the
    // write fail with an error the code can handle.
    const auto vorherSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit vorher{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &vorher), 0);
    // Only the soft limit is lowered. The hard limit stays, so an unprivileged process may raise
    // the soft one again afterwards. Four bytes are too few for the 15-byte default line.
    rlimit klein = vorher;
    klein.rlim_cur = 4;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &klein), 0);
    std::int16_t sprache = 5;
    SettingsLaden(t.Pfad("Settings.txt"), sprache);
    ::setrlimit(RLIMIT_FSIZE, &vorher);
    // Limit and signal handling belong to the whole process, so both are restored before the
    // checks; later tests could otherwise write no more than four bytes to a file.
    std::signal(SIGXFSZ, vorherSignal);
    EXPECT_EQ(sprache, 0);
    // The rewrite failed, yet the number was still set to 0, so memory and disk may disagree after
    // a load.
    EXPECT_EQ(t.Lesen("Settings.txt"), "[Language] 3");
    EXPECT_EQ(std::distance(fs::directory_iterator(t.Ordner()), fs::directory_iterator()), 1);
}

TEST(SettingsSpeichern, SchreibtDieZeile) {
    EXPECT_EQ(EinstellungsText(0), "[Language]\t\t0\r\n");
    EXPECT_EQ(EinstellungsText(-12), "[Language]\t\t-12\r\n");
    test::TempOrdner t;
    // Saving into an empty folder creates the file, and the load has to bring back the 7 in place
    // of the 0 set beforehand.
    SettingsSpeichern(t.Pfad("Settings.txt"), 7);
    std::int16_t sprache = 0;
    SettingsLaden(t.Pfad("Settings.txt"), sprache);
    EXPECT_EQ(sprache, 7);
}

}  // namespace
}  // namespace quorvel
