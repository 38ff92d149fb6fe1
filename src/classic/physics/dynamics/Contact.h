#pragma once

#include "classic/physics/math/Vector2D.h"

#include <cstdint>

namespace ks::classic::physics {

/// One point at which the two shapes of an arbiter touch.
struct Contact {
    /// The vertex or end point that made the contact; the same from step to step.
    uint32_t hash = 0;
    /// A collider has found the point since the arbiter was last prepared.
    bool updated = false;

    Vector2D p;
    /// From the first shape to the second.
    Vector2D n;
    /// Separation along the normal; negative while the shapes overlap.
    double dist = 0;

    /// The normal and friction impulses so far. They carry over, to give the next step a warm start.
    double jnAcc = 0;
    double jtAcc = 0;

    /// Lever arms from the two bodies' origins.
    Vector2D r1, r2;
    /// Effective masses along the normal and the tangent.
    double nMass = 0;
    double tMass = 0;
    /// The approach speed times the restitution.
    double bounce = 0;
    /// The speed at which the overlap is to be undone.
    double bias = 0;

    Vector2D impulse() const { return n * jnAcc + n.rightHandNormal() * jtAcc; }
    std::string toString(const Edition& edition = GAME2) const;
};

} // namespace ks::classic::physics
