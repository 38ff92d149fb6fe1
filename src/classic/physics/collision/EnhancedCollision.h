#pragma once

namespace ks::classic::physics {

class Arbiter;
class Circle;
class GeometricShape;
class Polygon;
class Segment;

/// The narrow phase. Each collider tells whether two shapes touch as of their last update. If they do, it writes
/// their contacts into the arbiter, with normals from the first shape to the second; if not, it writes nothing.
/// Polygons can touch with no contact, as two planks that cross do.
class EnhancedCollision {
public:
    explicit EnhancedCollision(double collisionSlop) : collisionSlop(collisionSlop) {}

    /// Picks the collider for a pair whose first shape has the lower `shapeType`. Two segments never touch.
    bool collide(const GeometricShape& first, const GeometricShape& second, Arbiter& arbiter) const;

    bool poly2poly(const Polygon& a, const Polygon& b, Arbiter& arbiter) const;
    bool circle2circle(const Circle& a, const Circle& b, Arbiter& arbiter) const;
    bool circle2segment(const Circle& circle, const Segment& segment, Arbiter& arbiter) const;
    bool segment2poly(const Segment& segment, const Polygon& polygon, Arbiter& arbiter) const;
    bool circle2poly(const Circle& circle, const Polygon& polygon, Arbiter& arbiter) const;

private:
    double collisionSlop;
};

} // namespace ks::classic::physics
