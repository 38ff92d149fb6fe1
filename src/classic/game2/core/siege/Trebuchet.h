#pragma once

#include "classic/game2/core/siege/TrebuchetArt.h"
#include "platform/core/Geometry.h"
#include "platform/core/Object.h"

#include <memory>
#include <string_view>

namespace ks::classic::physics {
class PinJoint;
class RigidBody;
} // namespace ks::classic::physics

namespace ks::classic::game2 {

class LevelHost;
class Projectile;

/// The siege engine: an arm on a pivot, a hinged ballast and a sling. Nothing is aimed; where a projectile flies
/// depends only on the moment of its release. The level owns it, and destroys it before it goes itself.
class Trebuchet : public Object {
public:
    enum class State { Loaded, Launching, Released };

    /// It stands on `base`, loaded with a log.
    Trebuchet(LevelHost& game, Point base, bool upgraded);

    /// While loaded this only swaps the projectile; otherwise it also winds the arm back.
    void reload(std::string_view code);
    void launch();
    void release();
    /// Moves the pictures to the bodies, once a frame.
    void update();
    /// Stops a swing where it is.
    void sleepBodies();

    State curState() const { return state; }
    double x() const { return base.x; }
    double y() const { return base.y; }
    Projectile* loadedProjectile() const { return loaded.get(); }
    bool isBodyOf(const physics::RigidBody& body) const { return &body == arm.get() || &body == ballast.get(); }
    /// Nearer to the trebuchet than this line nothing goes off, and no piece of a castle lasts.
    bool isPastThrowLine(double x) const;

protected:
    void setUp() override;
    void tearDown() override;

private:
    Point pivot() const;
    std::shared_ptr<physics::RigidBody> addLimb(double width, double height, Point offset, double degrees);
    void load(std::string_view code);
    void unload();
    void cutSling();
    void resetRig();
    void holdStill(physics::RigidBody& body);
    void renderRope();
    void splitCluster();
    void reportReleaseAngle() const;

    LevelHost& game;
    Point base;
    TrebuchetArt art;
    State state = State::Loaded;
    std::shared_ptr<physics::RigidBody> arm, ballast;
    std::shared_ptr<physics::PinJoint> sling;
    std::shared_ptr<Projectile> loaded;
};

} // namespace ks::classic::game2
