#pragma once

#include "games/dynamics/weapons/SiegeWeapon.h"
#include "games/physics/Body.h"
#include "games/physics/Constraint.h"

namespace ks::games {

/// A counterweighted arm and a sling that really swing. A shot leaves with the motion that the sling has at the
/// moment of release, so the player's only choice is when.
class Trebuchet : public SiegeWeapon {
public:
    static void defineClass();

    void activate() override;
    void deactivate() override;
    void setTo(double x, double y) override;
    void update(Millis step) override;
    void startLaunch(bool delayed = true) override;
    void fireProjectiles() override;

    // From the prototypes.
    double armLength = 170;
    double armWidth = 10;
    double armAngVelocity = 1.5;
    /// The pivot, from the weapon's position.
    Point armOffset{0, -184};
    double chainLength = 100;

    // After the last step, for the renderer.
    double armRotation = 0;
    double chainRotation = 0;

protected:
    std::optional<RendererKind> rendererKind() const override { return RendererKind::TREBUCHET; }
    void onStartState() override;
    /// The launch point follows the sling instead.
    void updateLaunchPoint() override {}

private:
    void buildRig();
    void cock();
    void letSwing();
    void trackSling();

    physics::Body arm;
    physics::Body chain;
    /// The ball at the end of the chain, which stands for the load.
    physics::Body projectile;
    std::optional<physics::PivotJoint> armToWorld;
    std::optional<physics::PivotJoint> armToChain;
    std::optional<physics::PivotJoint> chainToProjectile;
};

} // namespace ks::games
