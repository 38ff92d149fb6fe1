#pragma once

#include "platform/core/Numbers.h"

#include <algorithm>

namespace ks::inline platform {

/// The values that a slider, a scroll bar or a stepper can take.
struct Range {
    /// The nearest value within the range; the lowest for NaN. An inverted range holds only its minimum.
    double clamped(double value) const {
        return value > minimum ? std::min(value, std::max(minimum, maximum)) : minimum;
    }
    /// From 0 at the minimum to 1 at the maximum.
    double fractionOf(double value) const { return maximum > minimum ? (value - minimum) / (maximum - minimum) : 0; }
    double at(double fraction) const { return clamped(minimum + (maximum - minimum) * fraction); }

    double minimum = 0;
    double maximum = 0;
};

/// `value` without the noise that adding steps like 0.1 leaves behind.
inline double tidied(double value) {
    constexpr double MILLIONTHS = 1e6, LARGEST_WITH_FRACTION = 1e9;
    return std::abs(value) < LARGEST_WITH_FRACTION ? roundHalfUp(value * MILLIONTHS) / MILLIONTHS : value;
}

} // namespace ks::inline platform
