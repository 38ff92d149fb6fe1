/*
 * Runs small scenes through the physics space and compares where bodies end up, what touches them
 * and what impulses they feel with values worked out by hand. The y axis points down and the
 * fixture's static floor has its top at y = 0, so everything above ground has a negative y. add()
 * puts a body into the space, and run() advances all of them in fixed steps, after which a test
 * reads the bodies' arbiters, positions and velocities.
 */
#include "games/physics/Space.h"

#include "games/physics/Constraint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>

namespace ks::games::physics {

namespace {

constexpr double STEP = 0.02;
constexpr double GRAVITY = 300;

class SpaceTest : public testing::Test {
protected:
    // The floor spans x from -5000 to 5000 and y from 0 to 500, so a box 60 high rests flush on it
    // when centred at y = -30.
    SpaceTest() { add(Shape::rectangle({-5000, 0, 10000, 500}), {}, Body::Type::STATIC); }

    Body& add(Shape shape, Point position, Body::Type type = Body::Type::DYNAMIC) {
        Body& body = bodies.emplace_back(type);
        body.addShape(std::move(shape));
        body.setPosition(position);
        body.setSpace(&space);
        return body;
    }

    void run(double seconds) {
        // Rounding keeps the count exact where the division is not: run(3) makes 150 steps and
        // run(STEP) makes one.
        for (long i = std::lround(seconds / STEP); i > 0; --i)
            space.step(STEP, 4, 4);
    }

