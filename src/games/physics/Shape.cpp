/*
 * Creates circles and convex polygons in body coordinates and works out their mass properties,
 * containment and world outlines. Polygons go through convexHull, which gives them the winding
 * that the signed sums and tests here depend on.
 */
#include "games/physics/Shape.h"

#include <cmath>
#include <numbers>

namespace ks::games::physics {

namespace {
// The corners lie on the circle, so the outline covers about 1.1% less area than the circle
// itself.
constexpr int CIRCLE_CORNERS = 24;
}

Shape Shape::circle(double radius, Point centre) {
    // One value that is not finite discards the others too, leaving a circle of radius 0 at the
    // origin.
    const bool usable = std::isfinite(radius) && std::isfinite(centre.x) && std::isfinite(centre.y);
    return {.kind = Kind::CIRCLE, .radius = usable ? std::abs(radius) : 0, .centre = usable ? centre : Point{}};
}

Shape Shape::polygon(std::vector<Point> corners) {
    return {.kind = Kind::POLYGON, .verts = convexHull(std::move(corners))};
}

Shape Shape::rectangle(const Rectangle& rectangle) {
    return polygon(outlineOf(rectangle));
}

Shape Shape::box(double width, double height) {
    return rectangle({-width / 2, -height / 2, width, height});
}

double Shape::area() const {
    return isCircle() ? std::numbers::pi * radius * radius : areaOf(verts);
}

Point Shape::centroid() const {
    return isCircle() ? centre : centroidOf(verts);
}

double Shape::inertia() const {
    if (isCircle())
        return mass() * (radius * radius / 2 + centre.dot(centre));
    double moment = 0;
    for (size_t i = 0; i < verts.size(); ++i) {
        const Point a = verts[i];
        const Point b = verts[(i + 1) % verts.size()];
        // Each edge forms a signed triangle with the body's origin, so the sum holds even when the
        // origin is outside. A centred 2 by 2 box adds 8 per edge, and 32 / 12 is about 2.67
        // before density.
        moment += a.cross(b) * (a.dot(a) + a.dot(b) + b.dot(b));
    }
    return moment / 12 * material.density * MASS_PER_DENSE_AREA;
}

bool Shape::contains(Point local) const {
    if (isCircle())
        return (local - centre).dot(local - centre) <= radius * radius;
    for (size_t i = 0; i < verts.size(); ++i)
        if ((verts[(i + 1) % verts.size()] - verts[i]).cross(local - verts[i]) < 0)
            return false;
    // Points on the border count as inside. With fewer than three corners the loop may reject
    // nothing, so this makes such a shape contain nothing.
    return verts.size() >= 3;
}

// Scales about the body's origin, so an off-centre shape also moves. A factor of 2 makes the mass
// 4 times and the inertia 16 times as large.
void Shape::scale(double factor) {
    radius *= factor;
    centre = centre * factor;
    for (Point& corner : verts)
        corner = corner * factor;
}

Outline Shape::outlineAt(Point position, double rotation) const {
    Outline outline = verts;
    if (isCircle())
        for (int i = 0; i < CIRCLE_CORNERS; ++i)
            outline.push_back(centre + Point{radius, 0}.rotated(2 * std::numbers::pi * i / CIRCLE_CORNERS));
    for (Point& corner : outline)
        corner = position + corner.rotated(rotation);
    return outline;
}

} // namespace ks::games::physics
