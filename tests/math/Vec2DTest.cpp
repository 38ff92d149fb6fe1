/*
 * Compares the vector classes of several editions on equal input, and checks angles, lengths and
 * projections.
 */
#include "math/ClassicVec2D.h"

#include <gtest/gtest.h>

namespace ks::test {
using math::Vec2D;

TEST(Vec2D, EditionsDisagreeOnTheDirectionBetweenTwoPoints) {
    // Vec2D takes the first point minus the second, so (0, 0) and (3, 4) give (-3, -4).
    EXPECT_EQ(Vec2D::vecBetween(0, 0, 3, 4), Vec2D(-3, -4));
    EXPECT_EQ(math::KPS1_Vec2D::vecBetween(0, 0, 3, 4), Vec2D(3, 4));
    EXPECT_EQ(Vec2D::vecBetweenPoints({0, 0}, {3, 4}), Vec2D(-3, -4));
    EXPECT_EQ(math::KPS1BZ_Vec2D::vecBetweenPoints({0, 0}, {3, 4}), Vec2D(3, 4));
    EXPECT_EQ(math::KPS1_Vec2D::angleBetween({0, 0}, {1, 0}), 0);
}

TEST(Vec2D, AnglesAreInexactDegreesAndKeepTheLength) {
    Vec2D v(2, 0);
    v.setAngle(45);
    // The angle reads back slightly below 45, so exact comparison would fail.
    EXPECT_LT(v.angle(), 45);
    EXPECT_NEAR(v.angle(), 45, 1e-5);
    EXPECT_DOUBLE_EQ(v.length(), 2);

    Vec2D polar = v;
    v.rotate(90);
    math::KPS1_Vec2D::rotate(polar, 90);
    EXPECT_NEAR(v.angle(), 135, 1e-4);
    EXPECT_NEAR(Vec2D::distance(v, polar), 0, 1e-12);
}

TEST(Vec2D, LengthAndProjection) {
    Vec2D v(3, 4);
    // A negative length reverses the vector: from 5 to -10 is a factor of -2.
    v.setLength(-10);
    EXPECT_EQ(v, Vec2D(-6, -8));
    EXPECT_EQ(Vec2D(2, 3).project({5, 0}), Vec2D(2, 0));
    EXPECT_EQ(Vec2D(2, 3).perpendicular({5, 0}), Vec2D(0, 3));
    EXPECT_TRUE(v.isLeft(v.normalR()));
    // A zero vector has no direction and gives NaN, not an error.
    EXPECT_TRUE(std::isnan(Vec2D().normalized().x));
}

} // namespace ks::test
