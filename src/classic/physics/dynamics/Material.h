#pragma once

#include <memory>

namespace ks::classic::physics {

/// The surface and weight of a shape. Shapes share the object they are given, so a change reaches them all:
/// restitution and friction from the next step, density when a body next works out its mass.
struct Material {
    /// A pair of shapes bounces and grips by the products of their values.
    double restitution;
    double friction;
    /// The mass of 100 square units.
    double density;

    static const Material defaultMaterial;

    static std::shared_ptr<Material> create(double restitution, double friction, double density) {
        return Material{restitution, friction, density}.clone();
    }
    std::shared_ptr<Material> clone() const { return std::make_shared<Material>(*this); }
};

inline constexpr Material Material::defaultMaterial{.restitution = 0.01, .friction = 0.9, .density = 1};

} // namespace ks::classic::physics
