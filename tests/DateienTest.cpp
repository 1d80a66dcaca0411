/*
 * Pins down raw file access: DateiLesen returns the bytes of a file unchanged and turns a failure
 * into an empty text, DateiSchreiben replaces the whole content, and DateiExistiert only asks.
 * Reading has a side effect, since a missing file is created empty, but neither reading nor
 * writing creates a missing folder. Each test works in its own TempOrdner.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "TempOrdner.h"
#include "data/Dateien.h"

namespace quorvel {
namespace {

using test::TempOrdner;

TEST(DateiLesen, LiestJedesByteUnveraendert) {
    TempOrdner t;
    struct Fall {
        const char* name;
        std::string bytes;
    };
    std::string alle;
    // The counter is an int because an 8-bit one could never reach 256 and the loop would not end.
    for (int b = 0; b < 256; ++b)
        alle += static_cast<char>(b);
    const Fall fälle[] = {
        {"empty file", ""},
        {"H, ä, CR, LF", "H\xE4\r\n"},
        {"bare LF line ends stay", "a\nb\n"},
        {"byte-order mark is ordinary text", "\xEF\xBB\xBFHAUS"},
        {"every byte", alle},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        t.Schreiben("f.txt", f.bytes);
        EXPECT_EQ(DateiLesen(t.Pfad("f.txt")), f.bytes);
    }
}

TEST(DateiLesen, FehlendeDateiWirdLeerAngelegt) {
    TempOrdner t;
    EXPECT_EQ(DateiLesen(t.Pfad("DB1.txt")), "");
    ASSERT_TRUE(t.Existiert("DB1.txt"));
    EXPECT_EQ(std::filesystem::file_size(t.Pfad("DB1.txt")), 0u);
    // The second read meets the file the first one created and must give the same result.
    EXPECT_EQ(DateiLesen(t.Pfad("DB1.txt")), "");
}

// An empty result does not tell a caller whether the file was empty or could not be read.
TEST(DateiLesen, FehlschlaegeGebenDenLeerenText) {
    TempOrdner t;
    EXPECT_EQ(DateiLesen(t.Pfad("fehlt/DB1.txt")), "");
    EXPECT_FALSE(t.Existiert("fehlt"));

    std::filesystem::create_directory(t.Pfad("DB1.txt"));
    EXPECT_EQ(DateiLesen(t.Pfad("DB1.txt")), "");

    // Opening a FIFO for reading normally blocks until a writer appears. None ever does here, so a
    // blocking open would hang the test run instead of failing it.
    ASSERT_EQ(::mkfifo(t.Pfad("fifo").c_str(), 0600), 0);
    EXPECT_EQ(DateiLesen(t.Pfad("fifo")), "");  // and does not wait for a writer

    EXPECT_EQ(DateiLesen(""), "");
}

// Although DateiLesen can create files, it must not demand write access to an existing one, or
// this read would fail for an ordinary user.
TEST(DateiLesen, NurLesbareDateiWirdGelesen) {
    TempOrdner t;
    t.Schreiben("r.txt", "HAUS\r\n");
    std::filesystem::permissions(t.Pfad("r.txt"), std::filesystem::perms::owner_read);
    EXPECT_EQ(DateiLesen(t.Pfad("r.txt")), "HAUS\r\n");
}

TEST(DateiLesen, UnlesbareDateiGibtNichts) {
    // Root bypasses the permission bits, so perms::none would not make the read fail.
    if (test::IstRoot()) GTEST_SKIP() << "root may read every file";
    TempOrdner t;
    t.Schreiben("x.txt", "geheim");
    std::filesystem::permissions(t.Pfad("x.txt"), std::filesystem::perms::none);
    EXPECT_EQ(DateiLesen(t.Pfad("x.txt")), "");
}

TEST(DateiSchreiben, ErsetztDieDateiUndLiestSichZurueck) {
    TempOrdner t;
    // The old content is longer than the new one, so bytes left over from a missing truncation
    // would show.
    t.Schreiben("s.txt", "a much longer old content");
    DateiSchreiben("[Language]\t\t0\r\n\xE4", t.Pfad("s.txt"));
    EXPECT_EQ(DateiLesen(t.Pfad("s.txt")), "[Language]\t\t0\r\n\xE4");
    // An empty text must still truncate the file; skipping the write would leave the line from
    // above.
    DateiSchreiben("", t.Pfad("s.txt"));
    EXPECT_EQ(t.Lesen("s.txt"), "");
}

TEST(DateiSchreiben, FehlenderOrdnerBleibtFehlend) {
    TempOrdner t;
    // The failed write is silent: the call returns normally and nothing appears on disk.
    DateiSchreiben("x", t.Pfad("fehlt/Settings.txt"));
    EXPECT_FALSE(t.Existiert("fehlt"));
}

TEST(DateiExistiert, DateienUndOrdner) {
    TempOrdner t;
    t.Schreiben("da.txt", "");
    std::filesystem::create_directory(t.Pfad("ordner"));
    EXPECT_TRUE(DateiExistiert(t.Pfad("da.txt")));
    EXPECT_TRUE(DateiExistiert(t.Pfad("ordner")));
    EXPECT_FALSE(DateiExistiert(t.Pfad("nicht.txt")));
    EXPECT_FALSE(DateiExistiert(""));
    // Unlike DateiLesen, asking for a missing file does not create it.
    EXPECT_FALSE(t.Existiert("nicht.txt"));
}

}  // namespace
}  // namespace quorvel
