#pragma once

#include "classic/physics/math/Vector2D.h"

namespace ks::classic::physics {

class GeometricShape;
class RigidBody;

/// One ray query and what it has hit so far. Nothing resets the hits, so a second cast adds to the first.
/// The shapes that it names are valid as long as their bodies.
class Ray {
public:
    /// Aims from `origin` through `target`. Hits at `range` or beyond are rejected.
    Ray(Vector2D origin, Vector2D target, const RigidBody* castingBody = nullptr, double range = INFINITE);

    /// Whether the shape is hit within the range. The casting body's own shapes never are.
    bool testShape(const GeometricShape& shape);
    /// Records a hit; false when it is out of range.
    bool reportResult(const GeometricShape& shape, double distance, std::optional<Vector2D> normal = {});
    /// Records a hit and returns its distance; infinity when it is out of range.
    double reportDistance(const GeometricShape& shape, double distance, std::optional<Vector2D> normal = {});

    Vector2D pointAt(double distance) const { return origin + direction * distance; }
    Vector2D lastIntersectPoint() const { return pointAt(lastIntersectDistance); }
    Vector2D closestIntersectPoint() const { return pointAt(closestIntersectDistance); }
    bool isSegment() const { return range < INFINITE; }
    std::optional<Vector2D> endpoint() const;

    const Vector2D origin;
    const Vector2D target;
    /// Of unit length, or zero when the target is the origin.
    const Vector2D direction;
    const RigidBody* const castingBody;
    const double range;
    /// Asks circles for a normal; the other shapes always give one.
    bool returnNormal = false;

    bool intersectInRange = false;
    bool lastIntersectResult = false;
    double lastIntersectDistance = NOT_A_NUMBER;
    const GeometricShape* lastIntersectShape = nullptr;
    double closestIntersectDistance = INFINITE;
    std::optional<Vector2D> closestIntersectNormal;
    const GeometricShape* closestIntersectShape = nullptr;
};

} // namespace ks::classic::physics
