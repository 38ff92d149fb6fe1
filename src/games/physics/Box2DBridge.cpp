#include "games/physics/Box2DBridge.h"

#include <algorithm>
#include <cmath>

namespace ks::games::physics {

namespace {

constexpr double LARGEST_VALUE = 1e7;
/// Box2D keeps resting polygons apart by twice this. Taking it off every side lets blocks be placed flush.
constexpr double SKIN = 0.0075 * UNITS_PER_METRE;
constexpr double SHORTEST_EDGE = b2_linearSlop * UNITS_PER_METRE;
constexpr double SMALLEST_AREA = 0.5;

Outline withoutShortEdges(const Outline& outline) {
    const auto apart = [](Point a, Point b) { return (a - b).dot(a - b) >= SHORTEST_EDGE * SHORTEST_EDGE; };
    Outline kept;
    for (Point corner : outline)
        if (kept.empty() || (apart(corner, kept.back()) && apart(corner, kept.front())))
            kept.push_back(corner);
    return kept;
}

b2CircleShape solidCircle(Point centre, double radius) {
    b2CircleShape circle;
    circle.m_p = toMetres(centre);
    circle.m_radius = toMetres(std::max(radius, SKIN));
    return circle;
}

/// Fills the fields directly, because `b2PolygonShape::Set` asserts on outlines that it finds too fine.
b2PolygonShape solidPolygon(const Outline& outline) {
    b2PolygonShape polygon;
    polygon.m_count = static_cast<int>(outline.size());
    polygon.m_centroid = toMetres(centroidOf(outline));
    for (size_t i = 0; i < outline.size(); ++i) {
        const Point edge = outline[(i + 1) % outline.size()] - outline[i];
        const double length = std::sqrt(edge.dot(edge));
        polygon.m_vertices[i] = toMetres(outline[i]);
        polygon.m_normals[i] = {toFloat(edge.y / length), toFloat(-edge.x / length)};
    }
    return polygon;
}

} // namespace

float toFloat(double value) {
    return std::isnan(value) ? 0 : static_cast<float>(std::clamp(value, -LARGEST_VALUE, LARGEST_VALUE));
}

void forEachSolidPart(const Shape& shape, const std::function<void(const b2Shape&)>& use) {
    if (shape.isCircle())
        return use(solidCircle(shape.centre, shape.radius));

    const Outline inset = withoutShortEdges(clippedByOutline(shape.verts, shape.verts, SKIN));
    if (areaOf(inset) < SMALLEST_AREA)
        return use(solidCircle(shape.centroid(), SKIN));

    // A fan around the first corner, each part with as many corners as Box2D allows.
    for (size_t first = 1; first + 1 < inset.size(); first += b2_maxPolygonVertices - 2) {
        Outline part{inset[0]};
        const size_t end = std::min(inset.size(), first + b2_maxPolygonVertices - 1);
        part.insert(part.end(), inset.begin() + first, inset.begin() + end);
        use(solidPolygon(part));
    }
}

} // namespace ks::games::physics
