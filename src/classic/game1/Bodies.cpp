/*
 * Copies a physics body's place and angle to its clip, and passes the start of its contacts on to
 * a listener.
 */
#include "classic/game1/Bodies.h"

#include "classic/physics/collision/CollisionEvent.h"
#include "math/MathEx.h"
#include "platform/display/DisplayObject.h"

namespace ks::classic::game1 {

using physics::CollisionEvent;

void updateBody(DisplayObject& clip, const physics::RigidBody& body) {
    clip.setPosition(body.p.toPoint());
    clip.setRotation(math::MathEx::radToDeg(body.a));
}

void onCollisionStart(physics::RigidBody& body, const physics::RigidBody::ContactListener& listener) {
    body.setCollisionType(physics::CollisionMask::COLLISION_START, listener);
    // The handler keeps its own copy of the listener, since the reference may end before the body
    // does.
    body.addEventListener(CollisionEvent::COLLISION_START,
                          unowned([listener](CollisionEvent& event) { listener(event.bodyA, event.bodyB); }));
}

} // namespace ks::classic::game1
