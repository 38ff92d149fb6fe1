/*
 * Checks the text helpers against tables in which each row pairs a call with the text it must
 * give. The number helpers come in three editions that cut, round and pad differently, so a change
 * to one must not leak into the others. The string tests use letters and symbols outside ASCII,
 * because there the unit of counting and ordering shows in the result.
 */
#include "platform/core/Value.h"
#include "utils/ClassicNumberUtil.h"
#include "utils/HTMLTextUtil.h"
#include "utils/StringUtil.h"

#include <gtest/gtest.h>

namespace ks::test {
using namespace utils;

namespace {

// The calls of a table are all made before the first comparison, since the list is built first. A
// mismatch does not stop the rows after it.
void expectTexts(std::initializer_list<std::pair<std::string, const char*>> cases) {
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

} // namespace

// Groups are counted from the point leftwards: 123456789 in fours gives 6789, 2345 and then 1. The
// minus sign is no digit, so -123 gets no comma. Without a number of decimals the fraction is cut,
// so 1234567.8 ends in 567; with two decimals 1234.567 is rounded to .57.
TEST(NumberUtil, GroupsOnlyTheDigitsBeforeThePoint) {
    expectTexts({{NumberUtil::comma(999), "999"},
                 {NumberUtil::comma(1234567.8), "1,234,567"},
                 {NumberUtil::comma(-123), "-123"},
                 {NumberUtil::comma(-123456), "-123,456"},
                 {NumberUtil::comma(1234.5678, 4), "1,234.5678"},
                 {NumberUtil::delimit(123456789, " ", 4), "1 2345 6789"},
                 {NumberUtil::cash(1234.5, true), "$1,234.50"},
                 {NumberUtil::comma(0), "0"},
                 {NumberUtil::comma(1000), "1,000"},
                 {NumberUtil::comma(-1234), "-1,234"},
                 {NumberUtil::comma(1234.567, 2), "1,234.57"},
                 {NumberUtil::delimit(-1234567), "-1,234,567"},
                 {NumberUtil::delimit(1234567, " "), "1 234 567"},
                 {NumberUtil::delimit(1234, " ", 4), "1234"}});
}

// The same 2.7 becomes "2" in NumberUtil, which cuts, and "3" in KPS2_NumberUtil, which rounds.
// KPS1_NumberUtil writes three decimals in comma unless told otherwise. For -1, toHex gives the
// 32-bit pattern in two editions and an empty text in KPS1_NumberUtil, and NumberUtil's toHex
// gives an empty text for 0 too.
TEST(NumberUtil, EditionsCutRoundAndPadDifferently) {
    // NumberUtil::pad rounds 2.6 to 3 before it fills up to five characters, while
    // KPS1_NumberUtil::pad fills up the text "2.6" itself. The filler goes in whole until the
    // width is reached, so "ab" takes "7" past four characters to "abab7". An empty filler can
    // never reach the width and leaves the number as it is. Width counts characters, so "é" counts
    // once, and the minus sign counts too: "000-5".
    expectTexts({{NumberUtil::comma(2.7), "2"},
                 {KPS2_NumberUtil::comma(2.7), "3"},
                 {KPS2_NumberUtil::cash(2.7), "$3"},
                 {KPS1_NumberUtil::comma(1234), "1,234.000"},
                 {KPS1_NumberUtil::cash(5), "$5.00"},
                 {NumberUtil::pad(2.6), "00003"},
                 {KPS1_NumberUtil::pad(2.6), "002.6"},
                 {NumberUtil::pad(7, "ab", 4), "abab7"},
                 {NumberUtil::pad(7, "", 4), "7"},
                 {NumberUtil::pad(7, "é", 3), "éé7"},
                 {NumberUtil::toHex(0xAB0), "AB0"},
                 {KPS1_NumberUtil::toHex(-1), ""},
                 {NumberUtil::toHex(-1), "FFFFFFFF"},
                 {KPS2_NumberUtil::toHex(-1), "FFFFFFFF"},
                 {NumberUtil::toHex(0), ""},
                 {NumberUtil::pad(7), "00007"},
                 {NumberUtil::pad(7, "0", 2), "07"},
                 {NumberUtil::pad(123456), "123456"},
                 {NumberUtil::pad(-5), "000-5"},
                 {NumberUtil::cash(1234.7), "$1,234"},
                 {KPS2_NumberUtil::cash(1234.7), "$1,235"}});
}

TEST(NumberUtil, DurationsAreExact) {
    // Tries each second of the first hour, and stops at the first wrong one instead of reporting
    // thousands.
    for (int second = 0; second < 3600; ++second)
        ASSERT_EQ(NumberUtil::time(second), fmt::format("{:02}:{:02}", second / 60, second % 60));
    // 3723004 milliseconds are 3600 + 120 + 3 seconds and 4 milliseconds, hence 01:02:03:004.
    // Fewer digits cut the milliseconds and do not round them: 599 with one digit is 5. With no
    // digits the colon still stands. Negative durations and NAN count as zero.
    expectTexts({{NumberUtil::time(3600, false), "1:0:0"},
                 {NumberUtil::time(-1), "00:00"},
                 {NumberUtil::time(NAN), "00:00"},
                 {NumberUtil::timeMilli(1599, 1), "01:5"},
                 {NumberUtil::timeMilli(60000), "01:00:000"},
                 {NumberUtil::timeMilli(3723004), "01:02:03:004"},
                 {NumberUtil::timeMilli(-5, 2), "00:00"},
                 {NumberUtil::timeMilli(0), "00:000"},
                 {NumberUtil::timeMilli(1500), "01:500"},
                 {NumberUtil::timeMilli(1500, 0), "01:"},
                 {NumberUtil::time(36000), "10:00:00"}});
}

// Numbers ending in 11, 12 or 13 take "th", also above a hundred. Magnitudes are cut, so 999999 is
// 999K and not 1M, and they show one decimal only while the figure is below ten: 1.9K, but 12K.
// Bytes are divided by powers of 1000: 4294967295 gives 4.2GB, where powers of 1024 would give
// just under 4. A percentage is rounded, so 0.256 is 26%.
TEST(NumberUtil, OrdinalsAndMagnitudes) {
    expectTexts({{NumberUtil::suffix(-1), "-1st"},
                 {NumberUtil::suffix(112), "112th"},
                 {NumberUtil::suffix(23), "23rd"},
                 {NumberUtil::unitAbbreviation(1999), "1.9K"},
                 {NumberUtil::unitAbbreviation(999999), "999K"},
                 {NumberUtil::unitAbbreviation(12900000), "12M"},
                 {NumberUtil::byteAbbreviation(4294967295), "4.2GB"},
                 {NumberUtil::percent(0.256, 1), "25.6%"},
                 {NumberUtil::percent(0.256), "26%"},
                 {NumberUtil::percent(0.5, 0, false), "50"},
                 {NumberUtil::suffix(0), "0th"},
                 {NumberUtil::suffix(11), "11th"},
                 {NumberUtil::suffix(12), "12th"},
                 {NumberUtil::suffix(13), "13th"},
                 {NumberUtil::suffix(21), "21st"},
                 {NumberUtil::suffix(101), "101st"},
                 {NumberUtil::suffix(111), "111th"},
                 {NumberUtil::unitAbbreviation(999), "999"},
                 {NumberUtil::unitAbbreviation(1000), "1.0K"},
                 {NumberUtil::unitAbbreviation(12345), "12K"},
                 {NumberUtil::unitAbbreviation(1234567), "1.2M"},
                 {NumberUtil::unitAbbreviation(1000000000), "1.0B"},
                 {NumberUtil::unitAbbreviation(4294967295), "4.2B"},
                 {NumberUtil::byteAbbreviation(2048), "2.0KB"}});
    // The tolerance is inclusive: 3 and 5 differ by exactly 2, which passes with 2 and fails with
    // 1.5.
    EXPECT_TRUE(NumberUtil::areEqual(3, 5, 2) && NumberUtil::areEqual(3, 3));
    EXPECT_FALSE(NumberUtil::areEqual(3, 5, 1.5));
    // Spaces around a number and commas within it are accepted.
    for (const char* number : {"12", "3.5", " 42 ", "1,000"})
        EXPECT_TRUE(NumberUtil::isNumber(number)) << number;
    for (const char* other : {"", "abc", "12a", "1_000"})
        EXPECT_FALSE(NumberUtil::isNumber(other)) << other;
}

// trim leaves a form feed alone, and trimAll also removes blanks inside the text. trimCharacters
// passes over entries longer than one UTF-16 unit, so "~b" and the emoji, which takes two, change
// nothing. addAt counts in the same units: é is one and the castle two, so index 3 falls behind
// the castle. An index outside the text is moved to its nearer end.
TEST(StringUtil, TrimsAndInsertsByCharacter) {
    expectTexts({{StringUtil::trim(" \t\r\n"), ""},
                 {StringUtil::trim("\f a \n"), "\f a"},
                 {StringUtil::trimAll(" a b\tc\r\n"), "abc"},
                 {StringUtil::trimCharacters("a~é~c", {"~", "é"}), "ac"},
                 {StringUtil::trimCharacters("a~b", {"~b"}), "a~b"},
                 {StringUtil::trimCharacters("a😀b", {"😀"}), "a😀b"},
                 {StringUtil::addAt("é🏰c", 3, "X"), "é🏰Xc"},
                 {StringUtil::addAt("abc", -2, "X"), "Xabc"},
                 {StringUtil::addAt("abc", 10, "X"), "abcX"}});
}

// Capitals sort before small letters, so B comes ahead of a and b. Each entry is followed by a
// comma, the last one included, at every depth.
TEST(StringUtil, ListsRecordsInKeyOrder) {
    const Value record = Value::record({{"b", true}, {"a", Value::record({{"n", 1.5}})}, {"B", "x"}});
    EXPECT_EQ(StringUtil::objectToString(record), R"({ B:"x", a:{ n:1.5, }, b:true, })");
    // By 16-bit units, in which the castle's surrogates come before the full-width letter.
    EXPECT_EQ(StringUtil::objectToString(Value::record({{"Ａ", 1}, {"🏰", 2}})), "{ 🏰:2, Ａ:1, }");
}

// Case is ignored beyond ASCII too, as É and Ω show. The third argument demands an exact match.
TEST(StringUtil, ComparesWithoutLetterCaseUnlessAsked) {
    EXPECT_TRUE(StringUtil::equal("ABC", "abc"));
    EXPECT_FALSE(StringUtil::equal("ABC", "abc", true));
    EXPECT_FALSE(StringUtil::equal("a", "ab"));
    EXPECT_TRUE(StringUtil::equal("ÉCOLE Ω", "école ω"));
    EXPECT_FALSE(StringUtil::equal("ÉCOLE", "école", true));
}

// The space before the closing bracket of the font tag is part of the expected text.
TEST(HTMLTextUtil, MarkupNestsAndColoursAreDecimal) {
    EXPECT_EQ(HTMLTextUtil::color(HTMLTextUtil::bold("Hi"), 0xFF), R"(<font color="255" ><b>Hi</b></font>)");
}

} // namespace ks::test
