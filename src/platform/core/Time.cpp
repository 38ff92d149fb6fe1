/*
 * Reads the steady clock in fractional milliseconds; only differences between readings mean
 * anything.
 */
#include "platform/core/Time.h"

#include <chrono>

namespace ks::inline platform {

Millis wallClock() {
    return std::chrono::duration<Millis, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace ks::inline platform
