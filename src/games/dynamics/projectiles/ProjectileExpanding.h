#pragma once

#include "games/dynamics/projectiles/Projectile.h"

namespace ks::games {

/// Swells from its first collision on, shoving aside what is around it, and then pops.
class ProjectileExpanding : public Projectile {
public:
    static void defineClass();

    void activate() override;
    void update(Millis step) override;

    bool expanding() const { return swelling; }

    // From the prototypes.
    /// How long it swells, in milliseconds.
    int expandRate = 0;
    double maxExpandRadius = 0;
    bool weldOnCollision = false;

    /// Since it began to swell.
    Millis expandTime = 0;

protected:
    RendererKind rendererKind() const override { return RendererKind::PROJECTILE_EXPANDING; }
    void tearDown() override;
    void checkArbiters(const physics::Body& touched) override;

private:
    void swell(Millis step);

    bool swelling = false;
    /// Radius gained in each millisecond.
    double scaleExpandRate = 0;
};

} // namespace ks::games
