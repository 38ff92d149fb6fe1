/*
 * Implements the disc. UpdateShape moves the world centre and the box, and the point and ray tests
 * work on that centre, so they answer for the pose of the latest update.
 */
#include "classic/physics/shapes/Circle.h"

#include "classic/physics/math/Ray.h"
#include "platform/display/Graphics.h"

#include <numbers>

namespace ks::classic::physics {

Circle::Circle(double radius, Vector2D offset, std::shared_ptr<Material> material)
    : GeometricShape(CIRCLE_SHAPE, offset, std::numbers::pi * radius * radius, std::move(material)), r(radius),
      tC(offset) {}

std::shared_ptr<GeometricShape> Circle::clone() const {
    return std::make_shared<Circle>(r, offset, material);
}

double Circle::CalculateInertia(double mass, Vector2D offset) const {
    // The disc's inertia about its own centre, plus the parallel axis term for an axis `offset`
    // away.
    return 0.5 * mass * r * r + mass * offset.magnitude2();
}

void Circle::UpdateShape(Vector2D position, Vector2D rotation) {
    tC = position + offset.rotateByVector(rotation);
    aabb = AABB::createAt(tC.x, tC.y, r, r);
}

bool Circle::ContainsPoint(Vector2D point) const {
    return (tC - point).magnitude2() <= r * r;
}

std::optional<GeometricShape::RayHit> Circle::findEntry(const Ray& ray) const {
    const Vector2D fromCentre = ray.origin - tC;
    const double along = fromCentre.dot(ray.direction);
    // By Pythagoras, r * r less the squared distance from the centre to the ray's line; negative
    // when the line misses. From (-5, 0) along (1, 0) to a disc of radius 3 at the origin, `along`
    // is -5, this is 9 and the hit lies at 5 - 3 = 2.
    const double halfChordSqr = r * r - (fromCentre.magnitude2() - along * along);
    if (along > 0 || halfChordSqr < 0)
        return std::nullopt;
    RayHit hit{-along - std::sqrt(halfChordSqr)};
    if (ray.returnNormal)
        hit.normal = (ray.pointAt(hit.distance) - tC).normalize();
    return hit;
}

void Circle::paint(Graphics& surface, bool world) const {
    const Vector2D centre = world ? tC : offset;
    surface.drawCircle(centre.x, centre.y, r);
}

} // namespace ks::classic::physics
