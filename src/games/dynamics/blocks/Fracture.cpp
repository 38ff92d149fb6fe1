/*
 * Breaks a body in three steps: sites are scattered around the impact, the sites become Voronoi
 * cells, and the cells cut the body's shapes into pieces. Each step takes the result of the one
 * before. Nothing is kept between calls, and the only randomness comes from the generator passed
 * in.
 */
#include "games/dynamics/blocks/Fracture.h"

#include "games/physics/Voronoi.h"
#include "math/MathEx.h"
#include "math/Random.h"
#include "platform/core/Numbers.h"

#include <cmath>

namespace ks::games {

using math::MathEx;
using shapes::Polygon;

namespace {

// Shares of the body's width plus its height.
constexpr double CLOSEST_RING_SPACING = 0.15;
constexpr double WIDEST_RING_SPACING = 0.45;
constexpr double FIRST_RING_RADIUS = 0.1;
constexpr double LAST_RING_RADIUS = 0.5;

constexpr int SITES_PER_RING = 16;
constexpr int CIRCLE_CORNERS = 10;
constexpr double MERGED_CORNER_DISTANCE = 1;

// A circle has no corners to clip against, so a polygon of its diameter stands in for it. The
// corners are moved to world coordinates because the cells are given there.
Polygon worldOutline(const physics::Body& body, const physics::Shape& shape) {
    Polygon outline(shape.isCircle() ? Polygon::blob(2 * shape.radius, 2 * shape.radius, CIRCLE_CORNERS) : shape.verts);
    for (Point& corner : outline.verts)
        corner = body.localToWorld(corner);
    return outline;
}

} // namespace

std::vector<Point> generateFracturePoints(const Rectangle& bounds, Point contactPoint, double strength,
                                          math::Random& random) {
    std::vector<Point> sites;
    generateFracturePoints(bounds, contactPoint, strength, random, sites);
    return sites;
}

void generateFracturePoints(const Rectangle& bounds, Point contactPoint, double strength, math::Random& random,
                            std::vector<Point>& sites) {
    constexpr double SECTOR = MathEx::PI2 / SITES_PER_RING;
    const double size = bounds.width + bounds.height;
    // Full strength gives the closest spacing. With width plus height of 100 and strength 1 it is
    // 15, and the rings start at 10, 25 and 55; the third is past 50 and ends the loop, leaving 48
    // sites and the contact point.
    const double spacing = MathEx::interpose(1 - strength, CLOSEST_RING_SPACING * size, WIDEST_RING_SPACING * size);
    const int rings = toInt32(size / spacing);

    sites.assign(1, contactPoint);
    double radius = FIRST_RING_RADIUS * size;
    for (int ring = 0; ring < rings; ++ring) {
        for (int k = 0; k < SITES_PER_RING; ++k) {
            const double distance = radius + random.nextDouble() * spacing;
            // The range is two sectors wide, so neighbouring sites overlap and the rings don't
            // look regular: k = 4 gives 67.5 to 112.5 degrees.
            const double direction = random.nextDoubleRange((k - 1) * SECTOR, (k + 1) * SECTOR);
            sites.push_back(contactPoint + Point{distance, 0}.rotated(direction));
        }
        // Tested after the ring is laid, so one ring may start beyond the limit.
        if (radius > LAST_RING_RADIUS * size)
            break;
        radius += spacing * (ring + 1);
    }
}

void calcFracturePolys(const Rectangle& bounds, const std::vector<Point>& sites, std::vector<physics::Outline>& cells) {
    physics::voronoiCells(sites, bounds, cells);
}

std::vector<Polygon> cutIntoPieces(const physics::Body& body, const std::vector<physics::Outline>& cells,
                                   double smallestArea) {
    std::vector<Polygon> pieces;
    Polygon cell;
    for (const physics::Shape& shape : body.shapes()) {
        const Polygon outline = worldOutline(body, shape);
        for (const physics::Outline& corners : cells) {
            cell.verts.assign(corners.begin(), corners.end());
            // Clipping can't enlarge a cell, so one that is already too small is dropped before
            // the costly cut.
            auto piece = cell.getArea() > smallestArea ? cell.clipped(outline) : std::nullopt;
            if (!piece)
                continue;
            // Merging close corners can shrink the piece or leave too few of them, hence the
            // second check of validity and area.
            piece->removeDuplicates(MERGED_CORNER_DISTANCE);
            if (piece->isValid() && piece->getArea() > smallestArea)
                pieces.push_back(std::move(*piece));
        }
    }
    return pieces;
}

} // namespace ks::games
