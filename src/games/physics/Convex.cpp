/*
 * Builds, clips and measures convex outlines held as plain lists of corners. Clipping by an
 * outline is repeated clipping by the half-plane behind each of its edges, and area and centroid
 * both sum a fan of triangles from the first corner. The signs used throughout rely on the one
 * winding direction that convexHull and outlineOf produce.
 */
#include "games/physics/Convex.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ks::games::physics {

Outline convexHull(std::vector<Point> points) {
    // A NaN would break the ordering that std::sort requires.
    std::erase_if(points, [](Point point) { return !std::isfinite(point.x) || !std::isfinite(point.y); });
    if (points.size() < 3)
        return points;
    std::sort(points.begin(), points.end(), [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });

    Outline hull;
    // Each pass over the sorted points builds one side of the hull, the second in reverse order. A
    // corner is popped when the turn at it is not strictly positive, which also drops duplicates
    // and collinear points. Points on one line leave just their two ends.
    for (int half = 0; half < 2; ++half) {
        const size_t start = hull.size();
        for (Point point : points) {
            while (hull.size() >= start + 2 && (hull.back() - hull[hull.size() - 2]).cross(point - hull.back()) <= 0)
                hull.pop_back();
            hull.push_back(point);
        }
        // The last point of this half is the first of the other, so it would appear twice.
        hull.pop_back();
        std::reverse(points.begin(), points.end());
    }
    return hull;
}

Outline outlineOf(const Rectangle& rectangle) {
    return {{rectangle.x, rectangle.y},
            {rectangle.right(), rectangle.y},
            {rectangle.right(), rectangle.bottom()},
            {rectangle.x, rectangle.bottom()}};
}

Outline clippedByHalfPlane(const Outline& outline, Point onLine, Point outwards) {
    Outline kept;
    clipByHalfPlane(outline, onLine, outwards, kept);
    return kept;
}

// `kept` must not be the same object as `outline`, since it is cleared first. Heights are signed
// distances times the length of `outwards`, which need not be 1 because only signs and ratios
// matter.
void clipByHalfPlane(const Outline& outline, Point onLine, Point outwards, Outline& kept) {
    kept.clear();
    kept.reserve(outline.size() + 1);
    if (outline.empty())
        return;
    // Each corner's height is worked out once, as the end of one edge and the start of the next.
    double toHeight = (outline[0] - onLine).dot(outwards);
    for (size_t i = 0; i < outline.size(); ++i) {
        const Point from = outline[i];
        const Point to = outline[(i + 1) % outline.size()];
        const double fromHeight = std::exchange(toHeight, (to - onLine).dot(outwards));
        if (fromHeight <= 0)
            kept.push_back(from);
        // The strict test keeps a corner lying on the line from being added twice. Heights of -1
        // and 3 put the crossing a quarter of the way along the edge.
        if (fromHeight * toHeight < 0)
            kept.push_back(from + (to - from) * (fromHeight / (fromHeight - toHeight)));
    }
}

Outline clippedByOutline(Outline outline, const Outline& window, double margin) {
    Outline spare;
    for (size_t i = 0; i < window.size(); ++i) {
        const Point edge = window[(i + 1) % window.size()] - window[i];
        const double length = std::sqrt(edge.dot(edge));
        // A repeated corner has no direction, and dividing by its length would spread NaN.
        if (length == 0)
            continue;
        const Point outwards{edge.y / length, -edge.x / length};
        // A positive margin moves the line inwards. The swap afterwards lets two buffers serve all
        // the edges.
        clipByHalfPlane(outline, window[i] - outwards * margin, outwards, spare);
        outline.swap(spare);
    }
    return outline;
}

double areaOf(const Outline& outline) {
    double doubled = 0;
    for (size_t i = 2; i < outline.size(); ++i)
        doubled += (outline[i - 1] - outline[0]).cross(outline[i] - outline[0]);
    return doubled / 2;
}

Point centroidOf(const Outline& outline) {
    if (outline.empty())
        return {};
    Point weighted;
    double doubledArea = 0;
    for (size_t i = 2; i < outline.size(); ++i) {
        const Point a = outline[i - 1] - outline[0];
        const Point b = outline[i] - outline[0];
        // A triangle's centroid lies at (a + b) / 3 from the first corner; the division by 3 waits
        // until the end. For a 2 by 2 square at the origin, the sum is (24, 24) and the doubled
        // area 8, which gives (1, 1).
        weighted = weighted + (a + b) * a.cross(b);
        doubledArea += a.cross(b);
    }
    return doubledArea == 0 ? outline[0] : outline[0] + weighted * (1 / (3 * doubledArea));
}

Rectangle boundsOf(std::span<const Point> points) {
    if (points.empty())
        return {};
    Point low = points[0];
    Point high = points[0];
    for (Point point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

} // namespace ks::games::physics
