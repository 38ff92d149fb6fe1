// The fracture's geometry works in memory that it keeps from one cut to the next. What was left there must never
// reach a piece, and the pieces must come out exactly as they did before the memory was reused.

#include "games/physics/Convex.h"
#include "games/physics/Voronoi.h"
#include "shapes/Polygon.h"

#include <gtest/gtest.h>

namespace ks::games::physics {
namespace {

TEST(FractureGeometry, AReusedBufferHoldsOnlyTheNewCut) {
    const Outline square = outlineOf({0, 0, 10, 10});
    const struct {
        Point onLine, outwards;
        size_t corners;
        double area;
    } cases[] = {
        {{5, 0}, {1, 0}, 4, 50},   // the left half
        {{5, 5}, {1, 1}, 3, 50},   // a diagonal through two corners
        {{2, 0}, {1, 1}, 3, 2},    // a corner cut off
        {{20, 0}, {1, 0}, 4, 100}, // beyond the square: all of it
        {{-1, 0}, {1, 0}, 0, 0},   // before the square: nothing
    };
    Outline buffer{{7, 7}, {8, 8}, {9, 9}, {1, 2}, {3, 4}, {5, 6}, {7, 8}};
    for (const auto& cut : cases) {
        clipByHalfPlane(square, cut.onLine, cut.outwards, buffer);
        EXPECT_EQ(buffer, clippedByHalfPlane(square, cut.onLine, cut.outwards));
        EXPECT_EQ(buffer.size(), cut.corners) << cut.onLine.x << "," << cut.onLine.y;
        EXPECT_DOUBLE_EQ(areaOf(buffer), cut.area) << cut.onLine.x << "," << cut.onLine.y;
    }
    clipByHalfPlane({}, {0, 0}, {1, 0}, buffer);
    EXPECT_TRUE(buffer.empty());
}

TEST(FractureGeometry, CellsAreTheSameWhateverWasCutBefore) {
    const std::vector<Point> ring{{50, 30}, {20, 10}, {80, 12}, {85, 50}, {15, 52}, {50, 5}, {50, 58}};
    const Rectangle bounds{0, 0, 100, 60};
    const auto first = voronoiCells(ring, bounds);
    // A larger diagram before leaves more cells, and cells of other shapes, in the memory that is kept.
    const std::vector<Point> many{{1, 1},   {99, 59}, {3, 57},  {97, 2},  {50, 30}, {51, 31},
                                  {25, 45}, {75, 15}, {60, 40}, {10, 30}, {90, 30}, {50, 50}};
    std::vector<Outline> reused;
    voronoiCells(many, bounds, reused);
    ASSERT_EQ(reused.size(), many.size());
    voronoiCells(ring, bounds, reused);
    EXPECT_EQ(reused, first);
    // A repeated site has no cell, and leaves no gap in the list.
    voronoiCells(std::vector<Point>{{50, 30}, {50, 30}, {20, 10}}, bounds, reused);
    EXPECT_EQ(reused.size(), 2u);

    double area = 0;
    for (const Outline& cell : first)
        area += areaOf(cell);
    EXPECT_NEAR(area, bounds.width * bounds.height, 1e-9);
}

TEST(FractureGeometry, ClippingKeepsThePolygonsWindingAndDropsNearCornersInPlace) {
    using shapes::Polygon;
    const Polygon diamond({{5, -2}, {12, 5}, {5, 12}, {-2, 5}});
    const Polygon square(Polygon::rect(0, 0, 10, 10));
    const Polygon backwards({{0, 10}, {10, 10}, {10, 0}, {0, 0}});
    const Polygon piece = diamond.clipped(square).value();
    EXPECT_EQ(diamond.clipped(backwards).value().verts, piece.verts);
    EXPECT_EQ(piece.getWinding(), diamond.getWinding());
    EXPECT_DOUBLE_EQ(piece.getArea(), 100 - 4 * 4.5);

    Polygon crowded({{0, 0}, {0.5, 0.2}, {10, 0}, {10.4, 0.9}, {10, 10}, {0, 10}, {0.3, 9.5}});
    crowded.removeDuplicates(1);
    EXPECT_EQ(crowded.verts, (std::vector<Point>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
}

} // namespace
} // namespace ks::games::physics
