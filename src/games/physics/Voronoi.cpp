#include "games/physics/Voronoi.h"

#include <algorithm>

namespace ks::games::physics {

namespace {

Outline cellOf(size_t index, std::span<const Point> sites, const Rectangle& bounds) {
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
        if (std::any_of(cell.begin(), cell.end(), [&](Point corner) { return (corner - middle).dot(outwards) > 0; }))
            cell = clippedByHalfPlane(cell, middle, outwards);
    }
    return cell;
}

} // namespace

std::vector<Outline> voronoiCells(std::span<const Point> sites, const Rectangle& bounds) {
    std::vector<Outline> cells;
    for (size_t i = 0; i < sites.size(); ++i)
        if (Outline cell = cellOf(i, sites, bounds); cell.size() >= 3)
            cells.push_back(std::move(cell));
    return cells;
}

} // namespace ks::games::physics
