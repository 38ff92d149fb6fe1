/*
 * Checks how doubles turn into 32-bit integers, into rounded values and into text, and how text is
 * read back. Each test walks a table of inputs and expected results, so a new case is one more
 * row. The parser tests compare the text of each result rather than the number, because NaN is not
 * equal to itself and would fail a direct comparison.
 */
#include "platform/core/Numbers.h"

#include <gtest/gtest.h>

namespace ks {
namespace {

TEST(Numbers, IntegerConversionTruncatesAndWraps) {
    // The fraction is dropped towards zero first, then the rest is taken modulo 2^32: 2^31 is one
    // past the largest int32_t and wraps to the smallest, and 2^32 + 5.5 leaves 5. 1e300 is a
    // multiple of 2^32, so it leaves 0.
    const std::pair<double, int32_t> cases[] = {{-1.9, -1}, {0x1p31, INT32_MIN}, {0x1p32 + 5.5, 5},
                                                {1e300, 0}, {NOT_A_NUMBER, 0},   {-INFINITE, 0}};
    for (const auto& [real, integer] : cases)
        EXPECT_EQ(toInt32(real), integer) << real;
}

TEST(Numbers, HalvesRoundUp) {
    // Halves go towards positive infinity, so -2.5 gives -2. The last input is the largest double
    // below 0.5: adding 0.5 to it rounds to 1, so a plain floor(x + 0.5) would wrongly give 1.
    const std::pair<double, double> cases[] = {{2.5, 3}, {-2.5, -2}, {-2.6, -3}, {0.49999999999999994, 0}};
    for (const auto& [real, rounded] : cases)
        EXPECT_EQ(roundHalfUp(real), rounded) << real;
}

TEST(Numbers, TextIsTheShortestThatReadsBack) {
    // The float 0.1f, widened to double, needs 17 digits to read back. Exponents appear at 1e21
    // and for 1.5e-7, but not yet for 1e20 or 1e-6.
    const std::pair<double, const char*> cases[] = {{300, "300"},
                                                    {-0.0, "0"},
                                                    {-12.25, "-12.25"},
                                                    {0.1f, "0.10000000149011612"},
                                                    {1e-6, "0.000001"},
                                                    {1.5e-7, "1.5e-7"},
                                                    {1e20, "100000000000000000000"},
                                                    {1e21, "1e+21"},
                                                    {-INFINITE, "-Infinity"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(numberText(number), text);
        EXPECT_EQ(parseNumber(text), number);
    }
    EXPECT_EQ(fixedText(2.5, 0), "3");
    EXPECT_EQ(fixedText(-0.125, 2), "-0.13");
    // The double nearest to 1.005 lies slightly below it, so this is no tie and rounds down.
    // -0.125 is exact, and its tie goes away from zero.
    EXPECT_EQ(fixedText(1.005, 2), "1.00");
}

TEST(Numbers, TheThreeParsersDifferInWhatTheyForgive) {
    // The columns are the input, then the results of parseNumber, parseLeadingNumber and
    // parseLeadingInteger. For "0x1F" the first and last read hexadecimal, while the middle one
    // stops at the x and gives 0.
    const struct {
        const char *text, *whole, *leading, *integer;
    } cases[] = {{" 12.5 ", "12.5", "12.5", "12"},
                 {"", "0", "NaN", "NaN"},
                 {"-3px", "NaN", "-3", "-3"},
                 {"0x1F", "31", "0", "31"},
                 {".5e1", "5", "5", "NaN"},
                 {"nan", "NaN", "NaN", "NaN"},
                 {"1e999", "Infinity", "Infinity", "1"},
                 {"--1", "NaN", "NaN", "NaN"}};
    for (const auto& [text, whole, leading, integer] : cases) {
        EXPECT_EQ(numberText(parseNumber(text)), whole) << text;
        EXPECT_EQ(numberText(parseLeadingNumber(text)), leading) << text;
        EXPECT_EQ(numberText(parseLeadingInteger(text)), integer) << text;
    }
}

} // namespace
} // namespace ks
