#pragma once

#include "games/dynamics/blocks/Block.h"
#include "games/physics/Constraint.h"
#include "math/MathEx.h"

namespace ks::games {

/// A wall cannon: a block with a barrel welded to it. Whatever would harm another block fires its one shot.
class BlockCannon : public Block {
public:
    static void defineClass();

    void activate() override;
    void deactivate() override;
    void setTo(double x, double y) override;
    void setRotation(double angle) override;
    engine::AABB getBounds() const override;
    void save(Bundle& bundle) const override;
    void restore(const Bundle& bundle) override;

    void breakApart(std::optional<Point> = {}, double = INFINITE, When = When::QUEUED) override { fire(); }
    void explode(When = When::QUEUED) override { fire(); }
    void setOnFire() override { fire(); }
    void electrify(Recharge = Recharge::RESPECT) override { fire(); }

    void fire();
    bool isLoaded() const { return loaded; }

    /// The barrel's angle against the cannon. The shot leaves the opposite way.
    double launchAngle() const { return barrelAngle; }
    void setLaunchAngle(double angle);

    // From the prototypes.
    std::string launchClassname;
    std::string launchTargetname;
    std::string barrelType;
    Point barrelOffset;
    double barrelLength = 0;
    Records fireEffectNames;

    double launchVelocity = 500;

protected:
    RendererKind rendererKind() const override { return RendererKind::BLOCK_CANNON; }
    void onDeath() override;

private:
    Point pivot() const { return Point{x, y} + barrelOffset.rotated(rotation); }
    void placeBarrel();

    double barrelAngle = math::MathEx::degToRad(165);
    /// In the space while the cannon is active and has a barrel type.
    physics::Body barrel;
    std::optional<physics::WeldJoint> weld;
    bool loaded = false;
};

} // namespace ks::games
