/*
 * Applies a force to the active bodies within a circle that widens with each working update.
 * `finish` applies it once more, reversed and twenty times as strong, to those within the last
 * radius.
 */
#include "classic/game2/utils/ForceEffect.h"

#include "classic/game2/core/bodies/GameBlock.h"
#include "classic/physics/dynamics/Forces.h"
#include "classic/physics/space/Space.h"

namespace ks::classic::game2 {
namespace {

constexpr double BURST_FACTOR = -20;

} // namespace

void ForceEffect::update(physics::Space& space) {
    // With a delay of 3, two updates pass idle and the third pulls; delays 0 and 1 both start at
    // once.
    if (++updates < field.delay)
        return;
    field.radius += field.radiusInc;
    attract(space, field.force);
}

void ForceEffect::finish(physics::Space& space) const {
    attract(space, BURST_FACTOR * field.force);
}

void ForceEffect::attract(physics::Space& space, double force) const {
    for (physics::RigidBody& body : space.activeBodies()) {
        if ((body.p - field.point).magnitude2() > field.radius * field.radius)
            continue;
        physics::Forces::linearAttractor(body, field.point, force);
        if (auto* block = dynamic_cast<GameBlock*>(&body))
            block->onCaughtInField();
    }
}

} // namespace ks::classic::game2
