#pragma once

#include "classic/game1/trebuchet/Projectiles.h"

namespace ks::inline platform {
class Shape;
}

namespace ks::classic::physics {
class PinJoint;
}

namespace ks::classic::game1 {

/// The siege engine of one battle: an arm on a pivot, a counterweight and a sling. Nothing aims it but the moment of
/// the release. The battle owns it and shows it at the world's origin.
class Trebuchet : public Sprite {
public:
    /// Each leads to the next, and the last to the first.
    enum class State { LOADED, LAUNCHING, RELEASED };

    /// It starts loaded with a small stone.
    Trebuchet(ContextPtr context, std::shared_ptr<physics::Space> space, physics::Vector2D pivot);

    State getState() const { return state; }
    /// Changes the counterweight at once, and the stone at once or at the next reload.
    void setStoneType(StoneType type);

    /// Each of these does nothing unless it is the next step.
    void launch();
    void release(const Projectiles::Targets& targets);
    void reload();

    /// Moves the clips to their bodies.
    void update(uint32_t time, Seconds dt);
    Projectiles& projectiles() const { return *stones; }

protected:
    void setUp() override;
    void tearDown() override;

private:
    std::shared_ptr<physics::RigidBody> addPart(double width, double height, physics::Vector2D offset) const;
    void loadStone();
    void dropSling();
    std::vector<physics::RigidBody*> splitCluster();
    void drawSling();

    ContextPtr context;
    std::shared_ptr<physics::Space> space;
    physics::Vector2D pos;
    State state = State::RELEASED;
    StoneType loadedStoneType = STONE_SMALL;
    /// The last collision group given to a projectile.
    uint32_t groupCounter;

    std::shared_ptr<physics::RigidBody> arm;
    std::shared_ptr<physics::RigidBody> counter;
    physics::RigidBody* loadedStone = nullptr;
    std::shared_ptr<physics::PinJoint> stoneJoint;

    std::shared_ptr<Projectiles> stones;
    std::shared_ptr<MovieClip> armMC;
    std::shared_ptr<MovieClip> counterMC;
    std::shared_ptr<Shape> rope;
};

} // namespace ks::classic::game1
