/*
 * Works out forces from the bodies' current places and speeds. They are handed to applyForces,
 * except in directedSpring, which adds to the torque directly. Tiny lengths in place of zero keep
 * the divisions finite when a body sits on the point or anchor.
 */
#include "classic/physics/dynamics/Forces.h"

#include "classic/physics/dynamics/LeverPair.h"

#include <numbers>

namespace ks::classic::physics::Forces {
namespace {

/// The distance at which an attractor has its nominal strength.
constexpr double NOMINAL_DISTANCE = 100;
/// Keeps the length of a spring above zero.
constexpr double SPRING_GAP = 0.000001;

double distanceTo(const RigidBody& body, Vector2D point) {
    const double distance = point.distance(body.p);
    return distance == 0 ? ZERO_DIVISOR : distance;
}

} // namespace

void linearAttractor(RigidBody& body, Vector2D point, double strength) {
    body.applyForces((point - body.p).normalize() * strength);
}

void inverseSqrAttractor(RigidBody& body, Vector2D point, double strength) {
    const double distance = distanceTo(body, point);
    // A strength of 10 gives 10 / (200 / 100) = 5 at a distance of 200, and 20 at 50.
    body.applyForces((point - body.p).div(distance) * (strength / (distance / NOMINAL_DISTANCE)));
}

void explosion(RigidBody& body, Vector2D centre, double strength, double radius) {
    if (distanceTo(body, centre) <= radius)
        inverseSqrAttractor(body, centre, -strength);
}

void directedSpring(RigidBody& body, double targetAngle, double stiffness, double damping) {
    using std::numbers::pi;
    // At most one turn is added or taken off. At angle 3 and turning forwards, a target of -3
    // gives -6 + 6.28 = 0.28, so the body goes on instead of turning back.
    double error = targetAngle - body.a;
    // A target more than half a turn away is reached the way the body is already going.
    if (body.w > 0 && error < -pi)
        error += 2 * pi;
    else if (body.w <= 0 && error > pi)
        error -= 2 * pi;
    body.t += stiffness * error - damping * body.w;
}

void spring2(RigidBody& body, Vector2D anchor, double stiffness, double restLength, double damping) {
    const Vector2D stretch = body.p - anchor;
    const double length = stretch.magnitude() + SPRING_GAP;
    // Stiffness 2, rest length 10 and length 15 give a pull of 10 towards the anchor.
    Vector2D force = stretch * (-stiffness * (length - restLength) / length);
    // The projection needs a force with a direction, so a spring exactly at its rest length is not
    // damped.
    if (damping > 0 && force.magnitude2() > 0)
        force -= body.v.projectOnto(force) * damping;
    body.applyForces(force);
}

void dampendSpring(RigidBody& a, RigidBody& b, Vector2D anchorA, Vector2D anchorB, double restLength, double stiffness,
                   double damping, double dt) {
    const LeverPair levers{a, b, anchorA.rotateByVector(a.rot), anchorB.rotateByVector(b.rot)};
    const double length = levers.gap().magnitude() + SPRING_GAP;
    const Vector2D direction = levers.gap().div(length);
    // The cap is the damping that cancels the speed along the spring in one step, as more would
    // reverse it: inverse masses of 0.5 each and a `dt` of 0.02 give 50.
    const double drag = levers.velocity().dot(direction) * std::min(damping, 1 / (dt * (a.m_inv + b.m_inv)));
    const Vector2D force = direction * ((length - restLength) * stiffness + drag);
    a.applyForces(force, levers.r1);
    b.applyForces(-force, levers.r2);
}

} // namespace ks::classic::physics::Forces
