#include "games/physics/Voronoi.h"

#include <algorithm>

namespace ks::games::physics {

namespace {

/// Cuts the rectangle down by the bisector with every other site, in the order of the sites. `spare` is scratch
/// memory that the caller keeps from one cell to the next.
Outline cellOf(size_t index, std::span<const Point> sites, const Rectangle& bounds, Outline& spare) {
    const Point site = sites[index];
    Outline cell = outlineOf(bounds);
    for (size_t i = 0; i < sites.size() && !cell.empty(); ++i) {
        if (sites[i] == site) {
            if (i < index)
                return {};
            continue;
        }
        const Point middle = (site + sites[i]) * 0.5;
        const Point outwards = sites[i] - site;
        if (std::any_of(cell.begin(), cell.end(), [&](Point corner) { return (corner - middle).dot(outwards) > 0; })) {
            clipByHalfPlane(cell, middle, outwards, spare);
            cell.swap(spare);
        }
    }
    return cell;
}

} // namespace

std::vector<Outline> voronoiCells(std::span<const Point> sites, const Rectangle& bounds) {
    std::vector<Outline> cells;
    cells.reserve(sites.size());
    Outline spare;
    for (size_t i = 0; i < sites.size(); ++i)
        if (Outline cell = cellOf(i, sites, bounds, spare); cell.size() >= 3)
            cells.push_back(std::move(cell));
    return cells;
}

} // namespace ks::games::physics
