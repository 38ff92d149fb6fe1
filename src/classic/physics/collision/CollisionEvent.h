#pragma once

#include "platform/core/Event.h"

namespace ks::classic::physics {

class RigidBody;

/// News of a contact in game 1. The bodies are valid while the event is being dispatched.
class CollisionEvent : public Event {
public:
    static constexpr EventType<CollisionEvent> COLLISION_START{"collisionStart"};
    /// Every frame of a contact, its first and last included.
    static constexpr EventType<CollisionEvent> COLLISION{"collision"};
    static constexpr EventType<CollisionEvent> COLLISION_END{"collisionEnd"};

    CollisionEvent(EventType<CollisionEvent> type, RigidBody& bodyA, RigidBody& bodyB)
        : Event(type), bodyA(bodyA), bodyB(bodyB) {}

    std::unique_ptr<Event> clone() const override { return cloneOf(*this); }

    /// The body that reports the contact.
    RigidBody& bodyA;
    RigidBody& bodyB;
};

} // namespace ks::classic::physics
