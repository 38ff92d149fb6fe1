/*
 * Sets up a brute-force physics space and strings static segments along the given points to form
 * the ground.
 */
#include "classic/game2/core/CastleSpace.h"

#include "classic/game2/GameContext.h"
#include "classic/physics/Physics.h"
#include "classic/physics/shapes/Segment.h"
#include "classic/physics/space/Space.h"

namespace ks::classic::game2 {
namespace {

using namespace physics;

constexpr int FRAMES_PER_SECOND = 40, STEPS_PER_SECOND = 200;
constexpr double GRAVITY = 300, SPEED = 1.1;
constexpr double GROUND_RADIUS = 1;

} // namespace

std::shared_ptr<Space> createCastleSpace(const GameContext& context, std::span<const Point> ground) {
    auto space = Physics::createSpace(Physics::BRUTE_FORCE, FRAMES_PER_SECOND, STEPS_PER_SECOND, GRAVITY);
    space->setSpeed(SPEED);
    // A context without a sleep epsilon of its own keeps the one that the new space came with.
    space->sleepEpsilon = context.sleepEpsilon.value_or(space->sleepEpsilon);

    const auto earth = Material::create(0, 0.9, 1);
    for (std::size_t i = 1; i < ground.size(); ++i) {
        // Each body sits at its right-hand point and reaches back to the one before: points (0,
        // 500) and (100, 480) give a body at (100, 480) with the offset (-100, 20). Fewer than two
        // points give no ground.
        const Vector2D toLeft = Vector2D::fromPoint(ground[i - 1] - ground[i]);
        Physics::createBodyShape(space.get(), std::make_shared<Segment>(Vector2D{}, toLeft, GROUND_RADIUS, earth),
                                 {.x = ground[i].x, .y = ground[i].y, .isStatic = true});
    }
    return space;
}

} // namespace ks::classic::game2
