/*
 * Checks that voronoiCells divides a rectangle completely among its sites, and leaves out sites
 * that can have no share.
 */
#include "games/physics/Voronoi.h"

#include <gtest/gtest.h>

namespace ks::games::physics {

TEST(Voronoi, CellsTileTheRectangleAndHoldWhatIsNearestToTheirSite) {
    // The last site lies outside the rectangle but is still nearest to a part of it.
    const std::vector<Point> sites{{10, 10}, {80, 15}, {45, 30}, {20, 55}, {95, 58}, {104, 30}};
    const auto cells = voronoiCells(sites, {0, 0, 100, 60});
    ASSERT_EQ(cells.size(), sites.size());

    double area = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        area += areaOf(cells[i]);
        const Point inside = centroidOf(cells[i]);
        for (Point site : sites)
            EXPECT_LE((inside - sites[i]).length(), (inside - site).length()) << "cell " << i;
    }
    EXPECT_NEAR(area, 6000, 1e-6);
}

TEST(Voronoi, RepeatedAndFarSitesHaveNoCell) {
    const std::vector<Point> sites{{5, 5}, {5, 5}, {500, 5}};
    const auto cells = voronoiCells(sites, {0, 0, 10, 10});
    // The cells no longer match the sites by index once some are left out.
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_DOUBLE_EQ(areaOf(cells[0]), 100);
}

} // namespace ks::games::physics
