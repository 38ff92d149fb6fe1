/*
 * Checks on small, exact steps that FrameTime leaves paused time out and that PropertyModifier
 * stops at each of its values.
 */
#include "platform/core/Runtime.h"
#include "utils/time/FrameTime.h"
#include "utils/time/PropertyModifier.h"

#include <gtest/gtest.h>

namespace ks::test {

TEST(FrameTime, PausedTimeDoesNotCount) {
    Runtime runtime;
    utils::FrameTime clock;
    clock.update();
    EXPECT_EQ(clock.dt, 0);
    const auto start = clock.elapsed();
    runtime.advance(500);
    // The paused update moves the clock's mark past the 500, so the next one counts only 16.
    clock.update(true);
    runtime.advance(16);
    clock.update();
    EXPECT_DOUBLE_EQ(clock.dt, 0.016);
    EXPECT_EQ(clock.elapsed(), start + 16);
}

TEST(PropertyModifier, LandsOnEachValueAndDropsLeftoverTime) {
    double alpha = 0;
    utils::PropertyModifier ramp(alpha, {1, 1, 0}, 1000);
    // Two stretches share the 1000 milliseconds, 500 each. The second step reaches 0.75 but stops
    // at the end of the first stretch, and its extra 0.25 is dropped. The third is then halfway
    // from 1 to 0.
    const std::pair<double, double> steps[] = {{0.25, 1}, {0.5, 1}, {0.25, 0.5}, {2, 0}, {2, 0}};
    for (auto [seconds, expected] : steps) {
        ramp.update(seconds);
        EXPECT_DOUBLE_EQ(alpha, expected);
    }
    EXPECT_TRUE(ramp.data().empty());
}

} // namespace ks::test
