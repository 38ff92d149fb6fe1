#pragma once

namespace ks::inline platform {

using Millis = double;
using Seconds = double;

constexpr Millis MILLIS_PER_SECOND = 1000;

/// A moment on the local calendar. Months and days count from 1.
struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// The machine's steady clock. Only the frame loop and profilers read it; games read `Runtime::now()`.
Millis wallClock();

} // namespace ks::inline platform
