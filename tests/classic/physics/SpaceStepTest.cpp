#include "classic/physics/Physics.h"
#include "classic/physics/shapes/Polygon.h"
#include "classic/physics/space/SortAndSweepSpace.h"
#include "platform/core/Runtime.h"

#include <gtest/gtest.h>

namespace ks::classic::physics {
namespace {

TEST(ClassicSpaceStep, StaticBodiesThatMoveKeepTheForcesGivenToThem) {
    const auto space = Physics::createSpace(Physics::BRUTE_FORCE, 40, 200);
    space->updateStaticBodies = true;
    const auto wall = Physics::createBodyRectangle(space.get(), nullptr, 10, 10, {.isStatic = true});
    wall->setVelocity(10, 0);
    wall->applyForces({3, 0}, {0, 2});
    space->physicsStep();
    EXPECT_EQ(wall->p.x, 10 * space->dt);
    EXPECT_EQ(wall->f, Vector2D(3, 0));
    EXPECT_EQ(wall->t, -6);
}

TEST(ClassicSpaceStep, AFrameAtANewRateLeavesTheTimeScaleToTheFramesAfterIt) {
    Runtime runtime;
    SortAndSweepSpace space(60, 500, std::nullopt, GAME1_BONANZO);
    space.setSpeed(2);
    space.step();
    EXPECT_EQ(space.stamp(), 100u);
    runtime.advance(20);
    space.stepAtRate(250);
    EXPECT_EQ(space.stamp(), 105u);
    runtime.advance(20);
    space.step();
    EXPECT_EQ(space.speed(), 2);
    EXPECT_EQ(space.stamp(), 115u);
}

TEST(ClassicSpaceStep, TheSweepCountsTheTestThatStopsItsStaticCursor) {
    SortAndSweepSpace space(60, 500, std::nullopt, GAME1);
    space.defaultStaticBody().addShape(std::make_shared<Polygon>(Polygon::createRectangle(400, 100), Vector2D{0, 50}));
    Physics::createBodyRectangle(&space, nullptr, 20, 20, {.y = -10});
    Physics::createBodyRectangle(&space, nullptr, 20, 20, {.x = 100, .y = -300});
    space.physicsStep();
    // One to sort; the higher box: one for the lower one, one to place the cursor and one for the ground; the
    // lower box: one to place the cursor and one for the ground.
    EXPECT_EQ(space.broadphaseCounter.totalcounter, 6);
}

} // namespace
} // namespace ks::classic::physics
