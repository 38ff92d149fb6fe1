/*
 * Measures the distance between two anchors when the joint is made and works against changes to
 * it. PreStep must run first in each physics step, as it sets the direction, mass and bias speed
 * that ApplyImpuse uses.
 */
#include "classic/physics/dynamics/joints/PinJoint.h"

#include "classic/physics/dynamics/LeverPair.h"

namespace ks::classic::physics {

PinJoint::PinJoint(RigidBody& a, RigidBody& b, Vector2D anchr1, Vector2D anchr2)
    : Joint(a, b, anchr1, anchr2),
      dist(LeverPair{a, b, anchr1.rotateByVector(a.rot), anchr2.rotateByVector(b.rot)}.gap().magnitude()) {}

void PinJoint::PreStep(double stepRate) {
    r1 = anchr1.rotateByVector(a.rot);
    r2 = anchr2.rotateByVector(b.rot);
    const LeverPair levers{a, b, r1, r2};
    const double length = levers.gap().magnitude();
    n = levers.gap().div(length);
    nMass = levers.massAlong(n);
    // With dist 10, length 12 and 60 steps a second this is -12, which closes 0.2 in one step, a
    // tenth of the error.
    bias = -joint_bias_coef * stepRate * (length - dist);
    jBias = 0;
    levers.push(n * jnAcc);
}

void PinJoint::ApplyImpuse() {
    const LeverPair levers{a, b, r1, r2};
    const double pulled = std::min(jBias + (bias - levers.biasVelocity().dot(n)) * nMass, 0.0);
    levers.pushBias(n * (pulled - jBias));
    jBias = pulled;

    jnAcc = -levers.velocity().dot(n) * nMass;
    levers.push(n * jnAcc);
}

} // namespace ks::classic::physics
