#pragma once

#include "classic/physics/math/Vector2D.h"

namespace ks::classic::physics {

class RigidBody;

/// Pushes that last for one physics step. A negative strength pushes away.
namespace Forces {

/// Towards the point, equally strong at any distance.
void linearAttractor(RigidBody& body, Vector2D point, double strength);
/// Towards the point, with `strength` at a distance of 100. Despite its name it falls with the distance, not with
/// its square.
void inverseSqrAttractor(RigidBody& body, Vector2D point, double strength);
/// The same, away from the centre and only within the radius.
void explosion(RigidBody& body, Vector2D centre, double strength, double radius);
/// Turns the body towards an angle, in radians. Does not wake it.
void directedSpring(RigidBody& body, double targetAngle, double stiffness, double damping);
/// A spring from the body's origin to a fixed point.
void spring2(RigidBody& body, Vector2D anchor, double stiffness, double restLength = 0, double damping = 0);
/// A spring between two anchors, each in its body's frame. `dt` bounds the damping to what one step can bear.
void dampendSpring(RigidBody& a, RigidBody& b, Vector2D anchorA, Vector2D anchorB, double restLength, double stiffness,
                   double damping, double dt);

} // namespace Forces
} // namespace ks::classic::physics
