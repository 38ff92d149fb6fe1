#pragma once

#include "games/physics/Convex.h"

namespace ks::games::physics {

/// The part of `bounds` that is nearest to each site, in the order of the sites. A site whose cell misses the
/// rectangle, or that repeats an earlier site, has none.
std::vector<Outline> voronoiCells(std::span<const Point> sites, const Rectangle& bounds);
/// The same into `cells`, whose outlines' memory is reused.
void voronoiCells(std::span<const Point> sites, const Rectangle& bounds, std::vector<Outline>& cells);

} // namespace ks::games::physics