    // A deque, because emplace_back leaves references to its elements valid, and tests hold a
    // Body& across later calls of add(). Declared before the space, the bodies are destroyed after
    // it.
    std::deque<Body> bodies;
    Space space{{0, GRAVITY}};
};

} // namespace

TEST_F(SpaceTest, BlocksPlacedFlushStayPutAndSleepCarryingTheirWeight) {
    Body& bottom = add(Shape::box(40, 60), {0, -30});
    Body& middle = add(Shape::box(40, 60), {0, -90});
    Body& top = add(Shape::box(40, 60), {0, -150});
    run(3);

    EXPECT_FALSE(space.hasAwakeBody());
    EXPECT_NEAR(top.position().y, -150, 1);
    EXPECT_DOUBLE_EQ(top.mass(), 2.4);
    ASSERT_EQ(top.arbiters().size(), 1u);
    // A block of 40 by 60 weighs 2.4, so carrying it for one step takes 2.4 * 300 * 0.02 = 14.4,
    // upwards and therefore negative.
    EXPECT_NEAR(top.arbiters()[0].pressure.y, -2.4 * GRAVITY * STEP, 0.5);
    EXPECT_NEAR(top.crushFactor(), 0, 1e-9);
    EXPECT_NEAR(middle.crushFactor(), 2 * GRAVITY * STEP, 0.5);

    // Taking the bottom block out drops its arbiter from the middle one at once, without a step.
    // The sleeping blocks must then wake and fall by 60, which brings the top from -150 to -90.
    bottom.setSpace(nullptr);
    EXPECT_EQ(middle.arbiters().size(), 1u);
    run(3);
    EXPECT_NEAR(top.position().y, -90, 1);
}

TEST_F(SpaceTest, ABulletHitsAThinPlankAndBothFeelTheFreshImpulse) {
    Body& plank = add(Shape::box(4, 200), {100, -500});
    Body& ball = add(Shape::circle(5), {0, -500});
    // At 3000 the ball moves 60 in a step, from x = 60 to x = 120, and would pass the plank at 98
    // to 102 without ever overlapping it. Only the bullet's sweep finds the hit.
    ball.setBullet(true);
    ball.setVelocity({3000, 0});
    while (ball.arbiters().empty() && ball.position().x < 200)
        run(STEP);

    ASSERT_EQ(plank.arbiters().size(), 1u);
    const Contact contact = plank.arbiters()[0].contacts()[0];
    EXPECT_TRUE(contact.fresh);
    EXPECT_NEAR(contact.position.x, plank.bounds().x, 1);
    // The plank was at rest, so its whole sideways momentum comes from this one impulse. The
    // ball's arbiter holds the same impulse with the opposite sign.
    EXPECT_NEAR(contact.impulse.x, plank.velocity().x * plank.mass(), 1);
    EXPECT_NEAR(ball.arbiters()[0].contacts()[0].impulse.x, -contact.impulse.x, 1e-9);
}

TEST_F(SpaceTest, AContactIsFreshForOneStep) {
    // The box starts 5 above the floor. Single steps make sure that the contact is looked at in
    // the very step in which it began.
    Body& box = add(Shape::box(20, 20), {0, -15});
    while (box.arbiters().empty())
        run(STEP);
    EXPECT_TRUE(box.arbiters()[0].contacts()[0].fresh);
    run(STEP);
    EXPECT_FALSE(box.arbiters().at(0).contacts()[0].fresh);
}

TEST_F(SpaceTest, AwkwardPolygonsLandOnTheGround) {
    // In order: a round outline, a sliver, a tiny triangle, three corners on one line, a corner
    // that is not a number, and no corners at all.
    const std::vector<Point> cases[] = {
        Shape::circle(30).outlineAt({}, 0), {{-40, 0}, {40, 0}, {0, 0.3}},      {{0, 0}, {0.01, 0}, {0, 0.01}},
        {{-9, 0}, {0, 0}, {9, 0}},          {{0, 0}, {NAN, 1}, {9, 0}, {0, 9}}, {},
    };
    for (const auto& corners : cases) {
        // The floor already counts as one body, so the cases land side by side at x = 200, 400 and
        // so on, clear of each other.
        Body& body = add(Shape::polygon(corners), {200.0 * bodies.size(), -60});
        run(3);
        EXPECT_GT(body.bounds().bottom(), -1) << corners.size() << " corners";
        if (!corners.empty()) {
            EXPECT_LT(body.bounds().top(), 0) << corners.size() << " corners";
        }
    }
}

TEST_F(SpaceTest, AForceActsForOneStep) {
    Body& box = add(Shape::box(50, 20), {0, -900});
    box.applyForce({5000, 0});
    run(5 * STEP);
    // The box weighs 1, so one step of the force gives 5000 * 0.02 = 100. Acting for all five
    // steps it would give 500.
    EXPECT_NEAR(box.velocity().x, 5000 * STEP, 0.01);
}

TEST_F(SpaceTest, RollingFrictionStopsABall) {
    Shape shape = Shape::circle(15);
    shape.material.rollingFriction = 5;
    Body& braked = add(shape, {0, -15});
    // add() takes the shape by value, so the ball that is already in the space keeps its friction
    // of 5.
    shape.material.rollingFriction = 0;
    Body& free = add(shape, {100, -15});
    braked.setVelocity({100, 0});
    free.setVelocity({100, 0});
    run(6);
    EXPECT_TRUE(braked.isSleeping());
    EXPECT_GT(free.velocity().x, 60);
}

TEST_F(SpaceTest, LightBodiesFloatAndHeavyOnesSink) {
    Shape water = Shape::rectangle({-500, -200, 1000, 200});
    water.fluidEnabled = true;
    add(water, {}, Body::Type::STATIC);
    Shape block = Shape::box(80, 20);
    block.material.density = 0.5;
    Body& raft = add(block, {0, -240});
    block.material.density = 2;
    Body& slab = add(block, {200, -240});
    run(15);
    // At half the density the raft floats with half its height under water, its centre level with
    // the surface at -200. The slab, 20 high, lies on the floor with its centre at -10.
    EXPECT_NEAR(raft.position().y, -200, 1.5);
    EXPECT_NEAR(slab.position().y, -10, 1);
}

TEST_F(SpaceTest, ASensorReportsWhatItPassesThroughAndIsNotFoundByQueries) {
    Body& wall = add(Shape::box(40, 200), {0, -100});
    Shape shape = Shape::circle(10);
    shape.filter = {.collisionGroup = 0, .collisionMask = 0, .reportsOverlaps = true};
    Body& sensor = add(shape, {-35, -100});
    // The sensor moves 10 in a step, which takes its right edge from -25 to -15, past the wall's
    // face at -20.
    sensor.setVelocity({500, 0});
    run(STEP);

    ASSERT_EQ(sensor.arbiters().size(), 1u);
    EXPECT_EQ(sensor.arbiters()[0].kind, Arbiter::Kind::SENSOR);
    EXPECT_EQ(sensor.arbiters()[0].other, &wall);
    // The wall's face is 20 from the query's centre, so a radius of 22 reaches it and 18 does not.
    // The sensor lies within both circles and is still left out.
    EXPECT_EQ(space.bodiesInCircle({-40, -100}, 22, {}), std::vector{&wall});
    EXPECT_TRUE(space.bodiesInCircle({-40, -100}, 18, {}).empty());
    run(0.2);
    EXPECT_TRUE(sensor.arbiters().empty());
    EXPECT_FLOAT_EQ(sensor.velocity().x, 500);
}

TEST_F(SpaceTest, AWeldFollowsItsAnchorAndEndsWithEitherBody) {
    Body& head = add(Shape::box(40, 10), {0, -100});
    Body& load = add(Shape::box(20, 20), {0, -115});
    WeldJoint weld(space.world(), head, {0, -100}, {});
    run(2);
    // The anchor rises by 1 a step and takes the head from -100 to -150. The load rides 15 above
    // it and ends at -165.
    for (int i = 1; i <= 50; ++i) {
        weld.setAnchor2({0, static_cast<double>(i)});
        run(STEP);
    }
    run(1);
    EXPECT_NEAR(load.position().y, -165, 1);

    head.setSpace(nullptr);
    EXPECT_FALSE(weld.isActive());
}

TEST_F(SpaceTest, AGrowingCirclePushesItsNeighbourAway) {
    Body& balloon = add(Shape::circle(10), {0, -50});
    Body& box = add(Shape::box(20, 100), {40, -50});
    // Welded to the world, the balloon keeps its place as it grows, so the box has to give way.
    const WeldJoint weld(balloon, space.world(), {}, balloon.position());
    run(2);
    for (int radius = 11; radius <= 45; ++radius) {
        balloon.setCircleRadius(0, radius);
        run(2 * STEP);
    }
    EXPECT_GT(box.position().x, 50);
}

TEST_F(SpaceTest, BodiesLeavingAndJoiningDuringTheCallbacksKeepTheOrderOfTheRest) {
    std::string notified;
    std::vector<Body*> made;
    for (char name = 'a'; name <= 'f'; ++name) {
        Body& body = add(Shape::rectangle({-5, -5, 10, 10}), {30.0 * (name - 'a'), -200});
        body.userData.graphicUpdate = [&notified, name](Body&) { notified += name; };
        made.push_back(&body);
    }
    // This replaces b's own callback, so the bodies d and e leave while the space is still going
    // through its list, and e joins again at the end.
    made[1]->userData.graphicUpdate = [&](Body&) {
        notified += 'b';
        made[3]->setSpace(nullptr);
        made[4]->setSpace(nullptr);
        made[4]->setSpace(&space);
    };
    space.step(STEP, 4, 4);
    space.notifyAwakeBodies();
    EXPECT_EQ(notified, "abcf") << "those that left are skipped, even one that has joined again";

    const auto order = [&] {
        std::string names;
        for (const Body* body : space.bodies())
            for (size_t i = 0; i < made.size(); ++i)
                if (body == made[i])
                    names += static_cast<char>('a' + i);
        return names;
    };
    // The floor is in the list too, but it is not in made and so gets no letter. From "abcfe", c
    // leaves, d joins at the end and a leaves, which gives "bfed".
    EXPECT_EQ(order(), "abcfe");
    made[2]->setSpace(nullptr);
    made[3]->setSpace(&space);
    made[0]->setSpace(nullptr);
    EXPECT_EQ(order(), "bfed");
}

} // namespace ks::games::physics
