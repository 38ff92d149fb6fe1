#pragma once

#include <cstdint>

namespace ks::games::physics {

/// Mass is area times density times this; impulses and forces are in that unit of mass.
constexpr double MASS_PER_DENSE_AREA = 0.001;

/// What a shape is made of.
struct Material {
    double elasticity = 0;
    double dynamicFriction = 1;
    double staticFriction = 1;
    double density = 1;
    /// The lever, in world units, by which a contact's pressure brakes a rolling circle.
    double rollingFriction = 1;
};

/// How a fluid shape buoys and drags what is in it.
struct FluidProperties {
    double density = 1;
    double viscosity = 1;
};

/// Two shapes collide when each one's group is in the other's mask.
struct InteractionFilter {
    std::uint16_t collisionGroup = 1;
    std::uint16_t collisionMask = 0xFFFF;
    /// A shape that collides with nothing may still report the bodies that it overlaps.
    bool reportsOverlaps = false;

    bool collidesWithNothing() const { return collisionGroup == 0 || collisionMask == 0; }
    bool collidesWith(const InteractionFilter& other) const {
        return (collisionGroup & other.collisionMask) && (other.collisionGroup & collisionMask);
    }
};

} // namespace ks::games::physics
