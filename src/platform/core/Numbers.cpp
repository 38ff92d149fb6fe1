/*
 * Converts between doubles and text. The take helpers each consume a prefix of the view they are
 * given, so the parsers chain them in order: blanks, sign, hexadecimal prefix, digits. What is
 * left over tells parseNumber whether the whole text was a number; the other two parsers ignore
 * it.
 */
#include "platform/core/Numbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fmt/format.h>

namespace ks::inline platform {
namespace {

constexpr std::string_view BLANKS = " \t\n\v\f\r";
constexpr std::string_view INFINITY_TEXT = "Infinity";
/// Numbers outside this range are written with an exponent.
constexpr double SMALLEST_PLAIN = 1e-6;
constexpr double LARGEST_PLAIN = 1e21;

void skipBlanks(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
}

double takeSign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    return negative ? -1 : 1;
}

bool takeHexPrefix(std::string_view& text) {
    const bool found = text.starts_with("0x") || text.starts_with("0X");
    if (found)
        text.remove_prefix(2);
    return found;
}

int digitValue(char character) {
    const auto code = static_cast<unsigned char>(character);
    if (std::isdigit(code))
        return code - '0';
    // A character that is neither digit nor letter gets a value that no radix exceeds, so the
    // comparisons in takeInteger reject it.
    return std::isalpha(code) ? std::tolower(code) - 'a' + 10 : std::numeric_limits<int>::max();
}

double takeInteger(std::string_view& text, int radix) {
    if (text.empty() || digitValue(text.front()) >= radix)
        return NOT_A_NUMBER;
    double value = 0;
    for (; !text.empty() && digitValue(text.front()) < radix; text.remove_prefix(1))
        value = value * radix + digitValue(text.front());
    return value;
}

double takeDecimal(std::string_view& text) {
    if (text.starts_with(INFINITY_TEXT)) {
        text.remove_prefix(INFINITY_TEXT.size());
        return INFINITE;
    }
    // from_chars would itself accept a minus sign, "inf" or "nan", so the first character is
    // checked before it runs.
    if (text.empty() || (digitValue(text.front()) >= 10 && text.front() != '.'))
        return NOT_A_NUMBER;
    double value = NOT_A_NUMBER;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const std::string_view taken = text.substr(0, static_cast<std::size_t>(end - text.data()));
    text.remove_prefix(taken.size());
    // from_chars leaves the value untouched in this case, so the text settles it: "1e-400" gives 0
    // and "1e400" gives infinity.
    if (error == std::errc::result_out_of_range)
        return taken.find('-') != std::string_view::npos || taken.starts_with("0.0") ? 0 : INFINITE;
    return value;
}

} // namespace

std::string numberText(double value) {
    if (std::isnan(value))
        return "NaN";
    // Negative zero also compares equal to 0 and loses its sign here.
    if (value == 0)
        return "0";
    if (value < 0)
        return '-' + numberText(-value);
    if (std::isinf(value))
        return std::string(INFINITY_TEXT);

    char buffer[32];
    const std::string_view scientific(
        buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific).ptr);
    const size_t mark = scientific.find('e');
    const int exponent = toInt32(parseLeadingInteger(scientific.substr(mark + 1)));
    std::string digits(scientific.substr(0, mark));
    if (value < SMALLEST_PLAIN || value >= LARGEST_PLAIN)
        return fmt::format("{}e{:+}", digits, exponent);

    std::erase(digits, '.');
    // 0.00012 has the digits "12" and exponent -4, so three zeros go in after the point.
    if (exponent < 0)
        return "0." + std::string(-exponent - 1, '0') + digits;
    // 1234.5 has the digits "12345" and exponent 3, so the point goes in after four of them. 300
    // has only "3" and is padded to three digits below.
    const size_t wholeDigits = exponent + 1;
    if (digits.size() > wholeDigits)
        return digits.insert(wholeDigits, ".");
    digits.resize(wholeDigits, '0');
    return digits;
}

std::string fixedText(double value, int decimals) {
    // The test is negated so that NaN takes this path too.
    if (!(std::abs(value) < LARGEST_PLAIN))
        return numberText(value);
    if (value < 0)
        return '-' + fixedText(-value, decimals);
    decimals = std::max(decimals, 0);
    // An exact half is an odd multiple of 2^-(decimals + 1); formatting would round it to even.
    if (std::fmod(std::ldexp(value, decimals + 1), 2) == 1)
        value = std::nextafter(value, INFINITE);
    // 0.125 with two decimals is an exact half and prints as "0.13", while 1.005 is stored
    // slightly below its half and prints as "1.00".
    return fmt::format("{:.{}f}", std::abs(value), decimals);
}

double parseNumber(std::string_view text) {
    skipBlanks(text);
    if (text.empty())
        return 0;
    const double sign = takeSign(text);
    const double magnitude = takeHexPrefix(text) ? takeInteger(text, 16) : takeDecimal(text);
    skipBlanks(text);
    // Text left over spoils the whole: "12px" gives NaN here, but 12 from parseLeadingNumber.
    return text.empty() ? sign * magnitude : NOT_A_NUMBER;
}

double parseLeadingNumber(std::string_view text) {
    skipBlanks(text);
    const double sign = takeSign(text);
    return sign * takeDecimal(text);
}

double parseLeadingInteger(std::string_view text, int radix) {
    skipBlanks(text);
    const double sign = takeSign(text);
    // With a radix of 10 the prefix stays, so "0x1F" gives 0 because the digits stop at the x.
    if ((radix == 0 || radix == 16) && takeHexPrefix(text))
        radix = 16;
    return sign * takeInteger(text, radix == 0 ? 10 : radix);
}

} // namespace ks::inline platform
