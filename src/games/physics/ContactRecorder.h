#pragma once

#include "games/physics/Body.h"
#include "games/physics/Box2DBridge.h"

namespace ks::games::physics {

/// Writes down, for each body, what touches it while Box2D steps. Box2D's own manifolds would not do: they miss
/// the impulses of continuous collision, which are the hardest ones. Owned by the space.
class ContactRecorder : public b2ContactListener {
public:
    void beginStep() { ++step; }
    /// Empties the body's list if nothing has touched it in this step.
    void dropStale(Body& body) const;
    /// Brakes the circles of a body against what they roll on.
    void applyRollingFriction(Body& body) const;

    void BeginContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

private:
    /// Null for a static body.
    Arbiter* arbiterFor(Body& body, Body& other, const b2Contact* contact) const;

    size_t step = 0;
};

} // namespace ks::games::physics
