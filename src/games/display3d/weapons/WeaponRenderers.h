#pragma once

#include "games/display3d/weapons/SiegeWeaponRenderer.h"

namespace ks::games {

/// One renderer for each siege engine. Their offsets are those to which data/wandrel/level/engines is drawn.

/// Follows the simulated arm and sling.
class TrebuchetRenderer : public SiegeWeaponRenderer {
public:
    TrebuchetRenderer() : SiegeWeaponRenderer("chain") {}

    void beginUpdate(Millis step) override;
    void update(Millis dt, Millis step) override;

private:
    void placeRig();
    double blended(double before, double now) const;

    double _prevArmRotation = 0;
    double _prevChainRotation = 0;
};

/// Its animation "fire" is the bow, whose frame shows how far it is drawn until the launch plays it.
class BallistaRenderer : public SiegeWeaponRenderer {
public:
    BallistaRenderer() : SiegeWeaponRenderer("frame") {}

    /// The strongest shot has the first frame.
    static int frameForDraw(double velocity, double weakest, double strongest, int frames);

    void activate() override;
    void update(Millis dt, Millis step) override;

private:
    void onWeaponState() override;
    void onProjectileChange() override;
    void turnToAim(Seconds time);

    engine::AnimationPtr _launcherAnim;
};

/// Cranks its barrel to the aim, and flashes when it fires.
class CannonRenderer : public SiegeWeaponRenderer {
public:
    void update(Millis dt, Millis step) override;

private:
    void onWeaponState() override;
    void placeGears(double barrelDegrees);
};

/// Plays its animations "reload" and "fire".
class CatapultRenderer : public SiegeWeaponRenderer {
public:
    CatapultRenderer() : SiegeWeaponRenderer("arm") {}

    void activate() override;

private:
    void onWeaponState() override;
    void onProjectileChange() override;
    void restart(std::string_view animation);
};

} // namespace ks::games
