#include "games/physics/Voronoi.h"

#include <algorithm>

namespace ks::games::physics {

namespace {

/// Cuts the box down by the bisector with every other site, in the order of the sites. `spare` is scratch memory
/// that the caller keeps from one cell to the next.
void cellOf(size_t index, std::span<const Point> sites, const Outline& box, Outline& cell, Outline& spare) {
    const Point site = sites[index];
    cell.assign(box.begin(), box.end());
    for (size_t i = 0; i < sites.size() && !cell.empty(); ++i) {
        if (sites[i] == site) {
            if (i < index)
                return cell.clear();
            continue;
        }
        const Point middle = (site + sites[i]) * 0.5;
        const Point outwards = sites[i] - site;
        if (std::any_of(cell.begin(), cell.end(), [&](Point corner) { return (corner - middle).dot(outwards) > 0; })) {
            clipByHalfPlane(cell, middle, outwards, spare);
            cell.swap(spare);
        }
    }
}

} // namespace

std::vector<Outline> voronoiCells(std::span<const Point> sites, const Rectangle& bounds) {
    std::vector<Outline> cells;
    voronoiCells(sites, bounds, cells);
    return cells;
}

void voronoiCells(std::span<const Point> sites, const Rectangle& bounds, std::vector<Outline>& cells) {
    const Outline box = outlineOf(bounds);
    size_t kept = 0;
    Outline spare;
    for (size_t i = 0; i < sites.size(); ++i) {
        if (kept == cells.size())
            cells.emplace_back();
        cellOf(i, sites, box, cells[kept], spare);
        if (cells[kept].size() >= 3)
            ++kept;
    }
    cells.resize(kept);
}

} // namespace ks::games::physics
