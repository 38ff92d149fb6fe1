/*
 * Formats numbers as text without keeping any state. Grouping works on finished digits, so
 * `delimit` makes the text first and `grouped` then inserts the separators. The two clock forms
 * cut their value to whole units and let `ClockFields` split and write it, with negative times
 * shown as zero.
 */
#include "utils/NumberUtil.h"

#include "platform/core/Numbers.h"
#include "utils/StringUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

namespace ks::utils {
namespace {

constexpr std::string_view DIGITS = "0123456789";

struct ClockFields {
    std::int64_t hours, minutes, seconds;

    // 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds. Hours are not wrapped at 24.
    explicit ClockFields(std::int64_t total) : hours(total / 3600), minutes(total / 60 % 60), seconds(total % 60) {}

    std::string text(bool zeroFill, bool alwaysMinutes) const {
        const auto field = [&](std::int64_t value) { return fmt::format("{:0{}}", value, zeroFill ? 2 : 1); };
        if (hours > 0)
            return field(hours) + ":" + field(minutes) + ":" + field(seconds);
        return minutes > 0 || alwaysMinutes ? field(minutes) + ":" + field(seconds) : field(seconds);
    }
};

// Clamped before the cast, since converting a double that the integer cannot hold is undefined;
// NaN would pass through the clamp and is caught first. The cast cuts towards zero, so -0.5 gives
// 0.
std::int64_t wholeUnits(double duration) {
    constexpr double LONGEST = 1e15;
    return std::isnan(duration) ? 0 : static_cast<std::int64_t>(std::clamp(duration, -LONGEST, LONGEST));
}

} // namespace

std::string NumberUtil::toFixed(double value, int decimals) {
    return fixedText(value, decimals);
}

std::string NumberUtil::percent(double fraction, int decimals, bool sign) {
    return toFixed(100 * fraction, decimals) + (sign ? "%" : "");
}

std::string NumberUtil::pad(double value, std::string_view fill, int width, bool round) {
    std::string text = round ? toFixed(value) : numberText(value);
    // An empty `fill` would never lengthen the text. A longer one may overshoot: "ab" before "7"
    // at width 4 gives "abab7".
    while (!fill.empty() && std::cmp_less(StringUtil::length(text), width))
        text.insert(0, fill);
    return text;
}

std::string NumberUtil::delimit(double value, std::string_view separator, int groupSize, int decimals) {
    return grouped(decimals == 0 ? std::to_string(toInt32(value)) : toFixed(value, decimals), separator, groupSize);
}

std::string NumberUtil::grouped(std::string number, std::string_view separator, int groupSize) {
    const std::size_t first = number.find_first_of(DIGITS);
    if (groupSize < 1 || first == std::string::npos)
        return number;
    const auto size = static_cast<std::size_t>(groupSize);
    // Goes from right to left, so an insertion does not shift the places still to come.
    // "1234567.5" in threes has `end` at 7, then separators go in at 4 and 1: "1,234,567.5". A
    // sign stays outside, as `first` is the first digit.
    for (std::size_t end = std::min(number.find_first_not_of(DIGITS, first), number.size()); end > first + size;) {
        end -= size;
        number.insert(end, separator);
    }
    return number;
}

std::string NumberUtil::time(double seconds, bool zeroFill) {
    const std::int64_t whole = wholeUnits(seconds);
    return whole < 0 ? "00:00" : ClockFields(whole).text(zeroFill, true);
}

std::string NumberUtil::timeMilli(double milliseconds, int places, bool zeroFill) {
    const std::int64_t whole = wholeUnits(milliseconds);
    const std::string clock = whole < 0 ? "00" : ClockFields(whole / 1000).text(zeroFill, false);
    // The three digits are cut, not rounded: 61005 gives "01:01:005", and with two places
    // "01:01:00".
    const std::string fraction = fmt::format("{:03}", whole < 0 ? 0 : whole % 1000);
    return clock + ":" + fraction.substr(0, static_cast<std::size_t>(places));
}

std::string NumberUtil::toHex(std::uint32_t value) {
    return value == 0 ? "" : fmt::format("{:X}", value);
}

std::string NumberUtil::suffix(int value) {
    // The remainder is taken before `abs`, which would overflow on the lowest int. 112 has 12 as
    // its last two digits, so `last` becomes 0 and gives "th"; 122 gives "nd".
    const int lastTwo = std::abs(value % 100);
    const int last = lastTwo / 10 == 1 ? 0 : lastTwo % 10;
    return std::to_string(value) + (last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th");
}

std::string NumberUtil::unitAbbreviation(std::uint32_t value, std::string_view thousands, std::string_view millions,
                                         std::string_view billions) {
    std::string digits = std::to_string(value);
    if (digits.size() <= 3)
        return digits;
    const std::string_view units[] = {thousands, millions, billions};
    // 1234567 has 7 digits: (7 - 4) / 3 = 1 picks millions, and 6 % 3 + 1 = 1 leading digit gives
    // "1.2M". The largest value has 10 digits, which picks the last unit.
    const std::string_view unit = units[(digits.size() - 4) / 3];
    const std::size_t leading = (digits.size() - 1) % 3 + 1;
    return leading == 1 ? fmt::format("{}.{}{}", digits[0], digits[1], unit) : digits.substr(0, leading).append(unit);
}

bool NumberUtil::isNumber(std::string_view text) {
    // Taking the byte as unsigned keeps `isalpha` within its range. "$1,000" passes, while "1e5"
    // and "-5" do not.
    const auto wordy = [](unsigned char c) { return (c < 128 && std::isalpha(c)) || c == '_' || c == '-'; };
    return text.find_first_of(DIGITS) != std::string_view::npos && std::none_of(text.begin(), text.end(), wordy);
}

} // namespace ks::utils
