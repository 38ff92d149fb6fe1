/*
 * Implements the thick line. UpdateShape carries the ends and the normal into the world, where
 * valueOnAxis and findEntry read them. The radius widens the box and valueOnAxis, while rays and
 * drawing use the bare centre line.
 */
#include "classic/physics/shapes/Segment.h"

#include "classic/physics/math/Ray.h"
#include "platform/display/Graphics.h"

namespace ks::classic::physics {

Segment::Segment(Vector2D a, Vector2D b, double radius, std::shared_ptr<Material> material)
    : GeometricShape(SEGMENT_SHAPE, {}, radius * a.distance(b), std::move(material)), a(a), b(b),
      n((b - a).normalize().rightHandNormal()), r(radius) {}

std::shared_ptr<GeometricShape> Segment::clone() const {
    return std::make_shared<Segment>(a, b, r, material);
}

void Segment::UpdateShape(Vector2D position, Vector2D rotation) {
    tA = position + a.rotateByVector(rotation);
    tB = position + b.rotateByVector(rotation);
    tN = n.rotateByVector(rotation);
    tNdottA = tN.dot(tA);
    aabb = AABB::createAt(tA.x, tA.y, r, r);
    aabb.expand(AABB::createAt(tB.x, tB.y, r, r));
}

double Segment::valueOnAxis(Vector2D normal, double distance) const {
    return std::min(normal.dot(tA) - r, normal.dot(tB) - r) - distance;
}

std::optional<GeometricShape::RayHit> Segment::findEntry(const Ray& ray) const {
    const Vector2D edge = tB - tA;
    const double skew = ray.direction.cross(edge);
    // Parallel lines give no single crossing. The zero test also catches opposite vertical
    // directions, whose slopes are infinities of different sign, and a segment of no length.
    if (ray.direction.y / ray.direction.x == edge.y / edge.x || skew == 0)
        return std::nullopt;
    const Vector2D fromStart = ray.origin - tA;
    const double distance = edge.cross(fromStart) / skew;
    // Runs from 0 at `tA` to 1 at `tB`. From (2, -5) along (0, 1) onto the line from (0, 0) to (4,
    // 0), `skew` is -4, `distance` 5 and this 0.5.
    const double alongEdge = ray.direction.cross(fromStart) / skew;
    if (distance < 0 || alongEdge < 0 || alongEdge > 1)
        return std::nullopt;
    // Flipped where needed, so that the normal faces the side the ray comes from.
    return RayHit{distance, tN.dot(ray.origin) - tNdottA < 0 ? -tN : tN};
}

void Segment::paint(Graphics& surface, bool world) const {
    const Vector2D from = world ? tA : a;
    const Vector2D to = world ? tB : b;
    surface.moveTo(from.x, from.y);
    surface.lineTo(to.x, to.y);
}

} // namespace ks::classic::physics
