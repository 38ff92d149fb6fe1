/*
 * Builds, measures, moves and clips polygons held as plain vertex lists, where the last vertex
 * joins the first without being repeated. The sign of the shoelace sum is the shared basis: it
 * gives the area and the winding, and the winding tells the containment test and the clip which
 * side of an edge is inward. Clipping cuts a copy of the polygon by one edge of the other polygon
 * after another, and leaves both originals as they were. The transforms change the vertices in
 * place.
 */
#include "shapes/Polygon.h"

#include "math/Vec2D.h"
#include "utils/GraphicsUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace ks::shapes {
namespace {

constexpr double VERTEX_MARK_RADIUS = 3;

// The shoelace sum, twice the area, with a sign for the direction. The corners (0,0), (2,0),
// (2,3), (0,3) give 0 + 6 + 6 + 0 = 12, so an area of 6. With y pointing down, a positive sum
// means clockwise.
double signedDoubleArea(const std::vector<Point>& verts) {
    if (verts.size() <= 2)
        return 0;
    double sum = 0;
    for (std::size_t i = 0; i < verts.size(); ++i) {
        // The remainder wraps the last vertex round to the first, which closes the outline.
        const Point next = verts[(i + 1) % verts.size()];
        sum += verts[i].x * next.y - next.x * verts[i].y;
    }
    return sum;
}

Point clamped(Point p) {
    constexpr double LIMIT = Polygon::MAX_VALUE;
    return {std::clamp(p.x, -LIMIT, LIMIT), std::clamp(p.y, -LIMIT, LIMIT)};
}

/// One pass of the Sutherland-Hodgman clip, into `output`, whose memory is reused.
void clipByEdge(const std::vector<Point>& input, const Segment& edge, bool positiveWinding,
                std::vector<Point>& output) {
    // Points on the line itself count as outside for positive winding and as inside otherwise. A
    // vertex on the line that counts as outside still reaches the output as a crossing when a
    // neighbour is inside, and so can appear twice.
    const auto inside = [&](Point p) { return positiveWinding ? edge.side(p) > 0 : edge.side(p) <= 0; };
    output.clear();
    // Cutting a convex polygon by one line adds at most one vertex.
    output.reserve(input.size() + 1);
    // Starting from the last vertex makes the closing edge the first one tested. The input must
    // not be empty, which `clipped` checks before each pass.
    Point start = clamped(input.back());
    bool startInside = inside(start);
    for (const Point& vertex : input) {
        const Point end = clamped(vertex);
        const bool endInside = inside(end);
        if (startInside != endInside) {
            // Taken as whole lines, because the clip edge has to cut beyond its own ends too. The
            // two ends lie on different sides, so the crossing falls between them.
            if (const auto crossing = edge.intersectionPoint(Segment(start, end), true))
                output.push_back(*crossing);
        }
        if (endInside)
            output.push_back(end);
        start = end;
        startInside = endInside;
    }
}

} // namespace

std::vector<Point> Polygon::rect(double x, double y, double width, double height) {
    return {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}};
}

std::vector<Point> Polygon::box(double width, double height) {
    return rect(-width / 2, -height / 2, width, height);
}

// The angle grows by an equal step from `startAngle`, and the start is not repeated at the end.
// With width and height 2 and a count of 4 the points are (1,0), (0,1), (-1,0), (0,-1), apart from
// rounding. A count of 0 gives an empty list.
std::vector<Point> Polygon::blob(double width, double height, int count, double startAngle) {
    std::vector<Point> points;
    for (int k = 0; k < count; ++k) {
        const double angle = k * 2 * std::numbers::pi / count + startAngle;
        points.push_back({std::cos(angle) * width / 2, std::sin(angle) * height / 2});
    }
    return points;
}

double Polygon::getArea() const {
    return std::abs(signedDoubleArea(verts)) / 2;
}

int Polygon::getWinding() const {
    const double area = signedDoubleArea(verts);
    // The difference of the two comparisons is the sign: 1 - 0, 0 - 1 or 0 - 0.
    return (area > 0) - (area < 0);
}

std::vector<Segment> Polygon::getEdges(bool reversed) const {
    const std::size_t count = verts.size();
    // Reversing flips the order of the edges and the direction of each. For three vertices it
    // gives 2 to 1, 1 to 0 and 0 to 2.
    const auto at = [&](std::size_t i) { return verts[reversed ? count - 1 - i % count : i % count]; };
    std::vector<Segment> edges;
    edges.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        edges.emplace_back(at(i), at(i + 1));
    return edges;
}

