#pragma once

#include "classic/game2/core/bodies/GameBlock.h"

namespace ks::inline platform {
class DisplayObject;
class MovieClip;
} // namespace ks::inline platform

namespace ks::classic::game2 {

/// One of a castle's people. Any fall or knock hurts, much more so when not upright, and death leaves a headstone.
class Character : public GameBlock {
public:
    explicit Character(GameContext& context, LevelHost* game = nullptr) : GameBlock(context, game) {}

    bool create(const CastleEntry& entry, physics::Space& space) override;
    void kill() override;

    void burn() override;
    void freeze() override;
    void electrocute() override;
    void acidMelt() override;

    void onStartCollision(RigidBody& other) override;
    void onPostStep() override;

protected:
    /// The damage of a contact of full force, and the least force that one counts for.
    static constexpr double FALL_DAMAGE = 200, SOFTEST_CONTACT = 0.1;

    void tearDown() override;
    /// Gives the body a person's outline and puts it into the space. The picture, if any, sets the size.
    void embody(const CastleEntry& entry, physics::Space& space, double density, const DisplayObject* picture);

    void handleGroundCollision();
    virtual void handleGameBlockCollistion(GameBlock& block);
    void handleProjectileCollision(Projectile& projectile) override;

private:
    void takeFall(double ratio);
    void leaveHeadstone();
    FumeSource ownFumes() const;
    void flail(std::string_view overlay);

    /// None where nothing is drawn, and for a zombie.
    std::shared_ptr<MovieClip> anim;
    Fumes smoke, acid;
};

} // namespace ks::classic::game2
