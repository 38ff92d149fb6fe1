#pragma once

namespace ks::classic::physics {

class RigidBody;

/// The record that two bodies touch, through however many pairs of shapes.
struct BodyContact {
    RigidBody* bodyA = nullptr;
    RigidBody* bodyB = nullptr;
    /// The arbiters between the two. The contact ends with the last of them.
    int contactCount = 0;
    /// The start has not been delivered yet.
    bool startContact = true;
    BodyContact* next = nullptr;
    BodyContact* prev = nullptr;

    bool endContact() const { return contactCount == 0; }
};

} // namespace ks::classic::physics
