#pragma once

#include "games/physics/Convex.h"
#include "games/physics/Material.h"

namespace ks::games::physics {

/// A circle or a convex polygon in the coordinates of its body. A value.
struct Shape {
    enum class Kind { CIRCLE, POLYGON };

    static Shape circle(double radius, Point centre = {});
    /// The convex hull of the corners, which may be any number in any order.
    static Shape polygon(std::vector<Point> corners);
    static Shape rectangle(const Rectangle& rectangle);
    /// A rectangle centred on the body's origin.
    static Shape box(double width, double height);

    bool isCircle() const { return kind == Kind::CIRCLE; }
    double area() const;
    Point centroid() const;
    double mass() const { return area() * material.density * MASS_PER_DENSE_AREA; }
    /// The moment of inertia about the body's origin.
    double inertia() const;
    bool contains(Point local) const;
    void scale(double factor);
    /// The corners in the world for a body at that pose; a circle is approximated.
    Outline outlineAt(Point position, double rotation) const;

    Kind kind = Kind::POLYGON;
    Outline verts;
    double radius = 0;
    Point centre;

    Material material;
    InteractionFilter filter;
    /// A fluid shape collides with nothing; it buoys and drags the bodies in it.
    bool fluidEnabled = false;
    FluidProperties fluidProperties;
};

} // namespace ks::games::physics
