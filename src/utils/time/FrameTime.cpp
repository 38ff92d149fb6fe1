/*
 * Derives step length, paused time and a frame count from a 32-bit millisecond clock read once per
 * update.
 */
#include "utils/time/FrameTime.h"

#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"

namespace ks::utils {
namespace {

constexpr std::uint32_t SECOND_MS = 1000;
constexpr double SECONDS_PER_MS = 0.001;

std::uint32_t readClock() {
    return toUint32(now());
}

} // namespace

FrameTime::FrameTime(bool readAtOnce) : current(readAtOnce ? readClock() : 0) {}

void FrameTime::update(bool paused) {
    const std::uint32_t reading = readClock();
    if (paused) {
        // Unsigned subtraction stays right when the 32-bit value wraps: 5 - 4294967290 gives 11.
        pauseTime += reading - previous;
        dt = pauseTime * SECONDS_PER_MS;
    } else {
        current = reading;
        // Zero means no earlier reading, so the first step is 0 and not the clock's whole value.
        dt = previous == 0 ? 0 : (current - previous) * SECONDS_PER_MS;
    }
    previous = reading;

    ++frameCount;
    if (reading - secondMark >= SECOND_MS) {
        frameCount = 0;
        secondMark = reading;
    }
}

} // namespace ks::utils