// Needs at least one vertex, since the corners start at opposite extremes and only a vertex brings
// them to real values.
Rectangle Polygon::getBounds() const {
    constexpr double FAR = std::numeric_limits<double>::max();
    Point least{FAR, FAR};
    Point most{-FAR, -FAR};
    for (const Point& v : verts) {
        least = {std::min(least.x, v.x), std::min(least.y, v.y)};
        most = {std::max(most.x, v.x), std::max(most.y, v.y)};
    }
    return {least.x, least.y, most.x - least.x, most.y - least.y};
}

// Needs at least one vertex, because the sum is divided by their number.
Point Polygon::getCenter() const {
    math::Vec2D sum;
    for (const Point& v : verts)
        sum.plusEqualsV({v.x, v.y});
    return sum.divN(static_cast<double>(verts.size())).point();
}

bool Polygon::contains(double x, double y) const {
    // Turns the sign of `side` so that negative means outside for either winding. One such edge is
    // enough to rule the point out; a point on an edge gives 0 and passes.
    const double inward = getWinding() > 0 ? 1 : -1;
    const auto edges = getEdges();
    return std::none_of(edges.begin(), edges.end(), [&](const Segment& edge) {
        return edge.side({x, y}) * inward < 0;
    });
}

void Polygon::offset(double dx, double dy) {
    for (Point& v : verts)
        v = {v.x + dx, v.y + dy};
}

// Each distance from the centre is multiplied: with the centre at 10 and a factor of 0.5, a vertex
// at 14 moves to 12. A negative factor also mirrors the shape through the centre.
void Polygon::scale(double factor, Point centre) {
    for (Point& v : verts)
        v = {centre.x + (v.x - centre.x) * factor, centre.y + (v.y - centre.y) * factor};
}

void Polygon::rotate(double angle, Point centre) {
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    for (Point& v : verts) {
        // Both distances are taken before the vertex is overwritten, as each new coordinate needs
        // both old ones. A quarter turn takes the distance (1,0) to (0,1), which is downwards on
        // the screen.
        const double dx = v.x - centre.x;
        const double dy = v.y - centre.y;
        v = {centre.x + (dx * cos - dy * sin), centre.y + (dx * sin + dy * cos)};
    }
}

void Polygon::removeDuplicates(double tolerance) {
    // The kept vertices gather at the front, in their order.
    std::size_t kept = 0;
    // Each vertex is compared with the kept ones only. On one axis, with a tolerance of 0.01, the
    // values 0, 0.008 and 0.016 leave 0 and 0.016, because 0.008 was already dropped. Writing in
    // place is possible since `kept` never passes the vertex being read.
    for (const Point& v : verts) {
        const auto near = [&](Point p) { return std::abs(p.x - v.x) <= tolerance && std::abs(p.y - v.y) <= tolerance; };
        if (std::none_of(verts.begin(), verts.begin() + static_cast<std::ptrdiff_t>(kept), near))
            verts[kept++] = v;
    }
    verts.resize(kept);
}

std::optional<Polygon> Polygon::clipped(const Polygon& clip) const {
    if (!isValid() || !clip.isValid())
        return std::nullopt;
    const bool positive = getWinding() > 0;
    // The clip's edges run the same way round as this polygon's, as `getEdges` would give them.
    const bool reversed = positive != (clip.getWinding() > 0);
    const std::size_t count = clip.verts.size();
    const auto corner = [&](std::size_t i) { return clip.verts[reversed ? count - 1 - i % count : i % count]; };
    Polygon result = *this;
    std::vector<Point> spare;
    for (std::size_t i = 0; i < count; ++i) {
        // An earlier edge may have cut everything away. If the last edge does so, the loop ends
        // first and the result is a polygon without vertices.
        if (result.verts.empty())
            return std::nullopt;
        clipByEdge(result.verts, Segment(corner(i), corner(i + 1)), positive, spare);
        // Swapping makes this pass's output the next pass's input and hands the old memory back
        // for reuse.
        result.verts.swap(spare);
    }
    return result;
}

void Polygon::draw(Graphics& surface, bool markVertices) const {
    utils::GraphicsUtil::drawPolygon(surface, 0, 0, verts);
    if (!markVertices)
        return;
    for (const Point& v : verts)
        surface.drawCircle(v.x, v.y, VERTEX_MARK_RADIUS);
}

std::string Polygon::toString() const {
    std::string text;
    for (const Point& v : verts)
        text += math::Vec2D::fromPoint(v).toString();
    return text;
}

} // namespace ks::shapes
