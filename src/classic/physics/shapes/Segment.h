#pragma once

#include "classic/physics/shapes/GeometricShape.h"

namespace ks::classic::physics {

/// A line from `a` to `b`, thickened by `r` on every side. It is meant for terrain: segments do not collide with
/// each other, hold no points, and have only a token mass and inertia.
class Segment final : public GeometricShape {
public:
    Segment(Vector2D a, Vector2D b, double radius, std::shared_ptr<Material> material = nullptr);

    std::shared_ptr<GeometricShape> clone() const override;
    double CalculateInertia(double, Vector2D) const override { return 1; }
    void UpdateShape(Vector2D position, Vector2D rotation) override;
    bool ContainsPoint(Vector2D) const override { return false; }
    void paint(Graphics& surface, bool world = true) const override;

    /// How far the deepest point lies in front of the line normal . p = distance.
    double valueOnAxis(Vector2D normal, double distance) const;

    /// The end points and the right-hand unit normal, in the body's frame.
    const Vector2D a, b, n;
    const double r;
    /// The same in the world.
    Vector2D tA, tB, tN;
    double tNdottA = 0;

private:
    /// A ray meets the centre line, whatever the radius.
    std::optional<RayHit> findEntry(const Ray& ray) const override;
};

} // namespace ks::classic::physics
