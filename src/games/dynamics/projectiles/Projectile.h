#pragma once

#include "games/dynamics/blocks/Block.h"

namespace ks::engine {
class ParticleEffect;
}

namespace ks::games {

/// A block that is thrown. It spins, may leave a trail, and as a sensor passes through what it harms.
class Projectile : public Block {
public:
    static void defineClass();

    void activate() override;
    bool isProjectile() const override { return true; }

    // From the prototypes.
    bool isSensor = false;
    /// Slows a sensor in every sub-step, once for each block that it is in.
    double sensorContactSpeedScale = 1;
    bool killBlocksOnContact = false;
    bool killPeopleOnContact = false;
    bool breakBlocksOnContact = false;
    double collisionDelay = 0;
    engine::BundlePtr trailEffectName;
    Records killBlockSounds;

    /// Set before the launch.
    bool isDoubled = false;

protected:
    void tearDown() override;
    void createBody(physics::Body& target, const std::string& type) override;
    void checkOutOfBounds() override;
    void noteCollision(const Block* other) override;
    void onBlockCollision(Block& other) override;
    bool onSensorCollision(const physics::Arbiter& arbiter) override;
    double squaredImpulse(const physics::Contact& contact) const override;
    double squaredBreakImpulse() const override;

    /// Adds `count` projectiles on a ring around this one. `velocityFor` is given the way outwards.
    void scatter(std::string_view shotClass, std::string_view shotName, int count, double radius,
                 const std::function<Point(Point outwards)>& velocityFor);

private:
    bool kills(const Block& other) const;
    void passThrough(Block& other);
    void burst();
    void stopTrail();

    std::weak_ptr<engine::ParticleEffect> trailEffect;
};

} // namespace ks::games
