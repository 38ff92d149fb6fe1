#pragma once

#include "classic/game2/utils/ForceEffect.h"
#include "classic/physics/math/Vector2D.h"
#include "platform/core/RandomSource.h"
#include "platform/display/Sprite.h"

#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ks::inline platform {
class MovieClip;
}

namespace ks::classic::physics {
class RigidBody;
class Space;
} // namespace ks::classic::physics

namespace ks::classic::game2 {

namespace polytween {
class DisplayObjectRenderer;
class Emitter;
class ParticleSystem;
struct ParticleInit;
} // namespace polytween

class CameraSprite;
class GameBlock;
class GameContext;
class Projectile;
class Trebuchet;
struct CastleEntry;

enum class Element { Fire, Ice, Electricity };

/// The world of a level as its bodies see it: what is in it, and the ways of changing that. `Level` adds the flow.
///
/// It destroys every body that it lists, at removal or at its own tear-down, and only then do they forget it.
/// Removing what is not listed does nothing.
class LevelHost : public Sprite {
public:
    static constexpr std::string_view PORTAL_EFFECT = "PortalFrontAnim";

    GameContext& context() const { return *moduleContext; }

    /// A new piece in the space, to be added; none if it cannot be built. A body part needs its `charMaterial`.
    std::shared_ptr<GameBlock> createGameBlock(const CastleEntry& entry, std::string_view charMaterial = {});
    void addGameBlock(const std::shared_ptr<GameBlock>& block);
    void removeGameBlock(GameBlock& block);

    /// A new projectile in the space, to be added.
    virtual std::shared_ptr<Projectile> createProjectile(std::string_view code, physics::Vector2D position);
    virtual void addProjectile(const std::shared_ptr<Projectile>& projectile);
    void removeProjectile(Projectile& projectile);

    /// Plays a clip once, on the front layer unless another is given.
    virtual void addEffect(std::string_view symbol, physics::Vector2D position, double scale = 1,
                           CameraSprite* layer = nullptr);
    void addForceEffect(const ForceEffect::Settings& settings) { forceEffects.emplace_back(settings); }
    /// Starts particles that each show one of the symbols and fall by `gravity`. None where no pictures are made.
    std::shared_ptr<polytween::ParticleSystem> startParticles(std::initializer_list<std::string_view> symbols,
                                                              const polytween::ParticleInit& look,
                                                              std::shared_ptr<polytween::Emitter> emitter,
                                                              double gravity);

    /// Each of these reaches the bodies that touch the circle.
    void explode(physics::Vector2D centre, double radius, double force, bool fromProjectile = false);
    void burn(physics::Vector2D centre, double radius);
    void freeze(physics::Vector2D centre, double radius);
    void electrocute(physics::Vector2D centre, double radius);
    void acidMelt(physics::Vector2D centre, double radius);

    /// Of the moving bodies that the ray hits, the one whose centre is nearest.
    physics::RigidBody* castRay(physics::Vector2D origin, double degrees,
                                double range = std::numeric_limits<double>::max(),
                                const physics::RigidBody* ignored = nullptr) const;

    virtual void personAfflicted(Element) {}

    std::shared_ptr<physics::Space> space;
    std::shared_ptr<CameraSprite> backLayer, world, frontLayer;
    std::shared_ptr<polytween::DisplayObjectRenderer> particleRenderer;
    std::shared_ptr<Trebuchet> trebuchet;

    /// Pieces and people, in the order in which they were added.
    std::vector<std::shared_ptr<GameBlock>> blocks;
    /// The one on the sling too.
    std::vector<std::shared_ptr<Projectile>> projectiles;
    std::vector<std::shared_ptr<MovieClip>> effects;
    std::vector<ForceEffect> forceEffects;
    int peopleKilled = 0;

    /// For what is random and moves a body. It starts alike in every level, so the same throws always do the same.
    RandomSource luck{1};

protected:
    /// How a level's blasts differ from what is asked for.
    struct BlastScale {
        double reach = 1, push = 1;
    };

    LevelHost(std::shared_ptr<GameContext> context, BlastScale blastScale);
    ~LevelHost() override;

    void tearDown() override;

    /// The block has left, and if it was a person it has been counted.
    virtual void onBlockRemoved(const GameBlock& block) = 0;

    /// A system of particles that show the symbols on the front layer; not yet started.
    std::shared_ptr<polytween::ParticleSystem> createParticles(std::initializer_list<std::string_view> symbols,
                                                               const polytween::ParticleInit& look,
                                                               std::shared_ptr<polytween::Emitter> emitter);
    /// Once a frame: ends the clips that have played, and runs the force fields and the particles.
    void updateEffects();
    bool hasProjectile(std::string_view code) const;
    /// Asks every projectile for its click action. True if any acted.
    bool clickProjectiles();

private:
    std::vector<GameBlock*> blocksWithin(physics::Vector2D centre, double radius) const;

    std::shared_ptr<GameContext> moduleContext;
    BlastScale blastScale;
};

} // namespace ks::classic::game2
