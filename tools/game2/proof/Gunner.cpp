/*
 * Plays throws in a running level by counting frames. A turn waits out the opening, reloads if
 * needed, chooses and loads the projectile, swings, releases, perhaps triggers, and then waits for
 * the castle to rest. All waits go through `run`, which stops once the level has ended, so a win
 * cuts the rest of the timetable short.
 */
#include "proof/Gunner.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/core/Game.h"
#include "classic/game2/core/bodies/GameBlock.h"
#include "classic/game2/core/siege/Projectile.h"
#include "classic/game2/core/siege/Trebuchet.h"
#include "classic/game2/enums/ProjectileMaterial.h"
#include "platform/core/Error.h"
#include "platform/core/Runtime.h"

#include <algorithm>

namespace ks::classic::game2::proof {
namespace {

using PM = ProjectileMaterial;

/// Late enough to have closed the popup of a new projectile.
constexpr unsigned FIRST_TURN_FRAME = 200;
constexpr unsigned RELOAD_FRAMES = 24, CHOICE_FRAMES = 36;
constexpr int SHORTEST_TURN_FRAMES = 120, LONGEST_TURN_FRAMES = 900, REST_FRAMES = 20;
/// Units a second.
constexpr double RESTING_SPEED = 6;

bool isMoving(const physics::RigidBody& body) {
    // Compares squares to spare the root: a speed of 6 is a squared speed of 36.
    return !body.isSleeping && body.v.magnitude2() > RESTING_SPEED * RESTING_SPEED;
}

} // namespace

void Gunner::awaitFirstTurn() {
    runTo(FIRST_TURN_FRAME);
}

void Gunner::take(const Throw& shot) {
    const auto& allowed = *game.dizeroCode.projectiles;
    const auto found = std::ranges::find(allowed, shot.projectile);
    if (found == allowed.end())
        throw Error(fmt::format("The projectile \"{}\" is still locked.", shot.projectile));
    // The index counts within the projectiles that this castle allows, not within the whole
    // catalogue.
    const int index = static_cast<int>(found - allowed.begin());

    awaitFirstTurn();
    // The throw before this one left the trebuchet released, so it needs a press and some time to
    // reload.
    if (game.trebuchet->curState() == Trebuchet::State::Released) {
        press();
        run(RELOAD_FRAMES);
    }
    // The frame of loading is fixed before `reachFor` runs. If a subclass spends 10 frames there,
    // `runTo` waits just the other 26, and the swing starts on the same frame either way.
    const unsigned loadFrame = game.framesRun() + CHOICE_FRAMES;
    reachFor(index);
    runTo(loadFrame);
    if (hasWon())
        return;
    load(index);
    run(1 + shot.wait);
    press();
    run(shot.swing);
    press();
    if (shot.trigger > 0) {
        run(shot.trigger);
        shot.projectile == PM::REMOTE_BOMB ? detonate() : press();
    }
    awaitRest();
}

bool Gunner::hasWon() const {
    return game.state() == Level::State::Ended;
}

void Gunner::press() {
    game.nextTrebuchetState();
}

void Gunner::load(int projectileIndex) {
    game.setLoadedProjectile(projectileIndex);
}

void Gunner::detonate() {
    game.detonate(PM::REMOTE_BOMB);
}

void Gunner::runTo(unsigned frame) {
    // The difference is signed. At frame 350 a call for frame 200 gives -150, which `run` takes as
    // nothing to do, so waiting for the first turn again is harmless.
    run(static_cast<int>(frame) - static_cast<int>(game.framesRun()));
}

void Gunner::run(int frames) {
    for (int i = 0; i < frames && !hasWon(); ++i)
        Runtime::current().advanceFrames(1);
}

void Gunner::awaitRest() {
    run(SHORTEST_TURN_FRAMES);
    // Rest has to last 20 frames in a row, since a piece may pause at the top of its path. A turn
    // thus takes at least 140 frames after the last press, and at most 900, unless the level ends.
    for (int frames = SHORTEST_TURN_FRAMES, resting = 0;
         frames < LONGEST_TURN_FRAMES && resting < REST_FRAMES && !hasWon(); ++frames) {
        run(1);
        resting = isAtRest() ? resting + 1 : 0;
    }
}

bool Gunner::isAtRest() const {
    // Bodies beyond the right edge are ignored, or one that flew off would keep the turn from
    // ending.
    const auto isInWorld = [](const physics::RigidBody& body) { return body.p.x < Level::worldArea.right(); };
    const auto isBusyBlock = [&](const auto& block) {
        return isInWorld(*block) && (isMoving(*block) || block->isOnFire || block->isMelting || block->isElectric);
    };
    const auto isBusyProjectile = [&](const auto& projectile) {
        // These bombs count as busy even when they lie still, for as long as they are in the list.
        return isInWorld(*projectile) && (isMoving(*projectile) || projectile->material == PM::FUSE_BOMB ||
                                          projectile->material == PM::PARACHUTE_BOMB);
    };
    return std::ranges::none_of(game.blocks, isBusyBlock) && std::ranges::none_of(game.projectiles, isBusyProjectile);
}

} // namespace ks::classic::game2::proof
