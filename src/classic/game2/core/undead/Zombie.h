#pragma once

#include "classic/game2/core/bodies/Character.h"
#include "game/SpriteSheetAnim.h"

#include <memory>
#include <optional>

namespace ks::inline platform {
class BitmapData;
}

namespace ks::classic::game2 {

class UndeadGame;

/// A person who walks at the trebuchet at a steady speed, just clear of the ground, and falls to pieces when killed.
class Zombie : public Character {
public:
    enum class Pace { Shamble = 1, Walk, Run };

    Zombie(UndeadGame& game, Pace type);

    bool create(const CastleEntry& entry, physics::Space& space) override;
    void kill() override;
    /// For good: from now on it tumbles like anyone else, and dies where it would have arrived.
    void stopWalking();
    bool isWalking() const { return walking; }

    void onCaughtInField() override { stopWalking(); }
    void onPrePhysicsStep(double dt) override;
    void onPostStep() override;

    const Pace type;
    /// Units a second; negative, since it walks left.
    double vel = 0;

protected:
    void handleGameBlockCollistion(GameBlock& block) override;
    void handleProjectileCollision(Projectile& projectile) override;

private:
    /// Only while `game` is set.
    UndeadGame& undeadGame() const;
    void scatterParts();

    double fixedY = 0;
    bool walking = true;
    std::shared_ptr<BitmapData> bitmap;
    std::optional<ks::game::SpriteSheetAnim> spriteSheetAnim;
};

} // namespace ks::classic::game2
