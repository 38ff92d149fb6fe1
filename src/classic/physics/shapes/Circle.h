#pragma once

#include "classic/physics/shapes/GeometricShape.h"

namespace ks::classic::physics {

/// A disc centred on its offset. Until its first update it stands there in the world too.
class Circle final : public GeometricShape {
public:
    explicit Circle(double radius, Vector2D offset = {}, std::shared_ptr<Material> material = nullptr);

    std::shared_ptr<GeometricShape> clone() const override;
    double CalculateInertia(double mass, Vector2D offset) const override;
    void UpdateShape(Vector2D position, Vector2D rotation) override;
    bool ContainsPoint(Vector2D point) const override;
    void paint(Graphics& surface, bool world = true) const override;

    const double r;
    /// The centre in the world.
    Vector2D tC;

private:
    /// The distance is negative for a ray that starts inside and heads for the centre.
    std::optional<RayHit> findEntry(const Ray& ray) const override;
};

} // namespace ks::classic::physics
