/*
 * Finds out whether two shapes overlap, and where. Polygons are searched for a face with a gap
 * behind it; if there is none, the face with the least overlap supplies normal and depth, and the
 * contact points are vertices or segment tips that lie past the other shape's faces. A circle gets
 * one point, and beyond a face or a segment's end it is tested as circle against circle. The
 * hashes let the arbiter recognise a contact in the next step.
 */
#include "classic/physics/collision/EnhancedCollision.h"

#include "classic/physics/dynamics/Arbiter.h"
#include "classic/physics/shapes/Circle.h"
#include "classic/physics/shapes/Polygon.h"
#include "classic/physics/shapes/Segment.h"

#include <array>

namespace ks::classic::physics {
namespace {

constexpr size_t MAX_VERTEX_CONTACTS = 2;
/// A circle touches a shape at one point only, so that point needs no identity.
constexpr uint32_t CIRCLE_HASH = 0;
/// Keeps the distance of two centres above zero.
constexpr double CENTRE_GAP = 1e-7;

/// The identity of the contact at a shape's vertex or end point.
uint32_t featureHash(const GeometricShape& shape, size_t index) {
    // The low eight bits hold the index, so hashes stay distinct while it is below 256: vertex 2
    // of shape 3 gives 3 * 256 + 2 = 770.
    return shape.shapeID << 8 | static_cast<uint32_t>(index);
}

/// The face of a polygon that another shape overlaps least.
struct Face {
    size_t index = 0;
    // Lies below real separations, so the first face tested replaces it, and a face left at this
    // default loses to a measured one.
    double separation = -FAR_AWAY;
};

/// Nothing when some face separates the two shapes.
std::optional<Face> shallowestFace(const Polygon& polygon, auto separationFrom) {
    Face best;
    for (size_t i = 0; i < polygon.tAxes().size(); ++i) {
        const double separation = separationFrom(polygon.tAxes()[i]);
        if (separation > 0)
            return std::nullopt;
        // Separations are zero or negative here, so the greatest is the least overlap: of -3, -1
        // and -4, the face with -1 wins. A tie keeps the earlier face.
        if (separation > best.separation)
            best = {i, separation};
    }
    return best;
}

std::optional<Face> shallowestFace(const Polygon& polygon, const Polygon& other) {
    return shallowestFace(polygon, [&](const Axis& axis) { return other.valueOnAxis(axis.n, axis.d); });
}

/// The first vertices found inside the other polygon of a pair.
struct SunkVertices {
    struct Vertex {
        Vector2D position;
        uint32_t hash;
    };

    // The count carries over between calls, so a second call fills only the places that the first
    // left free.
    void collect(const Polygon& owner, const Polygon& container) {
        for (size_t i = 0; i < owner.tVerts().size() && !full(); ++i)
            if (container.ContainsPoint(owner.tVerts()[i]))
                vertices[count++] = {owner.tVerts()[i], featureHash(owner, i)};
    }
    bool full() const { return count == MAX_VERTEX_CONTACTS; }

