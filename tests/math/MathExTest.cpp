/*
 * Pins down the exact results of the MathEx helpers, rounding included, so that a change in the
 * arithmetic shows up. The tests of random numbers script the draws through a Runtime, which has
 * to exist first; the others are plain calls with literal values. Where the last bit matters the
 * comparison is exact.
 */
#include "math/MathEx.h"

#include "platform/core/Error.h"
#include "platform/core/Runtime.h"
#include "platform/core/Value.h"

#include <gtest/gtest.h>

namespace ks::test {
using math::MathEx;

TEST(MathEx, IntegerRangesCutTowardZeroExceptInGameOne) {
    Runtime runtime;
    // Both ends belong to the range, so -2 to 2 spans 5 values. A draw of 0.1 gives -2 + 0.1 * 5 =
    // -1.5, which is cut to -1 and floored to -2.
    const struct {
        double draw, min, max;
        int cut, floored;
    } cases[] = {
        {0.1, -2, 2, -1, -2}, {0.3, -2, 2, 0, -1}, {0.999, -2, 2, 2, 2}, {0.7, 0, -1, 0, 0}, {0.9, 3, 3, 3, 3}};
    for (const auto& row : cases) {
        runtime.random.script([&] { return row.draw; });
        EXPECT_EQ(MathEx::randRangeInt(row.min, row.max), row.cut) << row.draw;
        EXPECT_EQ(math::KPS1_MathEx::randRangeInt(row.min, row.max), row.floored) << row.draw;
    }
}

TEST(MathEx, FastGeneratorStepsItsSeed) {
    EXPECT_DOUBLE_EQ(MathEx::sRand(1), (1 + (1 << 4) + (1 << 18) + (1 << 21) + (1 << 22) + (1 << 25)) / 4294967295.0);
    Runtime runtime;
    // Scaled back up, this draw is 1.5 and is cut to the seed 1. The second call goes on from the
    // stepped seed and so differs.
    runtime.random.script([] { return 1.5 / 4294967295.0; });
    EXPECT_EQ(MathEx::fastRandom(), MathEx::sRand(1));
    EXPECT_NE(MathEx::fastRandom(), MathEx::sRand(1));
}

TEST(MathEx, DecimalsAreCutNotRounded) {
    // 4.35 * 100 is slightly below 435 in floating point, hence 4.34. Twelve places are treated as
    // eight.
    const struct {
        double value;
        int places;
        double cut;
    } cases[] = {{2.67, 1, 2.6}, {-2.67, 1, -2.6}, {3.99, 0, 3}, {4.35, 2, 4.34}, {1.123456789, 12, 1.12345678}};
    for (auto [value, places, cut] : cases)
        EXPECT_EQ(MathEx::roundDecimal(value, places), cut);
    EXPECT_TRUE(std::isnan(MathEx::roundDecimal(2.5, -1)));
}

TEST(MathEx, AnglesInterpolateTheShortWay) {
    // The short way from 350 to 10 is 20 forward, so half of it gives 360, which is not wrapped to
    // 0.
    EXPECT_EQ(MathEx::lerpAngle(350, 10, 0.5, true), 360);
    EXPECT_EQ(MathEx::lerpAngle(10, 1070, 0.5, true), 0);
    EXPECT_EQ(MathEx::lerpAngle(0, 180, 0.5, true), 90);
    EXPECT_EQ(MathEx::lerpAngle(350, 10, 1.5, true), 10);
    EXPECT_DOUBLE_EQ(MathEx::lerpAngle(0, 4, 0.5), (4 - MathEx::PI2) / 2);
    // A turn at a time, each rounded.
    EXPECT_EQ(MathEx::lerpAngle(0, 20, 1), 20 - MathEx::PI2 - MathEx::PI2 - MathEx::PI2);
    EXPECT_EQ(MathEx::lerpAngle(0, -20, 1), -20 + MathEx::PI2 + MathEx::PI2 + MathEx::PI2);
    // Taking 360 from 1e300 changes nothing, so a loop that removed turns until the angle fitted
    // would never end.
    EXPECT_EQ(MathEx::lerpAngle(0, 1e300, 0.5, true), 0.5e300);
}

TEST(MathEx, PointsTurnAnticlockwiseByTheInexactFactor) {
    Point point{1, 0};
    MathEx::rotatePointAround(point, {}, 90);
    // A true quarter turn would give an x of practically 0; the inexact factor leaves more than
    // that.
    EXPECT_GT(point.x, 1e-6);
    EXPECT_NEAR(point.y, -1, 1e-9);
    EXPECT_GT(MathEx::angleBetween(0, 0, -1, 0), 180);
}

TEST(MathEx, LinesCrossWhereSegmentsMayNot) {
    // The last argument keeps the crossing within both segments. An end point still counts, as 10
    // does here, while 15 is found only without it.
    EXPECT_EQ(MathEx::lineIntersectionPoint({0, 0}, {10, 0}, {10, -5}, {10, 5}, true), Point(10, 0));
    EXPECT_EQ(MathEx::lineIntersectionPoint({0, 0}, {10, 0}, {15, -5}, {15, 5}), Point(15, 0));
    EXPECT_FALSE(MathEx::lineIntersectionPoint({0, 0}, {10, 0}, {15, -5}, {15, 5}, true));
    EXPECT_FALSE(MathEx::lineIntersectionPoint({0, 0}, {10, 0}, {0, 1}, {10, 1}));
}

TEST(MathEx, EarliestNearestPointWins) {
    // The last two points are both 1 away from the origin, and the one listed first is returned.
    const std::vector<Point> points{{2, 0}, {0, 1}, {1, 0}};
    EXPECT_EQ(MathEx::closestPoint({}, points), &points[1]);
    EXPECT_EQ(MathEx::closestPoint({}, {}), nullptr);
}

TEST(MathEx, PrimesAndMeans) {
    for (const double prime : {2, 3, 97})
        EXPECT_TRUE(MathEx::isPrime(prime)) << prime;
    for (const double other : {1.0, 9.0, 7.5, HUGE_VAL})
        EXPECT_FALSE(MathEx::isPrime(other)) << other;
    EXPECT_EQ(MathEx::median({1, 2, 9}), 4);
    // The text adds nothing but still counts as an entry: (1 + 5) / 3 = 2.
    EXPECT_EQ(MathEx::average(Value::list({1, "text", 5})), 2);
    EXPECT_THROW(MathEx::average(Value("text")), TypeError);
}

} // namespace ks::test
