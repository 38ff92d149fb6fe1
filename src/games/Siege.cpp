/*
 * Turns a saved castle into a playable world and, after a win, writes the result to the campaign
 * record. Setting up goes in a fixed order: restore the entities, find the environment and the
 * player, raise the weapon, link the joints, then measure the castle and place the weapon by it.
 * The mass counted at the end is kept as the starting mass, and later counts replace only the
 * current one.
 */
#include "games/Siege.h"

#include "common/Global.h"
#include "common/campaign/Achievements.h"
#include "common/campaign/Level.h"
#include "debug/Debug.h"
#include "engine/dynamics/MetaData.h"
#include "games/GameKernel.h"
#include "games/dynamics/Environment.h"
#include "games/dynamics/Joint.h"
#include "games/dynamics/Player.h"
#include "games/dynamics/blocks/Block.h"
#include "games/dynamics/objectives/TallyObjectives.h"
#include "games/dynamics/weapons/SiegeWeapon.h"

namespace ks::games {

using common::Level;
using debug::Debug;

namespace {

/// From the weapon to the castle's left edge.
constexpr double SIEGE_DISTANCE = 1000;
// Short enough that nothing visibly moves: at a speed of 1000 a body travels 0.00001.
constexpr Seconds INSTANT = 1e-8;

std::nullopt_t fail(const std::string& message) {
    Debug::error(message);
    return std::nullopt;
}

// The class name is looked up first, so an unknown one gives null without reaching `prepare`. Only
// a weapon that was made joins the entities.
std::shared_ptr<SiegeWeapon> raiseWeapon(GameKernel& kernel, const std::string& classname) {
    if (!engine::MetaData::getClassFromClassname(classname))
        return nullptr;
    auto weapon = kernel.prepare<SiegeWeapon>(classname);
    if (weapon)
        kernel.entityManager->add(weapon);
    return weapon;
}

/// A code may come from a shared castle, so an entity that cannot be made is an error like any other.
std::vector<engine::EntityPtr> restoreEntities(GameKernel& kernel, const Bundle& code) {
    try {
        return kernel.entityManager->restoreFromSaves(code, false);
    } catch (const Error& error) {
        Debug::error(error);
        return {};
    }
}

// Objectives and record are matched by position, so the order of the player's objectives must stay
// the same between plays.
void recordObjectives(const Player& player, Level& level) {
    for (int i = 0; i < std::ssize(player.activeObjectives); ++i) {
        const Objective& objective = *player.activeObjectives[i];
        const auto* limit = dynamic_cast<const UnderXShotsObjective*>(&objective);
        // The record's shots are submitted along with the limit, so `saveLevel` must have updated
        // them before this runs.
        if (limit && limit->completed())
            common::Global::achievements().submit(common::Achievements::GET_1_SHOT_ON_X_LEVELS,
                                                  {level.name, level.shots(), static_cast<int>(limit->maxShots)});
        // A medal once earned is never taken back by a later win that misses it.
        if (!level.getObjectiveComplete(i))
            level.setObjectiveComplete(i, objective.completed());
    }
}

} // namespace

// A failure after the entities have been added does not take them out again. The caller has to
// destroy the kernel, as `Rehearsal` does.
std::optional<Siege> Siege::setUp(GameKernel& kernel, const Bundle* code, std::shared_ptr<Level> level,
                                  const std::string& weaponClassname) {
    if (level)
        kernel.tuning = LevelTuning::ofLevel(level->index);
    engine::EntityManager& entities = *kernel.entityManager;
    const auto restored = code ? restoreEntities(kernel, *code) : std::vector<engine::EntityPtr>();
    // A null code, an empty one and one that threw while being restored all end here.
    if (restored.empty())
        return fail("Failed to restore castle. No entities exist.");
    entities.addList(restored);
    kernel.stepPhysics(INSTANT);

    Siege siege{.environment = entities.find<Environment>(), .player = entities.find<Player>()};
    if (!siege.environment)
        return fail("Failed to initialize level. No Environment specified.");
    if (!siege.player)
        return fail("Failed to initialize level. No Player specified.");
    siege.player->curLevel = level;
    // Without a level the loop ends at once and the objectives keep their own state. With one,
    // medals from earlier plays count as completed from the start.
    for (int i = 0; level && i < std::ssize(siege.player->activeObjectives); ++i)
        siege.player->activeObjectives[i]->setCompleted(level->getObjectiveComplete(i));

    siege.siegeWeapon = raiseWeapon(kernel, weaponClassname);
    if (!siege.siegeWeapon)
        return fail("Failed to create siege weapon '" + weaponClassname + "'. No siege weapon by that name exists.");
    // The player gets a plain pointer; the shared one stays in the `Siege`.
    siege.player->setSiegeWeapon(siege.siegeWeapon.get());

    // A joint that finds nothing to link is removed before the castle is measured and play begins.
    for (const auto& joint : entities.findAll<Joint>())
        if (!joint->linkEntities())
            joint->kill();
    kernel.calcDizeroBounds();
    kernel.calcDeleteBounds();
    // The weapon can be placed only once the bounds are known. With the castle's left edge at 1500
    // it stands at 500, on the ground.
    siege.siegeWeapon->setTo(kernel.dizeroBounds.x - SIEGE_DISTANCE, siege.environment->groundLevel());
    siege.calcDizeroMass();
    // Copied after the count above, since it would otherwise hold whatever the player had before.
    siege.player->startingDizeroMass = siege.player->dizeroMass;
    return siege;
}

// Counts afresh each time instead of subtracting what broke. Shards are left out, so a block that
// shatters drops out of the sum with its pieces.
void Siege::calcDizeroMass() const {
    double mass = 0;
    for (const auto& block : player->kernel->entityManager->findAll<Block>())
        if (block->material().isBreakable && !block->isShard())
            mass += block->body.mass();
    player->dizeroMass = mass;
}

void Siege::saveLevel() const {
    Level* level = player->curLevel.get();
    if (!level)
        return;
    level->setCompleted(true);
    // A win with backup improves only the backup percentage; shots, score and objectives stay as
    // they were. The mass is counted again before the percentage is read.
    if (player->usedBackup) {
        calcDizeroMass();
        level->setUsedBackup(true);
        level->setBackupPercent(std::max(level->backupPercent(), player->backupPercent()));
        return;
    }
    // Zero stands for no win recorded yet, and otherwise fewer is better: with 5 on record, 3
    // replaces it and 7 does not.
    if (level->shots() == 0 || player->projectilesLaunched < level->shots())
        level->setShots(player->projectilesLaunched);
    level->setScore(std::max(level->score(), player->score()));
    recordObjectives(*player, *level);
}

} // namespace ks::games
