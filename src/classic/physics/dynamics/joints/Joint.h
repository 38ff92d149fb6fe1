#pragma once

#include "classic/physics/math/Vector2D.h"

namespace ks::classic::physics {

class RigidBody;

/// Ties two bodies together at an anchor on each, whether they sleep or not. At least one must be movable.
/// The joint does not own its bodies; the space that it joins keeps it, and them, alive.
class Joint {
public:
    /// The share of its error that a joint makes up in one step.
    static constexpr double joint_bias_coef = 0.1;

    Joint(RigidBody& a, RigidBody& b, Vector2D anchr1, Vector2D anchr2) : a(a), b(b), anchr1(anchr1), anchr2(anchr2) {}
    virtual ~Joint() = default;

    /// Once a physics step; `stepRate` is in steps per second.
    virtual void PreStep(double stepRate) = 0;
    /// Once a solver pass.
    virtual void ApplyImpuse() = 0;

    RigidBody& a;
    RigidBody& b;
    /// In each body's own frame. On a space's `defaultStaticBody` that is a point of the world.
    Vector2D anchr1, anchr2;
    /// The anchors as lever arms, as of the last `PreStep`.
    Vector2D r1, r2;
    /// Links of the space's joint list.
    Joint* next = nullptr;
    Joint* prev = nullptr;
};

} // namespace ks::classic::physics
