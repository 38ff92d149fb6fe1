#pragma once

#include "engine/dynamics/Entity.h"
#include "platform/core/Geometry.h"

namespace ks::engine {

/// A short-lived entity that shows something, such as an explosion. It follows its owner, or without one drifts, and
/// kills itself when its life has run out. It is never saved or indexed.
class Effect : public Entity {
public:
    static void defineClass();

    Effect();

    /// The owner must be set before this.
    void activate() override;
    void update(Millis step) override;

    /// Negative means endless.
    Seconds life = -1;
    Millis elapsed = 0;
    /// In world units a second.
    Point velocity;

protected:
    void createRenderers() override;

    /// Forgets the owner.
    virtual void handleOwnerDeath() { owner = nullptr; }
    /// Called at every step once the life has run out.
    virtual void handleTimeElapsed() { kill(); }

private:
    void followOwner();
};

} // namespace ks::engine
