/*
 * Runs the physics part of a fixed step as several equal sub-steps; at 30 steps a second there are
 * two.
 */
#include "games/managers/GameEntityManager.h"

#include "games/GameKernel.h"

namespace ks::games {

namespace {
constexpr int SUB_STEPS_PER_SECOND = 60;
}

GameEntityManager::GameEntityManager(GameKernel& kernel)
    : EntityManager(kernel), physicsIterations(SUB_STEPS_PER_SECOND / kernel.fps()), gameKernel(kernel) {}

void GameEntityManager::preUpdate(Millis) {
    // Cleared before the sub-steps, so the count starts afresh with each fixed step.
    gameKernel.blocksBroken = 0;
    for (int i = 0; i < physicsIterations; ++i) {
        gameKernel.space.step(physicsStep, velocityIterations, positionIterations);
        gameKernel.space.notifyAwakeBodies();
        // A sub-step can leave the game paused, and the remaining ones are then dropped.
        if (gameKernel.isPaused())
            break;
    }
}

} // namespace ks::games
