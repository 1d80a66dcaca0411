/*
 * Checks how the text of a word list is classed as Passend, Utf8 or OhneCrLf. Each byte string in
 * the table goes through ListenFormatPrüfen twice, once as raw text and once as the Datenbank
 * split from it, and both calls must give the same class.
 */
#include <gtest/gtest.h>

#include "data/Datenbank.h"
#include "data/ListenFormat.h"

namespace quorvel {
namespace {

TEST(ListenFormatPrüfen, WasPlainNichtWindows1252MitCrLfIst) {
    struct Fall {
        const char* name;
        std::string text;
        ListenFormat format;
    };
    // Some literals are split after a hex escape because a following B or E would be read as
    // another hex digit. The byte C3 marks UTF-8 only together with a fitting second byte: C3 84
    // does, while C3 followed by B stays Passend.
    const Fall fälle[] = {
        {"Windows-1252 with CR LF",
         "H\xC4RE\r\nZEBRA\r\n\xDC"
         "BER",
         ListenFormat::Passend},
        {"a single word without line end", "HERB", ListenFormat::Passend},
        {"one word with a bare LF at the end", "HERB\n", ListenFormat::Passend},
        {"empty list", "", ListenFormat::Passend},
        {"UTF-8 \xC3\x84 between CR LF lines", "H\xC3\x84RE\r\nZEBRA", ListenFormat::Utf8},
        {"UTF-8 lower-case \xC3\xBC",
         "\xC3\xBC"
         "ber\r\nzebra",
         ListenFormat::Utf8},
        {"UTF-8 \xC3\x9C in the last word",
         "ZEBRA\r\n\xC3\x9C"
         "BER",
         ListenFormat::Utf8},
        {"Windows-1252 \xC3 (A tilde) alone is no UTF-8 umlaut",
         "\xC3"
         "BER\r\nZEBRA",
         ListenFormat::Passend},
        {"LF line ends", "HERB\nZEBRA\nFEE\n", ListenFormat::OhneCrLf},
        {"CR line ends", "HERB\rZEBRA\rFEE", ListenFormat::OhneCrLf},
        {"UTF-8 with LF line ends counts as UTF-8", "H\xC3\x84RE\nZEBRA\n", ListenFormat::Utf8},
        {"a stray LF in a CR LF list is no wrong format", "HERB\r\nZE\nBRA\nX\r\n", ListenFormat::Passend},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(ListenFormatPrüfen(f.text), f.format);
        // The split list tells the same.
        EXPECT_EQ(ListenFormatPrüfen(Datenbank::AusText(f.text)), f.format);
    }
}

}  // namespace
}  // namespace quorvel
