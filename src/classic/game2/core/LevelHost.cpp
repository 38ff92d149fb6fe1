/*
 * Holds the blocks, projectiles, clips and force fields of a level and carries out the changes to
 * them. Blocks and projectiles are built in the physics space by one call, then listed and drawn
 * by a second; removal takes them off the list before anything else. Blasts and elements gather
 * the blocks in a circle and let each one react in its own way. Looping sounds are shared, so they
 * end only when the last block or projectile that needs them goes, or at tear-down.
 */
#include "classic/game2/core/LevelHost.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/core/bodies/GameBlock.h"
#include "classic/game2/core/siege/Projectile.h"
#include "classic/game2/core/siege/Trebuchet.h"
#include "classic/game2/polytween/DisplayObjectParticle.h"
#include "classic/game2/polytween/DisplayObjectRenderer.h"
#include "classic/game2/polytween/ParticleSystem.h"
#include "classic/game2/utils/CameraSprite.h"
#include "classic/physics/dynamics/Forces.h"
#include "classic/physics/math/Ray.h"
#include "classic/physics/space/Space.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"

#include <algorithm>
#include <utility>

namespace ks::classic::game2 {
namespace {

using physics::Vector2D;

constexpr std::string_view FIRE_SOUND = "FireSnd", ACID_SOUND = "AcidMeltingSnd";
/// The strength of a blast on a body that only reaches into its circle.
constexpr double GRAZING_FALLOFF = 0.05;

/// Takes the item out of the list and hands it over; none if it was not listed.
template <class T>
std::shared_ptr<T> take(std::vector<std::shared_ptr<T>>& list, const T& item) {
    // The match is by address, so an equal but separate item is not taken.
    const auto listed = std::ranges::find(list, &item, &std::shared_ptr<T>::get);
    if (listed == list.end())
        return nullptr;
    auto taken = std::move(*listed);
    list.erase(listed);
    return taken;
}

} // namespace

LevelHost::LevelHost(std::shared_ptr<GameContext> context, BlastScale blastScale)
    : moduleContext(std::move(context)), blastScale(blastScale) {}

LevelHost::~LevelHost() = default;

void LevelHost::tearDown() {
    if (trebuchet)
        trebuchet->destroy();
    // Each list is emptied before its members are destroyed, so a removal called from within a
    // destroy finds nothing listed and cannot disturb the loop.
    for (const auto& effect : std::exchange(effects, {}))
        effect->destroy();
    for (const auto& block : std::exchange(blocks, {}))
        block->destroy();
    for (const auto& projectile : std::exchange(projectiles, {}))
        projectile->destroy();
    forceEffects.clear();
    context().particleEngine.removeAllParticleSystems();
    // These loops otherwise end with the removal of the last item that needs them, a path that
    // tear-down does not take, so they are stopped by name.
    for (const std::string_view loop : {FIRE_SOUND, ACID_SOUND, Projectile::FUSE_SOUND})
        context().sound().stop(loop);
    removeChildren();
    // The lists are empty by now, so a late removal returns before it would use the space.
    space.reset();
    Sprite::tearDown();
}

std::shared_ptr<GameBlock> LevelHost::createGameBlock(const CastleEntry& entry, std::string_view charMaterial) {
    auto block = make<GameBlock>(context(), this);
    // Must be set before create, since a body part cannot be built without it.
    block->charMaterial = charMaterial;
    return block->create(entry, *space) ? block : nullptr;
}

void LevelHost::addGameBlock(const std::shared_ptr<GameBlock>& block) {
    blocks.push_back(block);
    world->addChild(block->graphic);
}

void LevelHost::removeGameBlock(GameBlock& block) {
    // Leaving the list comes first: a second removal of the same block stops here, so a person is
    // counted once, and the sound checks below do not see the block that is going.
    if (!take(blocks, block))
        return;
    block.destroy();
    space->removeRigidBody(block);
    if (block.isPerson())
        ++peopleKilled;
    // Only a block with an effect can have been the last to need a loop. With two blocks on fire,
    // removing the first leaves the sound running and removing the second stops it.
    if (block.hasEffect()) {
        if (std::ranges::none_of(blocks, &GameBlock::isMelting))
            context().sound().stop(ACID_SOUND);
        if (std::ranges::none_of(blocks, &GameBlock::isOnFire))
            context().sound().stop(FIRE_SOUND);
    }
    onBlockRemoved(block);
}

// The projectile is not listed yet, so removeProjectile ignores it until addProjectile has run.
std::shared_ptr<Projectile> LevelHost::createProjectile(std::string_view code, Vector2D position) {
    auto projectile = make<Projectile>(*this, code);
    projectile->create(position);
    return projectile;
}

void LevelHost::addProjectile(const std::shared_ptr<Projectile>& projectile) {
    world->addChild(projectile->graphic());
    projectiles.push_back(projectile);
}

void LevelHost::removeProjectile(Projectile& projectile) {
    if (!take(projectiles, projectile))
        return;
    projectile.destroy();
    space->removeRigidBody(projectile);
    if (projectile.hasLitFuse() && std::ranges::none_of(projectiles, &Projectile::hasLitFuse))
        context().sound().stop(Projectile::FUSE_SOUND);
}

bool LevelHost::hasProjectile(std::string_view code) const {
    return std::ranges::find(projectiles, code, &Projectile::material) != projectiles.end();
}

bool LevelHost::clickProjectiles() {
    bool acted = false;
    // Runs over a copy, which also shares ownership, so an action may add or remove projectiles
    // without upsetting the loop.
    for (const auto& projectile : std::vector(projectiles))
        acted |= projectile->performClickAction();
    return acted;
}

void LevelHost::addEffect(std::string_view symbol, Vector2D position, double scale, CameraSprite* layer) {
    if (!context().makesPictures)
        return;
    const auto effect = (layer ? *layer : *frontLayer).addChild(context().library().createClip(symbol));
    effect->setPosition(position.toPoint());
    effect->setScale(scale);
    // Listed so that updateEffects can destroy the clip when it reaches its last frame.
    effects.push_back(effect);
}

std::shared_ptr<polytween::ParticleSystem> LevelHost::createParticles(std::initializer_list<std::string_view> symbols,
                                                                      const polytween::ParticleInit& look,
                                                                      std::shared_ptr<polytween::Emitter> emitter) {
    // Works on a copy, so the caller's look stays unchanged and can be used again.
    const auto init = std::make_shared<polytween::ParticleInit>(look);
    init->rendererClass = polytween::rendererOf<polytween::DisplayObjectParticle>;
    for (const std::string_view symbol : symbols)
        init->displayObjectClasses.push_back(
            [&library = context().library(), name = std::string(symbol)] { return library.createClip(name); });
    return context().particleEngine.createParticleSystem(init, std::move(emitter), particleRenderer);
}

std::shared_ptr<polytween::ParticleSystem> LevelHost::startParticles(std::initializer_list<std::string_view> symbols,
                                                                     const polytween::ParticleInit& look,
                                                                     std::shared_ptr<polytween::Emitter> emitter,
                                                                     double gravity) {
    if (!context().makesPictures)
        return nullptr;
    auto system = createParticles(symbols, look, std::move(emitter));
    system->setGlobalForce(0, gravity);
    system->start();
    return system;
}

void LevelHost::updateEffects() {
    for (const auto& effect : effects)
        if (effect->currentFrame() == effect->totalFrames())
            effect->destroy();
    // The sweep asks only whether a clip is destroyed, so one that was ended elsewhere is dropped
    // too.
    std::erase_if(effects, [](const auto& effect) { return effect->isDestroyed(); });

    for (ForceEffect& field : forceEffects) {
        field.update(*space);
        // A finished field is removed by the sweep below in the same call, so its finish runs
        // once.
        if (field.isDone())
            field.finish(*space);
    }
    std::erase_if(forceEffects, std::mem_fn(&ForceEffect::isDone));

    context().particleEngine.update();
}

std::vector<GameBlock*> LevelHost::blocksWithin(Vector2D centre, double radius) const {
    // The result is a snapshot in list order: a block added while the caller works through it is
    // not reached.
    std::vector<GameBlock*> found;
    for (const auto& block : blocks)
        if (space->isBodyWithinCircle(*block, centre, radius))
            found.push_back(block.get());
    return found;
}

void LevelHost::explode(Vector2D centre, double radius, double force, bool fromProjectile) {
    // Strength falls with the squared distance to the block's centre. At radius 100, a centre 50
    // away has a share of 0.25 and a falloff of 0.75. The radius is the one asked for, not the
    // scaled reach: with a reach of 1.2, a centre 110 away is found but gets the grazing value.
    const auto falloffOf = [&](const GameBlock& block) {
        const double share = (block.p - centre).magnitude2() / (radius * radius);
        return share <= 1 ? 1 - share : GRAZING_FALLOFF;
    };
    const auto push = [&](GameBlock& block) {
        // The force is negated because the function attracts, and a blast has to push away.
        physics::Forces::inverseSqrAttractor(block, centre, -force * falloffOf(block) * blastScale.push);
    };
    const double reach = radius * blastScale.reach;
    for (GameBlock* block : blocksWithin(centre, reach)) {
        block->blowup(falloffOf(*block), fromProjectile);
        if (!context().rules.bodies.blastStrikesAllFirst)
            push(*block);
    }
    // Under this rule every block found is struck before any is pushed. The circle is then
    // searched again, so the push goes to whatever is in it after the blows, including pieces that
    // they added.
    if (context().rules.bodies.blastStrikesAllFirst)
        for (GameBlock* block : blocksWithin(centre, reach))
            push(*block);
}

void LevelHost::burn(Vector2D centre, double radius) {
    const auto reached = blocksWithin(centre, radius);
    std::ranges::for_each(reached, &GameBlock::burn);
    // The loop is wanted only if something was reached, while the burst below sounds even on a
    // miss.
    if (!reached.empty())
        context().keepLooping(FIRE_SOUND);
    context().sound().play("FireExplodeSnd", 0.7);
}

void LevelHost::freeze(Vector2D centre, double radius) {
    // The call is virtual, so people react with their own version; the same holds for the other
    // elements.
    std::ranges::for_each(blocksWithin(centre, radius), &GameBlock::freeze);
    context().sound().play("FreezingSnd");
}

void LevelHost::electrocute(Vector2D centre, double radius) {
    std::ranges::for_each(blocksWithin(centre, radius), &GameBlock::electrocute);
    context().sound().play("ElectrocuteSnd", 0.6);
}

void LevelHost::acidMelt(Vector2D centre, double radius) {
    const auto reached = blocksWithin(centre, radius);
    std::ranges::for_each(reached, &GameBlock::acidMelt);
    if (!reached.empty())
        context().keepLooping(ACID_SOUND);
    context().sound().play("AcidSnd");
}

physics::RigidBody* LevelHost::castRay(Vector2D origin, double degrees, double range,
                                       const physics::RigidBody* ignored) const {
    // The turned vector gives the direction, with 0 degrees along positive x; the range is passed
    // separately.
    physics::Ray ray(origin, origin + Vector2D{5, 0}.rotate(degrees), ignored, range);
    auto hits = space->castRayBodies(ray);
    std::erase(hits, ignored);
    // Squared distances sort the same as true ones and save the root. They run to the centre, not
    // to the point of the hit, so a small body can win over a large one that the ray enters
    // earlier.
    const auto distance = [&](const physics::RigidBody* body) { return (body->p - origin).magnitude2(); };
    return hits.empty() ? nullptr : std::ranges::min(hits, {}, distance);
}

} // namespace ks::classic::game2
