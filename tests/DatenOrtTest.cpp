#include <gtest/gtest.h>

#include "data/ProgrammOrt.h"

namespace quorvel {
namespace {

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

TEST(PfadIn, OrdnerUndName) {
    EXPECT_EQ(PfadIn("", "DB1.txt"), "DB1.txt");
    EXPECT_EQ(PfadIn("/", "Settings.txt"), "/Settings.txt");
    EXPECT_EQ(PfadIn("/a/\xFF", "Settings.txt"), "/a/\xFF/Settings.txt");
    EXPECT_EQ(PfadIn("daten/", "DB1.txt"), "daten/DB1.txt");
}

}  // namespace
}  // namespace quorvel
