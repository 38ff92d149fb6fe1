#pragma once

#include "math/MathEx.h"
#include "utils/NumberUtil.h"

namespace ks::utils {

/// The number texts of both editions of classic game 2. Like all classic games they round to the nearest whole number
/// where `NumberUtil` cuts.
struct KPS2_NumberUtil : NumberUtil {
    static std::string delimit(double value, std::string_view separator = ",", int groupSize = 3, int decimals = 0) {
        return grouped(toFixed(value, decimals), separator, groupSize);
    }
    static std::string comma(double value, int decimals = 0) { return delimit(value, ",", 3, decimals); }
    static std::string cash(double value, bool cents = false) { return "$" + comma(value, cents ? 2 : 0); }

    static double ease(double value, double target, double factor = 0.2) {
        return math::MathEx::ease(value, target, factor);
    }
    static double roundDecimal(double value, int decimals = 1) { return math::MathEx::roundDecimal(value, decimals); }
};

/// The number texts of classic game 1's expansion.
struct KPS1BZ_NumberUtil : KPS2_NumberUtil {
    /// Never rounds.
    static std::string pad(double value, std::string_view fill = "0", int width = 5) {
        return NumberUtil::pad(value, fill, width, false);
    }
    static std::string toHex(int value) { return NumberUtil::toHex(value > 0 ? static_cast<std::uint32_t>(value) : 0); }
    /// This edition shows no durations.
    static std::string time(double) { return {}; }
};

/// The number texts of classic game 1's base edition.
struct KPS1_NumberUtil : KPS1BZ_NumberUtil {
    static std::string comma(double value, int decimals = 3) { return KPS1BZ_NumberUtil::comma(value, decimals); }
    static std::string cash(double value) { return KPS1BZ_NumberUtil::cash(value, true); }
};

} // namespace ks::utils
