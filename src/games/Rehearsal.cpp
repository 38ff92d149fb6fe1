/*
 * Plays a level by driving its kernel directly in fixed steps. The constructor builds the world
 * through `Siege::setUp`; `play` then selects, loads, waits, swings and releases, and `run`
 * advances the world and looks for a win after each step. Player and weapon states carry over from
 * one call to the next, so the order of calls decides the result.
 */
#include "games/Rehearsal.h"

#include "common/campaign/Level.h"
#include "games/GameKernel.h"
#include "games/dynamics/Player.h"
#include "games/dynamics/blocks/Block.h"
#include "games/dynamics/weapons/SiegeWeapon.h"

#include <algorithm>

namespace ks::games {

Rehearsal::Rehearsal(const Bundle& code, const std::string& weaponClassname)
    : Rehearsal(&code, weaponClassname, nullptr) {}

Rehearsal::Rehearsal(const common::Level& level) : Rehearsal(level.getCodeAsBundle().get(), "Trebuchet", &level) {}

Rehearsal::Rehearsal(const Bundle* code, const std::string& weaponClassname, const common::Level* level)
    : world(make<GameKernel>()) {
    world->init();
    // Set here because `setUp` is given no level, which keeps the record and its medals out of the
    // rehearsal.
    if (level)
        world->tuning = LevelTuning::ofLevel(level->index);
    const auto made = Siege::setUp(*world, code, nullptr, weaponClassname);
    if (!made) {
        // The destructor does not run when this constructor throws, so the world has to be
        // destroyed by hand.
        world->destroy();
        throw Error("The level could not be set up.");
    }
    siege = *made;
}

Rehearsal::~Rehearsal() {
    world->destroy();
}

unsigned Rehearsal::step() const {
    return world->loop();
}

void Rehearsal::run(unsigned steps) {
    for (unsigned i = 0; i < steps; ++i) {
        world->runFixedStep();
        // No win is looked for while the player is in `FIRING`, which `play` leaves behind it.
        // `isWon` is tested first, so that `onLevelComplete` runs once.
        if (!isWon && player().curState() != Player::FIRING && player().checkForWin()) {
            isWon = true;
            player().onLevelComplete(true);
        }
    }
}

bool Rehearsal::isAtRest() const {
    return std::ranges::all_of(world->entityManager->findAll<Block>(), &Block::isAtRest);
}

// A castle already at rest takes no steps, even with a limit of 0.
bool Rehearsal::settle(unsigned limit) {
    for (unsigned i = 0; i < limit && !isAtRest(); ++i)
        run(1);
    return isAtRest();
}

bool Rehearsal::play(const Throw& shot) {
    if (player().curState() == Player::FIRING)
        player().stopFiringSiegeWeapon();
    player().setSelectedProjectileIndex(shot.ammunition);
    // The index is read back, so a selection that did not take ends the play before anything is
    // loaded.
    if (player().selectedProjectileIndex() != shot.ammunition || !player().canFireProjectile())
        return false;
    player().loadSiegeWeapon(false);
    player().changeState(Player::AIMING);
    // The subtraction is unsigned and must not go below zero. At step 150 a start at 200 runs 50
    // steps; at step 230 it runs none.
    run(shot.startStep - std::min(shot.startStep, step()));
    if (weapon().curState() != SiegeWeapon::LOADED)
        return false;

    player().fireSiegeWeapon(false);
    run(shot.swingSteps);
    weapon().fireProjectiles();
    player().decrementActiveProjectile();
    player().changeState(Player::FIRING);
    return true;
}

} // namespace ks::games
