#pragma once

#include "classic/physics/dynamics/RigidBody.h"

namespace ks::inline platform {
class DisplayObject;
}

namespace ks::classic::game1 {

/// Puts a clip where its body is.
void updateBody(DisplayObject& clip, const physics::RigidBody& body);

/// Hears the start of each of the body's contacts, whichever way its edition of the engine reports them.
void onCollisionStart(physics::RigidBody& body, const physics::RigidBody::ContactListener& listener);

} // namespace ks::classic::game1
