#pragma once

#include "games/physics/Body.h"
#include "shapes/Polygon.h"

namespace ks::math {
class Random;
}

/// The geometry of breaking a body into pieces. Everything is in world coordinates.
namespace ks::games {

/// Rings of sites around the impact, closer together as `strength` goes from 0 to 1.
std::vector<Point> generateFracturePoints(const Rectangle& bounds, Point contactPoint, double strength,
                                          math::Random& random);
/// The same into `sites`, which is emptied first.
void generateFracturePoints(const Rectangle& bounds, Point contactPoint, double strength, math::Random& random,
                            std::vector<Point>& sites);

/// The cells of the sites within the bounds, into `cells`, whose memory is reused from one fracture to the next.
void calcFracturePolys(const Rectangle& bounds, const std::vector<Point>& sites, std::vector<physics::Outline>& cells);

/// Each of the body's shapes cut by the cells, without the pieces whose area is `smallestArea` or less.
std::vector<shapes::Polygon> cutIntoPieces(const physics::Body& body, const std::vector<physics::Outline>& cells,
                                           double smallestArea);

} // namespace ks::games