    std::array<Vertex, MAX_VERTEX_CONTACTS> vertices;
    size_t count = 0;
};

bool circle2circleQuery(Arbiter& arbiter, Vector2D p1, Vector2D p2, double r1, double r2) {
    const double reach = r1 + r2;
    const Vector2D delta = p2 - p1;
    if (delta.magnitude2() >= reach * reach)
        return false;
    const double distance = delta.magnitude() + CENTRE_GAP;
    // The middle of the overlap. With radii 6 and 4 and centres 8 apart, the factor is 0.5 + 1 / 8
    // = 0.625, a point 5 from the first centre, halfway between 4 and 6.
    const Vector2D midway = p1 + delta * (0.5 + (r1 - 0.5 * reach) / distance);
    arbiter.injectContact(midway, delta.div(distance), distance - reach, CIRCLE_HASH);
    return true;
}

/// `side` is +1 for the face that the segment's normal points out of, -1 for the other.
void findPolyPointsBehindSegment(const Segment& segment, const Polygon& polygon, double depth, double side,
                                 Arbiter& arbiter) {
    // The cross product with the normal measures the place along the segment and falls from tA to
    // tB; the range test below relies on that order.
    const double start = segment.tN.cross(segment.tA);
    const double end = segment.tN.cross(segment.tB);
    const Vector2D normal = segment.tN * side;
    size_t written = 0;
    for (size_t i = 0; i < polygon.tVerts().size() && written < MAX_VERTEX_CONTACTS; ++i) {
        const Vector2D vertex = polygon.tVerts()[i];
        const double along = segment.tN.cross(vertex);
        // The face lies `segment.r` out from the centre line on the chosen side, hence the added
        // radius.
        if (normal.dot(vertex) < segment.tNdottA * side + segment.r && start >= along && along >= end) {
            arbiter.injectContact(vertex, normal, depth, featureHash(polygon, i));
            ++written;
        }
    }
}

} // namespace

bool EnhancedCollision::collide(const GeometricShape& first, const GeometricShape& second, Arbiter& arbiter) const {
    if (second.shapeType == POLYGON_SHAPE) {
        const auto& polygon = static_cast<const Polygon&>(second);
        switch (first.shapeType) {
        case POLYGON_SHAPE: return poly2poly(static_cast<const Polygon&>(first), polygon, arbiter);
        case SEGMENT_SHAPE: return segment2poly(static_cast<const Segment&>(first), polygon, arbiter);
        case CIRCLE_SHAPE: return circle2poly(static_cast<const Circle&>(first), polygon, arbiter);
        }
    }
    // Polygon pairs in the right order are done, so this leaves two segments. A pair in the wrong
    // order, such as a polygon before a circle, also ends here as not touching.
    if (first.shapeType != CIRCLE_SHAPE)
        return false;
    const auto& circle = static_cast<const Circle&>(first);
    if (second.shapeType == SEGMENT_SHAPE)
        return circle2segment(circle, static_cast<const Segment&>(second), arbiter);
    return circle2circle(circle, static_cast<const Circle&>(second), arbiter);
}

bool EnhancedCollision::poly2poly(const Polygon& a, const Polygon& b, Arbiter& arbiter) const {
    const auto faceOfA = shallowestFace(a, b);
    if (!faceOfA)
        return false;
    SunkVertices sunk;
    sunk.collect(b, a);

    // Two of B's corners inside A settle the matter without a look at B's faces.
    const auto faceOfB = sunk.full() ? Face{} : shallowestFace(b, a);
    if (!faceOfB)
        return false;
    sunk.collect(a, b);

    // If B's faces were skipped, faceOfB holds its default separation and A's face wins. B's
    // normal points towards A, so it is turned round to run from the first shape to the second.
    const bool alongA = faceOfA->separation > faceOfB->separation;
    const Vector2D normal = alongA ? a.tAxes()[faceOfA->index].n : -b.tAxes()[faceOfB->index].n;
    const double depth = alongA ? faceOfA->separation : faceOfB->separation;
    for (size_t i = 0; i < sunk.count; ++i)
        arbiter.injectContact(sunk.vertices[i].position, normal, depth, sunk.vertices[i].hash);
    return true;
}

bool EnhancedCollision::circle2circle(const Circle& a, const Circle& b, Arbiter& arbiter) const {
    return circle2circleQuery(arbiter, a.tC, b.tC, a.r, b.r);
}

bool EnhancedCollision::circle2segment(const Circle& circle, const Segment& segment, Arbiter& arbiter) const {
    const double reach = circle.r + segment.r;
    const double fromLine = segment.tN.dot(circle.tC) - segment.tNdottA;
    const double depth = std::abs(fromLine) - reach;
    if (depth > 0)
        return false;

    // Negated, so that values rise from tA to tB. Past an end the segment acts as a circle: with
    // ends at 0 and 10 and a reach of 6, a centre at 12 is tested against tB, and one at 16 is
    // rejected at once.
    const double along = -segment.tN.cross(circle.tC);
    const double start = -segment.tN.cross(segment.tA);
    const double end = -segment.tN.cross(segment.tB);
    if (along < start)
        return along >= start - reach && circle2circleQuery(arbiter, circle.tC, segment.tA, circle.r, segment.r);
    if (along >= end)
        return along < end + reach && circle2circleQuery(arbiter, circle.tC, segment.tB, circle.r, segment.r);

    // The normal runs from the circle to the line. Half the negative depth pulls the point back
    // from the circle's rim to the middle of the overlap.
    const Vector2D normal = fromLine < 0 ? segment.tN : -segment.tN;
    arbiter.injectContact(circle.tC + normal * (circle.r + depth * 0.5), normal, depth, CIRCLE_HASH);
    return true;
}

bool EnhancedCollision::circle2poly(const Circle& circle, const Polygon& polygon, Arbiter& arbiter) const {
    const auto face = shallowestFace(polygon, [&](const Axis& axis) { return axis.separation(circle.tC) - circle.r; });
    if (!face)
        return false;

    // Face i runs from vertex i to the next, and the last closes back to vertex 0. Beyond its ends
    // the corner is tested as a circle of radius 0.
    const VertexList& vertices = polygon.tVerts();
    const Vector2D normal = polygon.tAxes()[face->index].n;
    const Vector2D start = vertices[face->index];
    const Vector2D end = vertices[(face->index + 1) % vertices.size()];
    const double along = normal.cross(circle.tC);
    if (along < normal.cross(end))
        return circle2circleQuery(arbiter, circle.tC, end, circle.r, 0);
    if (along >= normal.cross(start))
        return circle2circleQuery(arbiter, circle.tC, start, circle.r, 0);

    const Vector2D midway = circle.tC - normal * (circle.r + face->separation / 2);
    arbiter.injectContact(midway, -normal, face->separation, CIRCLE_HASH);
    return true;
}

bool EnhancedCollision::segment2poly(const Segment& segment, const Polygon& polygon, Arbiter& arbiter) const {
    // Either side of the segment can separate the two, so the polygon is measured both in front of
    // it and behind it.
    const double front = polygon.valueOnAxis(segment.tN, segment.tNdottA) - segment.r;
    const double back = polygon.valueOnAxis(-segment.tN, -segment.tNdottA) - segment.r;
    if (front > 0 || back > 0)
        return false;
    const auto face = shallowestFace(polygon, [&](const Axis& axis) { return segment.valueOnAxis(axis.n, axis.d); });
    if (!face)
        return false;

    const Vector2D normal = polygon.tAxes()[face->index].n;
    const std::array ends{segment.tA, segment.tB};
    for (size_t i = 0; i < ends.size(); ++i) {
        // The point of the round end that reaches deepest past the face.
        const Vector2D tip = ends[i] - normal * segment.r;
        if (polygon.aabb.contains(tip) && polygon.ContainsPoint(tip))
            arbiter.injectContact(tip, -normal, face->separation, featureHash(segment, i));
    }

    // The polygon's corners count when one of the segment's faces separates nearly as well as the polygon's best.
    const double shallower = std::max(front, back);
    // With a slop of 0.2 and the polygon's face at -1, a segment face at -1.1 still adds corners,
    // and one at -1.5 does not. Tips and corners together make at most four contacts.
    if (shallower >= face->separation - collisionSlop)
        findPolyPointsBehindSegment(segment, polygon, shallower, front > back ? 1 : -1, arbiter);
    return true;
}

} // namespace ks::classic::physics
