#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ks::utils {

/// Turns numbers into the texts that the games show. ClassicNumberUtil.h holds what the classic games do differently.
struct NumberUtil {
    static std::string toFixed(double value, int decimals = 0);
    static std::string percent(double fraction, int decimals = 0, bool sign = true);
    /// Puts `fill` in front until the text is at least `width` long.
    static std::string pad(double value, std::string_view fill = "0", int width = 5, bool round = true);

    /// With no decimals these three cut the fraction away.
    static std::string delimit(double value, std::string_view separator = ",", int groupSize = 3, int decimals = 0);
    static std::string comma(double value, int decimals = 0) { return delimit(value, ",", 3, decimals); }
    static std::string cash(double value, bool cents = false) { return "$" + comma(value, cents ? 2 : 0); }

    /// "01:02:03", or "02:03" under an hour.
    static std::string time(double seconds, bool zeroFill = true);
    /// "01:02:03:004"; leading hours and minutes of 0 are left out.
    static std::string timeMilli(double milliseconds, int places = 3, bool zeroFill = true);

    /// Upper case, without leading zeros: 0 gives the empty text.
    static std::string toHex(std::uint32_t value);
    /// "1st", "12th".
    static std::string suffix(int value);
    /// "1.9K", "12M": the digits behind are dropped.
    static std::string unitAbbreviation(std::uint32_t value, std::string_view thousands = "K",
                                        std::string_view millions = "M", std::string_view billions = "B");
    static std::string byteAbbreviation(std::uint32_t value) { return unitAbbreviation(value, "KB", "MB", "GB"); }

    static bool areEqual(double a, double b, double tolerance = 0) { return a <= b + tolerance && a >= b - tolerance; }
    /// Whether the text has a digit and no letter, underscore or hyphen.
    static bool isNumber(std::string_view text);

protected:
    /// Separates the digits before the point into groups, counted from the right.
    static std::string grouped(std::string number, std::string_view separator, int groupSize);
};

} // namespace ks::utils
