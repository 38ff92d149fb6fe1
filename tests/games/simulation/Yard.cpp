/*
 * Builds the level that the tests play in and puts blocks and projectiles into it. open() replaces
 * the whole level, so references to its kernel, player or weapon must not be used after the next
 * call. Blocks are made from prototypes by name, placed and added, and the lookups then return the
 * ones still alive.
 */
#include "games/simulation/Yard.h"

#include "games/dynamics/weapons/SiegeWeapon.h"

namespace ks::games {

using engine::EntityBundle;

void Yard::open(const Bundle& playerRecord, const std::string& weapon) {
    const auto record = std::make_shared<EntityBundle>("Player");
    record->merge(playerRecord);
    Bundle code;
    code.putBundleArray("entities", {std::make_shared<EntityBundle>("Environment", "grassland"), record});
    level.emplace(code, weapon);
    level->weapon().setTo(-1000, GROUND);
    kernel().deleteBounds.emplace(-2500, -5000, 5000, 5000);
}

// Prototypes of several classes may share a name, so the first that yields a Block is taken. The
// block is not yet part of the level.
std::shared_ptr<Block> Yard::prepare(std::string_view name) {
    for (const auto& prototype : kernel().prototypeManager->findByTargetname(name))
        if (const auto block = kernel().prepare<Block>(prototype->classname, name))
            return block;
    throw ArgumentError("no block named " + std::string(name));
}

// The block joins the level high above the yard and is then set down by its own bounds. A 20x120
// beam at height 300 has its bottom 60 below its centre, so y becomes -125 - 300 - 60 = -485.
std::shared_ptr<Block> Yard::putBlock(std::string_view name, double x, double height) {
    const auto block = prepare(name);
    block->setTo(x, GROUND - 2000);
    kernel().entityManager->add(block);
    block->setTo(x, GROUND - height - block->localBounds().bottom());
    return block;
}

std::shared_ptr<Block> Yard::shoot(std::string_view name, double x, double height, Point velocity) {
    const auto projectile = prepare(name);
    projectile->setTo(x, GROUND - height);
    projectile->body.setVelocity(velocity);
    // The owner is set before the add because a grapeshot of the player's is already five pieces
    // when this returns.
    projectile->setOwner(&player());
    kernel().entityManager->add(projectile);
    return projectile;
}

void Yard::define(std::string_view classname, std::string_view name, const Bundle& keys) {
    const auto prototype = std::make_shared<EntityBundle>(classname, name);
    // This assigns the Bundle part alone, so members that EntityBundle adds to it keep their
    // values.
    prototype->Bundle::operator=(keys);
    kernel().prototypeManager->add(prototype);
}

std::vector<std::shared_ptr<Block>> Yard::blocks(std::string_view name) {
    auto found = kernel().entityManager->findAll<Block>(name);
    std::erase_if(found, [](const auto& block) { return block->isDead(); });
    return found;
}

std::vector<std::shared_ptr<Block>> Yard::pieces() {
    auto found = blocks();
    std::erase_if(found, [](const auto& block) { return block->generation == 0; });
    return found;
}

} // namespace ks::games
