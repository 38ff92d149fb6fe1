#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

/// Conversions between reals, integers and text that are defined for every input and ignore the locale.
namespace ks::inline platform {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();

/// Truncates and wraps modulo 2^32. NaN and the infinities give 0.
inline uint32_t toUint32(double value) {
    if (!(std::abs(value) < 0x1p62))
        value = std::isfinite(value) ? std::fmod(value, 0x1p32) : 0;
    return static_cast<uint32_t>(static_cast<int64_t>(value));
}

inline int32_t toInt32(double value) {
    return static_cast<int32_t>(toUint32(value));
}

/// The nearest whole number; halves go towards plus infinity.
inline double roundHalfUp(double value) {
    const double below = std::floor(value);
    return value - below >= 0.5 ? below + 1 : below;
}

/// The shortest text that reads back as the same number: "3", "0.1", "1e+21", "1e-7", "NaN", "-Infinity".
std::string numberText(double value);

/// With exactly `decimals` digits after the point; halves go away from zero.
std::string fixedText(double value, int decimals);

/// The whole text as a number, blanks around it aside. Blank text gives 0, "0x" starts hexadecimal, and
/// anything else that is no number gives NaN.
double parseNumber(std::string_view text);

/// The decimal number that the text starts with, or NaN.
double parseLeadingNumber(std::string_view text);

/// The whole number that the text starts with, or NaN. Without a radix it is decimal, or hexadecimal after "0x".
double parseLeadingInteger(std::string_view text, int radix = 0);

} // namespace ks::inline platform
