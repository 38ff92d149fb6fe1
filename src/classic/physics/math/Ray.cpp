/*
 * Collects the hits of one ray query. testShape hands the ray to the shape, which calls back into
 * reportResult, where the range check and the bookkeeping happen.
 */
#include "classic/physics/math/Ray.h"

#include "classic/physics/shapes/GeometricShape.h"

namespace ks::classic::physics {

Ray::Ray(Vector2D origin, Vector2D target, const RigidBody* castingBody, double range)
    : origin(origin), target(target), direction((target - origin).normalize()), castingBody(castingBody), range(range) {
}

bool Ray::testShape(const GeometricShape& shape) {
    // Cleared first, because a shape that is skipped or missed does not report back and would
    // leave the previous answer standing.
    lastIntersectResult = false;
    if (castingBody && shape.body == castingBody)
        return false;
    return shape.IntersectRay(*this);
}

bool Ray::reportResult(const GeometricShape& shape, double distance, std::optional<Vector2D> normal) {
    lastIntersectResult = distance < range;
    if (!lastIntersectResult)
        return false;
    intersectInRange = true;
    lastIntersectDistance = distance;
    lastIntersectShape = &shape;
    // Strictly nearer, so the first of two equal hits stays. Hits at 7, 4 and 6 leave 4 as the
    // closest but 6 as the last.
    if (distance < closestIntersectDistance) {
        closestIntersectDistance = distance;
        closestIntersectShape = &shape;
        closestIntersectNormal = normal;
    }
    return true;
}

double Ray::reportDistance(const GeometricShape& shape, double distance, std::optional<Vector2D> normal) {
    return reportResult(shape, distance, normal) ? distance : INFINITE;
}

std::optional<Vector2D> Ray::endpoint() const {
    return isSegment() ? std::optional(pointAt(range)) : std::nullopt;
}

} // namespace ks::classic::physics
