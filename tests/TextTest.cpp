/*
 * Checks the text helpers for one-byte Windows-1252 text: changing between capitals and small
 * letters, converting to and from UTF-8, and writing numbers with separators. Where the input is
 * small enough, the tests go through all 256 byte values; elsewhere they use tables of single
 * cases.
 */
#include <gtest/gtest.h>

#include "data/Text.h"
#include "data/Windows1252.h"
#include "data/ZahlFormat.h"

namespace quorvel {
namespace {

TEST(Schreibweise, PaareDerGrossUndKleinbuchstaben) {
    struct Fall {
        const char* name;
        std::uint8_t klein, gross;
    };
    // No single offset fits all pairs: a and ä lie 0x20 above their capitals, š, œ and ž only
    // 0x10, and ÿ 0x60.
    const Fall fälle[] = {
        {"a A", 'a', 'A'},   {"z Z", 'z', 'Z'},   {"ä Ä", 0xE4, 0xC4}, {"ö Ö", 0xF6, 0xD6},
        {"ü Ü", 0xFC, 0xDC}, {"à À", 0xE0, 0xC0}, {"þ Þ", 0xFE, 0xDE}, {"é É", 0xE9, 0xC9},
        {"š Š", 0x9A, 0x8A}, {"œ Œ", 0x9C, 0x8C}, {"ž Ž", 0x9E, 0x8E}, {"ÿ Ÿ", 0xFF, 0x9F},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(GrossZeichen(f.klein), f.gross);
        EXPECT_EQ(KleinZeichen(f.gross), f.klein);
        EXPECT_EQ(GrossZeichen(f.gross), f.gross);
        EXPECT_EQ(KleinZeichen(f.klein), f.klein);
    }
}

TEST(Schreibweise, ZeichenOhnePartnerBleiben) {
    // ß has no single capital; ÷ and × are no letters; µ, digits and signs have no partner.
    for (const int b : {0xDF, 0xF7, 0xD7, 0xB5, int{'0'}, int{' '}, int{'-'}, 0x80, 0x00, 0xA0}) {
        SCOPED_TRACE(static_cast<int>(b));
        EXPECT_EQ(GrossZeichen(static_cast<std::uint8_t>(b)), b);
        EXPECT_EQ(KleinZeichen(static_cast<std::uint8_t>(b)), b);
    }
}

TEST(Schreibweise, NurBuchstabenAendernSich) {
    int gross = 0;
    for (int b = 0; b < 256; ++b) {
        const auto g = GrossZeichen(static_cast<std::uint8_t>(b));
        // Each byte that changes must also come back from its capital, so no two small letters may
        // share one.
        if (g != b) {
            ++gross;
            EXPECT_EQ(KleinZeichen(g), b) << b;
        }
    }
    // 0xE0 to 0xFE are 31 codes, less ÷ makes 30. With the exact sum of 60, one byte too many or
    // too few fails the test.
    EXPECT_EQ(gross, 26 + 30 + 4);  // a-z, à-þ without ÷, š œ ž ÿ
    // The literal is split after \xDF because a hex escape takes every hex digit that follows, and
    // the e would become part of it.
    EXPECT_EQ(GrossSchreiben("stra\xDF"
                             "e \xE4\xF6\xFC 12"),
              "STRA\xDF"
              "E \xC4\xD6\xDC 12");
    EXPECT_EQ(KleinSchreiben("ZEBRAS \xC4"), "zebras \xE4");
}

TEST(Windows1252, JedesByteHinUndZurueck) {
    for (int b = 0; b < 256; ++b) {
        const char32_t c = UnicodeVonByte(static_cast<std::uint8_t>(b));
        const auto zurück = ByteVonUnicode(c);
        ASSERT_TRUE(zurück) << b;
        EXPECT_EQ(*zurück, b);
        const std::string einzeln(1, static_cast<char>(b));
        // The way through UTF-8 may change the length: 0x80 becomes the three bytes E2 82 AC and
        // must return as one byte.
        EXPECT_EQ(AusUtf8(NachUtf8(einzeln)).text, einzeln) << b;
    }
    EXPECT_EQ(UnicodeVonByte(0x80), U'\u20AC');
    EXPECT_EQ(UnicodeVonByte(0x9F), U'\u0178');
    // Windows-1252 assigns no character to these five bytes. They keep their own value as code,
    // without which the round trip above would fail for them.
    for (const std::uint8_t b : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(UnicodeVonByte(b), char32_t{b});
}

TEST(Windows1252, ZeichenOhneByteWerdenGemeldet) {
    struct Fall {
        const char* name;
        std::string utf8;
        std::string text;
        // Position of the first sequence that has no byte or is malformed, counted from 0; empty
        // if the whole text converts.
        std::optional<std::size_t> fehler;
    };
    const Fall fälle[] = {
        {"umlauts",
         "Stra\xC3\x9F"
         "e \xC3\xA4",
         "Stra\xDF"
         "e \xE4",
         std::nullopt},
        {"euro", "\xE2\x82\xAC", "\x80", std::nullopt},
        {"cyrillic letter",
         "a\xD0\x96"
         "b",
         "a?b", 1},
        {"emoji", "\xF0\x9F\x98\x80", "?", 0},
        {"malformed sequence", "ab\xC3", "ab?", 2},
        {"stray continuation byte", "\x80z", "?z", 0},
        {"overlong form", "\xC0\xAF", "?", 0},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        const auto u = AusUtf8(f.utf8);
        EXPECT_EQ(u.fehlerStelle, f.fehler);
        if (!f.fehler) {
            EXPECT_EQ(u.text, f.text);
        }
    }
    // The two bytes of the one letter give a single question mark, and the text after it is still
    // converted.
    EXPECT_EQ(AusUtf8("a\xD0\x96"
                      "b")
                  .text,
              "a?b");
}

TEST(ZahlFormat, GruppiertMitDemTausendertrenner) {
    struct Fall {
        std::int64_t zahl;
        const char* trenner;
        const char* text;
    };
    // The separator may be empty or several bytes long. INT64_MIN is here because its magnitude
    // does not fit into std::int64_t, so simply negating it would overflow.
    const Fall fälle[] = {
        {0, ".", ""},  // no digits at all for 0
        {1, ".", "1"},
        {-1, ".", "-1"},
        {999, ",", "999"},
        {1000, ".", "1.000"},
        {123456, ".", "123.456"},
        {300275, ",", "300,275"},
        {-1234567, ".", "-1.234.567"},
        {1234567, "\xE2\x80\xAF",
         "1\xE2\x80\xAF"
         "234\xE2\x80\xAF"
         "567"},
        {INT64_MIN, "", "-9223372036854775808"},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(ZahlGruppiert(f.zahl, f.trenner), f.text) << f.zahl;
}

TEST(ZahlFormat, EineNachkommastelle) {
    struct Fall {
        double zahl;
        const char* trenner;
        const char* text;
    };
    // A half rounds away from zero: 1.25 is exact in binary and gives 1,3, where rounding to even
    // would give 1,2. 9.96 carries into a new digit, and thousands are not grouped.
    const Fall fälle[] = {
        {0, ",", "0,0"},    {0, ".", "0.0"},       {0.04, ",", "0,0"},  {0.05, ".", "0.1"},
        {1.25, ",", "1,3"}, {12.349, ".", "12.3"}, {9.96, ",", "10,0"}, {1234.5, ".", "1234.5"},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(ZahlEinsNachkomma(f.zahl, f.trenner), f.text) << f.zahl;
}

}  // namespace
}  // namespace quorvel
