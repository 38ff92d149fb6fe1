/*
 * Tests where segments cross and how polygons are clipped, searched and transformed, using shapes
 * whose results can be worked out by hand. The helpers build the same box in either vertex order,
 * so that any dependence on winding shows. Vertex lists are compared in order, so the starting
 * vertex matters too.
 */
#include "shapes/Polygon.h"

#include <gtest/gtest.h>

namespace ks::test {
using shapes::Polygon;
using shapes::Segment;

namespace {

using Points = std::vector<Point>;

Polygon rect(double x, double y, double width, double height) {
    return Polygon(Polygon::rect(x, y, width, height));
}

Polygon reversed(const Polygon& polygon) {
    return Polygon({polygon.verts.rbegin(), polygon.verts.rend()});
}

} // namespace

TEST(Segment, OnlyFiniteSegmentsLimitTheCrossing) {
    // The true makes this segment endless. The other one ends at x = 10, short of 15, and blocks
    // the crossing until it is made endless too or its ends are ignored.
    const Segment upright({15, -5}, {15, 5}, true);
    EXPECT_FALSE(Segment({0, 0}, {10, 0}).intersectionPoint(upright));
    EXPECT_EQ(Segment({0, 0}, {10, 0}).intersectionPoint(upright, true), Point(15, 0));
    EXPECT_EQ(Segment({0, 0}, {10, 0}, true).intersectionPoint(upright), Point(15, 0));
}

TEST(Segment, AnUprightSegmentGivesItsCoordinateExactly) {
    // The summed steps make x inexact, yet the comparison is exact, so x must be taken from the
    // upright segment and not calculated.
    for (double x = 0.1; x < 1; x += 0.1)
        EXPECT_EQ(Segment({-0.7, 0.3}, {9.1, 7.7}).intersectionPoint(Segment({x, -3.3}, {x, 9.9})).value().x, x);
}

TEST(Polygon, ClippingKeepsTheSubjectsWindingWhateverTheClips) {
    for (const Polygon& clip : {rect(5, 5, 10, 10), reversed(rect(5, 5, 10, 10))}) {
        const Polygon piece = rect(0, 0, 10, 10).clipped(clip).value();
        EXPECT_EQ(piece.verts, (Points{{5, 5}, {10, 5}, {10, 10}, {5, 10}}));
        EXPECT_EQ(piece.getArea(), 25);
        EXPECT_EQ(reversed(rect(0, 0, 10, 10)).clipped(clip).value().verts,
                  (Points{{5, 5}, {5, 10}, {10, 10}, {10, 5}}));
    }
}

TEST(Polygon, NothingLeftIsNoneUnlessTheLastEdgeRemovesIt) {
    EXPECT_FALSE(rect(0, 0, 10, 10).clipped(rect(100, 100, 10, 10)));
    EXPECT_FALSE(Polygon({{0, 0}, {1, 1}}).clipped(rect(0, 0, 10, 10)));
    // This box fails only at the left side of the clip, x = 5, and the result is an empty polygon
    // instead of none.
    EXPECT_TRUE(rect(0, 6, 2, 2).clipped(rect(5, 5, 10, 10)).value().verts.empty());
}

TEST(Polygon, AVertexOnTheClipEdgeComesBackTwiceUntilDuplicatesAreRemoved) {
    // The lowest y of the clip is 5, so the vertex at (5, 5) lies just on its edge.
    Polygon piece = Polygon({{0, 10}, {5, 5}, {10, 10}}).clipped(rect(-100, 5, 200, 200)).value();
    EXPECT_EQ(piece.verts, (Points{{0, 10}, {5, 5}, {5, 5}, {10, 10}}));
    // Lies 0.005 from the first vertex, so duplicates are also found within a small distance and
    // across the end of the list.
    piece.verts.push_back({0.005, 10});
    piece.removeDuplicates();
    EXPECT_EQ(piece.verts, (Points{{0, 10}, {5, 5}, {10, 10}}));
}

TEST(Polygon, ContainsItsEdgesInEitherWinding) {
    for (const Polygon& box : {rect(-5, -5, 10, 10), reversed(rect(-5, -5, 10, 10))}) {
        EXPECT_TRUE(box.contains(0, 0));
        EXPECT_TRUE(box.contains(5, 0));
        EXPECT_FALSE(box.contains(6, 0));
    }
}

TEST(Polygon, TransformsAboutTheMeanOfItsVertices) {
    // The corners have their mean at (-3, -4). Doubling 4 by 2 about it gives 8 by 4 starting at
    // (-7, -6).
    Polygon polygon = rect(-5, -5, 4, 2);
    polygon.scale(2);
    EXPECT_EQ(polygon.getBounds(), Rectangle(-7, -6, 8, 4));
    polygon.rotate(std::numbers::pi / 2);
    EXPECT_NEAR((polygon.verts[0] - Point(-1, -8)).length(), 0, 1e-12);
    EXPECT_NEAR((Polygon::blob(10, 20, 4)[1] - Point(0, 10)).length(), 0, 1e-12);
}

} // namespace ks::test
