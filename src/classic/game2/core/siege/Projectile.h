#pragma once

#include "classic/game2/core/siege/ProjectileKind.h"
#include "classic/physics/dynamics/RigidBody.h"

#include <memory>
#include <optional>
#include <string_view>

namespace ks::inline platform {
class MovieClip;
}

namespace ks::classic::physics {
class PinJoint;
}

namespace ks::classic::game2 {

class GameBlock;
class LevelHost;

/// Anything that the trebuchet throws. It leaves blasts and elements to its level, and its victims work out their own
/// damage. The level lists it and the space keeps it alive; once removed it does nothing.
class Projectile : public physics::RigidBody {
public:
    static constexpr std::string_view FUSE_SOUND = "BombFuseSnd";

    Projectile(LevelHost& game, std::string_view code);

    /// Enters the level's space. With a `life`, it vanishes so many simulated milliseconds after its launch, or as soon
    /// as it comes to rest.
    void create(physics::Vector2D position, std::optional<unsigned> life = std::nullopt);

    /// Each of these acts at most once.
    void performLaunchAction();
    /// Opens a parachute or sets off a remote bomb. False if there was nothing to do.
    bool performClickAction();
    void explode();
    void kill();

    bool isCluster() const { return !kind.splitsInto.empty(); }
    std::string_view getClusterMaterial() const { return isCluster() ? kind.splitsInto : material; }
    /// It has touched something beyond the throw line.
    bool collided() const { return hasCollided; }
    bool hasLitFuse() const;
    const std::shared_ptr<MovieClip>& graphic() const { return picture; }

    void onStartCollision(RigidBody& other) override;
    void onPreStep() override;
    void onPostPhysicsStep(double dt) override;
    void onSleep() override;

    const std::string_view material;
    /// The kind's mass on the sling, which the body's own may differ from.
    const double mass;
    /// The squared speed and the velocity before this frame's steps.
    double prevVel = 0;
    physics::Vector2D prevV;
    bool exploded = false;

protected:
    void tearDown() override;

private:
    void strike(GameBlock& block);
    void openParachute();
    void breakPotion(std::string_view effect, double scale);
    void openPortal(double force);
    void blast(double effectScale, double force);
    void scatterMiniBombs();
    void updateMarker();

    const ProjectileKind& kind;
    /// None once the projectile has left it.
    LevelHost* game;
    std::shared_ptr<MovieClip> picture;
    /// Shows where the projectile is while it flies above the view.
    std::shared_ptr<MovieClip> marker;
    std::shared_ptr<physics::PinJoint> parachuteJoint;

    bool hasLaunched = false, hasClicked = false, hasCollided = false;
    unsigned fuseFrames = 0;
    std::optional<unsigned> life;
    unsigned elapsedTime = 0;
};

} // namespace ks::classic::game2
