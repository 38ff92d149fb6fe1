/*
 * Turns filled outlines into quads whose corners carry a coverage. `appendFill` drops outlines of
 * fewer than three points, works out one coverage for the whole figure, and lays a smoothing strip
 * along each outline, which leaves a slightly smaller polygon inside. A lone convex outline is
 * then filled as a fan, while other figures are swept from top to bottom and cut into trapezoids.
 * A lone upright box takes a short cut without a strip.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace ks::inline platform {
namespace {

using Polygon = std::vector<Point>;

/// Keeps the smoothing strip from shooting out of a needle-sharp corner.
constexpr double LONGEST_FRINGE_MITER = 3;
/// Miters whose squared length is below this are surely no longer than the longest, whatever the rounding.
constexpr double SURELY_SHORT_MITER_SQUARED = LONGEST_FRINGE_MITER * LONGEST_FRINGE_MITER * (1 - 1e-9);
/// Crossings closer than this to the top of a band are too small to see.
constexpr double THINNEST_BAND = 1.0 / 64;

double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

// Positive when `sidewaysOf` points out of the polygon along its edges, as for (0,0), (10,0),
// (10,10), (0,10), which gives 100. `appendFill` picks the side of the strip by this sign.
double signedArea(const Polygon& polygon) {
    double twice = cross(polygon.back(), polygon.front());
    for (std::size_t i = 1; i < polygon.size(); ++i)
        twice += cross(polygon[i - 1], polygon[i]);
    return twice / 2;
}

bool encloses(const Polygon& polygon, Point point) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point a = polygon[i], b = polygon[j];
        // Both ends are tested with the same strict comparison, so a corner where two edges carry
        // on downwards counts once, and level edges are skipped before they could divide by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside;
}

double narrowestExtent(const Polygon& polygon) {
    const auto [left, right] =
        std::minmax_element(polygon.begin(), polygon.end(), [](Point a, Point b) { return a.x < b.x; });
    const auto [top, bottom] =
        std::minmax_element(polygon.begin(), polygon.end(), [](Point a, Point b) { return a.y < b.y; });
    return std::min(right->x - left->x, bottom->y - top->y);
}

/// True if it turns one way only, and only once around.
bool isConvex(const Polygon& polygon) {
    const std::size_t count = polygon.size();
    bool left = false, right = false;
    int verticalReversals = 0;
    double lastRise = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Point edge = polygon[(i + 1) % count] - polygon[i];
        const double turn = cross(edge, polygon[(i + 2) % count] - polygon[(i + 1) % count]);
        // The tolerance lets nearly straight corners count as no turn at all.
        left |= turn < -1e-9;
        right |= turn > 1e-9;
        verticalReversals += edge.y * lastRise < 0;
        if (edge.y != 0)
            lastRise = edge.y;
    }
    // A star drawn in one stroke also turns one way only, but goes around twice and so reverses
    // vertically more than twice. A fan would fill it wrongly.
    return !(left && right) && verticalReversals <= 2;
}

/// Its edges are left hard: on whole pixels they are sharp, and panels that touch show no seam.
bool isUprightBox(const Polygon& polygon) {
    constexpr double THINNEST_BOX = 2;
    const auto upright = [](Point a, Point b) { return a.x == b.x || a.y == b.y; };
    return polygon.size() == 4 && std::equal(polygon.begin() + 1, polygon.end(), polygon.begin(), upright) &&
           upright(polygon.back(), polygon.front()) && narrowestExtent(polygon) >= THINNEST_BOX;
}

void appendFan(Mesh& mesh, const Polygon& polygon, double coverage) {
    // Each step covers two triangles. Five corners give the quads 0,1,2,3 and 0,3,4,4, the last of
    // them a triangle. Corner 0 has to see the whole polygon, so the shape must be convex.
    for (std::size_t i = 1; i + 1 < polygon.size(); i += 2)
        mesh.push_back({{{polygon[0], coverage},
                         {polygon[i], coverage},
                         {polygon[i + 1], coverage},
                         {polygon[std::min(i + 2, polygon.size() - 1)], coverage}}});
}

/// Adds the smoothing strip, `strip` pixels wide, and puts the polygon that lies within it into `inner`. `outwards` is
/// 1 or -1. `outer` is room for the strip's outer side.
void appendFringe(Mesh& mesh, const Polygon& polygon, double outwards, double coverage, double strip, Polygon& inner,
                  Polygon& outer) {
    const std::size_t count = polygon.size();
    if (strip <= 0) {
        inner.assign(polygon.begin(), polygon.end());
        return;
    }
    // At full coverage the strip lies half inside the edge and half outside. A sliver 0.25 wide
    // with a strip of 1 has coverage 0.25 and an inset of 0.125: its inside shrinks to a line, and
    // the two sides fade over 0.875 beyond the old edges. The total is 2 × 0.25 / 2 = 0.25, as
    // much as the sliver itself covers.
    const double inset = coverage * strip / 2;
    inner.resize(count);
    outer.resize(count);
    Point before = sidewaysOf(polygon.back(), polygon.front());
    for (std::size_t i = 0; i < count; ++i) {
        const Point after = sidewaysOf(polygon[i], polygon[(i + 1) % count]);
        Point miter = miterOf(before, after) * outwards;
        // The squared length spares most corners the slower `std::hypot`; the `std::min` then
        // keeps a miter that is just within the limit from being stretched.
        if (miter.x * miter.x + miter.y * miter.y > SURELY_SHORT_MITER_SQUARED)
            miter = miter * std::min(1.0, LONGEST_FRINGE_MITER / std::hypot(miter.x, miter.y));
        inner[i] = polygon[i] - miter * inset;
        outer[i] = polygon[i] + miter * (strip - inset);
        before = after;
    }
    for (std::size_t i = 0, j = count - 1; i < count; j = i++)
        mesh.push_back({{{inner[j], coverage}, {inner[i], coverage}, {outer[i], 0}, {outer[j], 0}}});
}

struct Edge {
    Point top;
    double bottom;
    double slope;

    double xAt(double y) const { return top.x + (y - top.y) * slope; }
};

std::vector<Edge> edgesFromTheTop(const std::vector<Polygon>& polygons) {
    std::vector<Edge> edges;
    for (const Polygon& polygon : polygons)
        for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
            const auto [top, bottom] = std::minmax(polygon[i], polygon[j], [](Point a, Point b) { return a.y < b.y; });
            // Level edges are left out: they bound no band from the side, and their slope would
            // divide by zero.
            if (top.y < bottom.y)
                edges.push_back({top, bottom.y, (bottom.x - top.x) / (bottom.y - top.y)});
        }
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.top.y < b.top.y; });
    return edges;
}

/// Sorts the edges from left to right below `top`, and tells how far down, at most to `bottom`, that order holds.
double sortBand(std::vector<Edge>& edges, double top, double bottom) {
    // Edges that start in the same point are level with each other at `top`, so they are compared
    // a little below it, where their slopes have parted them.
    const double probe = std::min(top + THINNEST_BAND, (top + bottom) / 2);
    std::sort(edges.begin(), edges.end(),
              [probe](const Edge& a, const Edge& b) { return a.xAt(probe) < b.xAt(probe); });
    for (std::size_t i = 1; i < edges.size(); ++i) {
        // Only neighbours need checking, since the first two edges to cross must be next to each
        // other. With a gap of 4 at the probe and slopes of 1 and -1, they close by 2 per pixel
        // and cross 2 pixels below the probe.
        const double closing = edges[i - 1].slope - edges[i].slope;
        if (closing > 0) {
            const double crossing = probe + (edges[i].xAt(probe) - edges[i - 1].xAt(probe)) / closing;
            // The band keeps at least this height unless an edge starts or ends sooner, so the
            // sweep moves on even when crossings crowd together.
            bottom = std::min(bottom, std::max(crossing, top + THINNEST_BAND));
        }
    }
    return bottom;
}

/// Sweeps downwards and cuts the inside into a trapezoid for each pair of edges in each band.
void appendTrapezoids(Mesh& mesh, const std::vector<Polygon>& polygons, double coverage) {
    const std::vector<Edge> edges = edgesFromTheTop(polygons);
    std::vector<Edge> active;
    auto waiting = edges.begin();
    double top = 0;
    while (waiting != edges.end() || !active.empty()) {
        // Nothing is open here, so the sweep jumps over the gap to the next edge.
        if (active.empty())
            top = waiting->top.y;
        while (waiting != edges.end() && waiting->top.y <= top)
            active.push_back(*waiting++);

        // No edge may start or end inside a band; otherwise the pairs below would change halfway
        // down.
        double bottom = waiting != edges.end() ? waiting->top.y : HUGE_VAL;
        for (const Edge& edge : active)
            bottom = std::min(bottom, edge.bottom);
        bottom = sortBand(active, top, bottom);

        // Pairing the edges is the even-odd rule: with four edges across a ring, 0 to 1 and 2 to 3
        // are filled, and the hole from 1 to 2 is not.
        for (std::size_t i = 1; i < active.size(); i += 2) {
            const Edge &left = active[i - 1], &right = active[i];
            mesh.push_back({{{{left.xAt(top), top}, coverage},
                             {{right.xAt(top), top}, coverage},
                             {{right.xAt(bottom), bottom}, coverage},
                             {{left.xAt(bottom), bottom}, coverage}}});
        }
        top = bottom;
        std::erase_if(active, [top](const Edge& edge) { return edge.bottom <= top; });
    }
}

} // namespace

Point sidewaysOf(Point from, Point to) {
    const Point way = to - from;
    const double length = std::sqrt(way.x * way.x + way.y * way.y);
    // A way of no length still gets a unit vector, which lets `appendStroke` put caps on a single
    // point.
    return length > 0 ? Point{way.y / length, -way.x / length} : Point{0, -1};
}

Point miterOf(Point normalBefore, Point normalAfter) {
    // Dividing by this makes the sum reach exactly one pixel along both normals: (0,-1) and (1,0)
    // give (1,-1). It nears zero when the line doubles back, where the miter would grow without
    // end.
    const double agreement = 1 + normalBefore.x * normalAfter.x + normalBefore.y * normalAfter.y;
    return agreement > 1e-6 ? (normalBefore + normalAfter) * (1 / agreement) : normalBefore;
}

double smoothingStripOf(StageQuality quality) {
    switch (quality) {
    case StageQuality::Low: return 0;
    case StageQuality::Medium: return 0.5;
    default: return 1;
    }
}

void appendFill(Mesh& mesh, std::span<const Contour> contours, FillRoom& room, double strip) {
    std::vector<const Polygon*>& outlines = room.outlines;
    outlines.clear();
    double widest = 0;
    for (const Contour& contour : contours)
        if (contour.points.size() >= 3) {
            outlines.push_back(&contour.points);
            // The coverage follows the widest outline, so a thin detail does not make the whole
            // figure fainter.
            widest = std::max(widest, narrowestExtent(contour.points));
        }
    if (widest <= 0)
        return;
    // A sliver thinner than the strip is drawn as wide as the strip and that much fainter.
    const double coverage = strip > 0 ? std::min(widest / strip, 1.0) : 1;

    if (outlines.size() == 1 && isUprightBox(*outlines.front()))
        return appendFan(mesh, *outlines.front(), coverage);

    std::vector<Polygon>& insides = room.insides;
    // The sweep reads every polygon in `insides`, so none may be left over from an earlier figure.
    insides.resize(outlines.size());
    for (std::size_t index = 0; index < outlines.size(); ++index) {
        const Polygon* outline = outlines[index];
        bool hole = false;
        // Each larger outline around this one's first point flips it between solid and hole. The
        // inner ring of an O lies in one and is a hole; an island within that hole lies in two and
        // is solid again.
        for (const Polygon* other : outlines)
            hole ^= other != outline && encloses(*other, outline->front()) &&
                    std::abs(signedArea(*other)) > std::abs(signedArea(*outline));
        // For a hole the strip has to fade into the hole, which is the inner side of its outline,
        // so the direction is turned around.
        appendFringe(mesh, *outline, (signedArea(*outline) >= 0) != hole ? 1 : -1, coverage, strip, insides[index],
                     room.outside);
    }
    if (outlines.size() == 1 && isConvex(*outlines.front()))
        appendFan(mesh, insides.front(), coverage);
    else
        appendTrapezoids(mesh, insides, coverage);
}

} // namespace ks::inline platform
