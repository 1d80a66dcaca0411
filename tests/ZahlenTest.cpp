/*
 * Checks how a number is read from the start of a text and how it is then rounded to 16 bits.
 * ZahlLesen keeps what it has read up to the first character that does not fit, gives 0 if there
 * is no number and infinity if the number is too large. AufInt16Runden turns values out of range
 * into an empty result, and Int16Lesen shows both steps together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/ZahlLesen.h"

namespace quorvel {
namespace {

TEST(ZahlLesen, FuehrendeZahl) {
    struct Fall {
        const char* name;
        std::string text;
        double zahl;
    };
    // Blanks, tabs and line feeds are skipped even inside a number, so "1 e 2" is 100, while a
    // carriage return ends it. An exponent without digits is dropped and the number before it
    // stays: "1e+x" is 1. The large hexadecimal value is 2^48 - 1, which a double holds exactly.
    const Fall fälle[] = {
        {"digits then letters", "12abc", 12},
        {"empty text", "", 0},
        {"no number", "abc", 0},
        {"decimal point", "2.5", 2.5},
        {"comma ends the number", "1,5", 1},
        {"negative", "-3", -3},
        {"plus sign", "+7", 7},
        {"blanks between digits", " 1 2", 12},
        {"tabs and line feeds skipped", "\t1\n2\t", 12},
        {"blank after sign", "- 3", -3},
        {"carriage return ends it", "1\r2", 1},
        {"second point ends it", "1.2.3", 1.2},
        {"leading point", ".5", 0.5},
        {"trailing point", "5.", 5},
        {"sign alone", "-", 0},
        {"point alone", ".", 0},
        {"two signs", "--3", 0},
        {"exponent", "1e3", 1000},
        {"exponent with D", "1D2", 100},
        {"lower-case exponent", "2d1", 20},
        {"negative exponent", "25E-1", 2.5},
        {"exponent without digits", "1e", 1},
        {"exponent sign without digits", "1e+x", 1},
        {"blank inside exponent", "1 e 2", 100},
        {"hexadecimal", "&H10", 16},
        {"hexadecimal lower case", "&hff", 255},
        {"hexadecimal stops at non-digit", "&H1G", 1},
        {"octal", "&O17", 15},
        {"octal stops at 8", "&O78", 7},
        {"prefix without digits", "&H", 0},
        {"ampersand alone", "&", 0},
        {"other ampersand prefix", "&X1", 0},
        {"large hexadecimal", "&HFFFFFFFFFFFF", 281474976710655.0},
        {"tiny exponent underflows to 0", "1e-400", 0},
        {"non-breaking space is no blank",
         "\xA0"
         "5",
         0},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        EXPECT_DOUBLE_EQ(ZahlLesen(f.text), f.zahl);
    }
}

// A double ends near 1.8e308. One of the exponents is itself too large for a signed 64-bit
// integer, so reading it must not wrap round to a small or negative value.
TEST(ZahlLesen, JenseitsDesBereichsUnendlich) {
    for (const std::string& t :
         std::vector<std::string>{"1e309", "-1e400", "1e99999999999999999999", std::string(401, '9')}) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(std::isinf(ZahlLesen(t)));
    }
    // isinf accepts both signs, so the sign is checked separately.
    EXPECT_LT(ZahlLesen("-1e400"), 0);
    EXPECT_DOUBLE_EQ(ZahlLesen("1e308"), 1e308);
    // A mantissa of 0 stays 0 however large the exponent is.
    EXPECT_DOUBLE_EQ(ZahlLesen("0e99999999"), 0);
    // 300 digits F come close to 2^1200, beyond the 2^1024 at which a double overflows.
    EXPECT_TRUE(std::isinf(ZahlLesen("&H" + std::string(300, 'F'))));
}

TEST(ZahlLesen, LangeEingabenEndenRasch) {
    // A megabyte of digits or exponent must neither crash nor take noticeable time.
    EXPECT_TRUE(std::isinf(ZahlLesen(std::string(1 << 20, '7'))));
    // The huge exponent is negative here, so the result must go to 0 and not to infinity.
    EXPECT_DOUBLE_EQ(ZahlLesen("1e-" + std::string(1 << 20, '9')), 0);
    EXPECT_DOUBLE_EQ(ZahlLesen(std::string(1 << 20, ' ') + "4"), 4);
}

TEST(AufInt16Runden, HalbeZurGeradenZahl) {
    struct Fall {
        double wert;
        std::optional<std::int16_t> ergebnis;
    };
    // The range counts after rounding: -32768.5 goes to the even -32768 and fits, while 32767.5
    // would go to 32768 and -32768.6 to -32769, which do not. NaN and infinity give no result
    // either.
    const Fall fälle[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {1.5, 2},
        {2.4999, 2},
        {2.5001, 3},
        {-0.4, 0},
        {32767, 32767},
        {32767.4, 32767},
        {32767.5, std::nullopt},
        {-32768, -32768},
        {-32768.5, -32768},
        {-32768.6, std::nullopt},
        {40000, std::nullopt},
        {1e308, std::nullopt},
        {-1e308, std::nullopt},
        {NAN, std::nullopt},
        {INFINITY, std::nullopt},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(AufInt16Runden(f.wert), f.ergebnis) << f.wert;
    EXPECT_EQ(Int16Lesen("500"), 500);
    EXPECT_EQ(Int16Lesen("1e9"), std::nullopt);
    EXPECT_EQ(Int16Lesen("1e999"), std::nullopt);
    // A text without a number reads as 0, a valid result; the empty result above stands for a
    // number out of range.
    EXPECT_EQ(Int16Lesen("x"), 0);
}

}  // namespace
}  // namespace quorvel
