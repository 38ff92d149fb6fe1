#pragma once

#include "classic/physics/dynamics/joints/Joint.h"

namespace ks::classic::physics {

/// Stops two anchors from moving apart or together, and draws them back when they have drifted further apart
/// than `dist`. Anchors that are closer are not pushed apart.
class PinJoint final : public Joint {
public:
    PinJoint(RigidBody& a, RigidBody& b, Vector2D anchr1, Vector2D anchr2);

    void PreStep(double stepRate) override;
    void ApplyImpuse() override;

    /// The rest length; at first the distance between the anchors when the joint was made.
    double dist;

private:
    /// From the anchor on `a` to the anchor on `b`; zero when they coincide.
    Vector2D n;
    double nMass = 0;
    /// The impulse of the latest pass, not the sum of all. The next step starts by repeating it.
    double jnAcc = 0;
    double jBias = 0;
    double bias = 0;
};

} // namespace ks::classic::physics
