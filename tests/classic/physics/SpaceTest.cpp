/*
 * Runs whole spaces and checks what comes out: step counts, contact notices, sleep, culling,
 * queries and the agreement of the broad phases. Time enters as a frame, which is cut into physics
 * steps of whole milliseconds, with the remainder kept for the next frame. Listeners write into
 * logs or multisets of body numbers, so both missing and repeated notices show. Body numbers
 * follow the order of creation, with the static ground as 0, and several expectations depend on
 * it.
 */
#include "Scene.h"
#include "classic/physics/Physics.h"
#include "classic/physics/collision/CollisionEvent.h"
#include "classic/physics/math/Ray.h"
#include "classic/physics/shapes/Circle.h"
#include "classic/physics/shapes/Polygon.h"
#include "classic/physics/shapes/Segment.h"
#include "classic/physics/space/SortAndSweepSpace.h"
#include "platform/core/Error.h"
#include "platform/core/Runtime.h"
#include "platform/display/Graphics.h"

#include <random>

namespace ks::classic::physics {
namespace {

using Pairs = std::multiset<std::pair<uint32_t, uint32_t>>;

// Each pair has the listening body first, so a contact between two recorded bodies appears in both
// orders. The multiset keeps duplicates, and pairs must outlive the steps that fill it.
void record(RigidBody& body, RigidBody::ContactKind kind, Pairs& pairs) {
    body.addListener(kind, unowned([&pairs](RigidBody& self, RigidBody& other) {
                         pairs.insert({self.bodyID, other.bodyID});
                     }));
}

// At speed 1.1 a 5 ms tick becomes 4.54 and is truncated to 4, the same as at 1.25. A 25 ms frame
// then holds 6.25 ticks, and the carried quarters give 6, 12, 18 and 25.
TEST(Space, AFrameIsAWholeNumberOfTruncatedTicks) {
    for (const double speed : {1.1, 1.25}) {
        const Scene scene;
        scene.space->setSpeed(speed);
        for (const uint32_t steps : {6, 12, 18, 25}) {
            scene.frames(1);
            EXPECT_EQ(scene.space->stamp(), steps);
        }
    }
}

// At 500 steps a second a tick is 2 ms, so the first frame, cut to 100 ms, makes 50 steps. The
// next 21 ms make 10 and leave 1 ms over. That joins the following 19 ms to make 20, which is five
// ticks of 4 ms at the new rate of 250.
TEST(Space, MeasuredFramesAreCutTo100Milliseconds) {
    Runtime runtime;
    SortAndSweepSpace space(60, 500, std::nullopt, GAME1);
    space.step();
    EXPECT_EQ(space.stamp(), 50u);
    runtime.advance(21);
    space.step();
    EXPECT_EQ(space.stamp(), 60u);
    runtime.advance(19);
    space.stepAtRate(250);
    EXPECT_EQ(space.stamp(), 65u);
}

// 1000 / 1001 truncates to 0 ms, as does 1000 / (200 * 5.1). A refused speed leaves the old one in
// force, so the frame at the end still makes five steps.
TEST(Space, RefusesARateWhoseTickIsZero) {
    EXPECT_THROW(Physics::createSpace(Physics::BRUTE_FORCE, 40, 1001), RangeError);
    const Scene scene;
    for (const double speed : {5.1, 0.0, -1.0, NOT_A_NUMBER})
        EXPECT_THROW(scene.space->setSpeed(speed), RangeError) << speed;
    scene.frames(1);
    EXPECT_EQ(scene.space->stamp(), 5u);
}

TEST(Space, AStackStartsOnceSleepsAndWakesWhenItsBaseGoes) {
    const Scene scene;
    // Each box starts 0.5 above whatever is below it, so the contacts begin during the run instead
    // of existing at the start.
    const std::vector stack{scene.box(0, -10.5, 60), scene.box(0, -31, 40), scene.box(0, -51.5, 20)};
    Pairs starts, ends;
    for (const auto& body : stack) {
        record(*body, RigidBody::COLLISION_START, starts);
        record(*body, RigidBody::COLLISION_END, ends);
    }
    // The frame limit ends the loop if the stack never settles.
    while (!stack[2]->isSleeping && scene.space->frame() < 600)
        scene.frames(1);
    ASSERT_TRUE(stack[0]->isSleeping && stack[1]->isSleeping && stack[2]->isSleeping);
    // Bodies are put to sleep on frames whose number is a multiple of 30.
    EXPECT_EQ(scene.space->frame() % 30, 0u);
    EXPECT_EQ(starts, (Pairs{{1, 0}, {1, 2}, {2, 1}, {2, 3}, {3, 2}}));
    EXPECT_TRUE(ends.empty());

    // Losing the base does not wake the others at once: they sleep through four more physics steps
    // and wake in the fifth.
    scene.space->removeRigidBody(*stack[0]);
    scene.steps(4);
    EXPECT_TRUE(stack[2]->isSleeping);
    scene.steps(1);
    EXPECT_FALSE(stack[1]->isSleeping || stack[2]->isSleeping);
    // A frame of 0 ms has no time for a physics step, so the ends are read before the boxes move
    // further. Boxes 2 and 3 still touch and report none.
    scene.space->stepEx(0);
    EXPECT_EQ(ends, (Pairs{{1, 0}, {1, 2}, {2, 1}}));
}

TEST(Space, OneRestlessBodyKeepsItsIslandAwakeButNotTheNext) {
    const Scene scene;
    const auto base = scene.box(0, -10, 60);
    const auto restless = scene.box(0, -30);
    const auto apart = scene.box(200, -10);
    // Waking itself in every frame keeps this box from sleeping, and the base under it with it.
    // The ground touches all three boxes but does not join them into one island, so apart can
    // still sleep.
    restless->addListener(RigidBody::ON_POST_STEP, unowned([&](RigidBody& body) { body.wake(scene.space->stamp()); }));
    scene.frames(240);
    EXPECT_FALSE(base->isSleeping);
    ASSERT_TRUE(apart->isSleeping);

    // It starts 1 above the sleeper's top and moves down fast enough to reach it within the frame.
    scene.box(200, -31)->setVelocity(0, 100);
    scene.frames(1);
    EXPECT_FALSE(apart->isSleeping);
}

TEST(Space, TwoBodiesAreOneContactUntilTheirLastShapesPart) {
    const Scene scene;
    const auto table = Physics::createBodyShapeList(
        scene.space.get(),
        {std::make_shared<Circle>(5, Vector2D{-20, 0}), std::make_shared<Circle>(5, Vector2D{20, 0})}, {0, -4.9});
    Pairs starts, ends;
    record(*table, RigidBody::COLLISION_START, starts);
    record(*table, RigidBody::COLLISION_END, ends);
    scene.frames(2);
    table->setAngle(0.3);
    // The discs sit 20 to either side of the centre, so tilting by 0.3 moves them down and up by
    // 20 * sin(0.3). Raising the table by as much keeps one disc at -4.9, still 0.1 into the
    // ground, and lifts the other clear.
    table->setPosition(0, -4.9 - 20 * std::sin(0.3));
    scene.frames(40);
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_TRUE(ends.empty());
}

// Box a reaches x = 10 and b starts at 5, so they overlap by 5, far above the ground. A start
// notice shows that the pair was reported, and b moving right of 15 shows that it was also pushed
// apart. Only the sensor separates the two.
TEST(Space, FiltersKeepPairsApart) {
    const struct {
        const char* what;
        void (*arrange)(RigidBody&, RigidBody&);
        bool reported, pushed;
    } cases[] = {
        {"plain", [](RigidBody&, RigidBody&) {}, true, true},
        {"group", [](RigidBody& a, RigidBody& b) { a.group = b.group = 2; }, false, false},
        {"layers", [](RigidBody& a, RigidBody&) { a.layers = 0x10000; }, false, false},
        {"suspended", [](RigidBody& a, RigidBody& b) { b.suspendCollisionsWith(a); }, false, false},
        {"restored", [](RigidBody& a, RigidBody& b) { a.suspendCollisionsWith(b), a.restoryCollisionsWith(b); }, true,
         true},
        {"sensor", [](RigidBody& a, RigidBody&) { a.isSensor = true; }, true, false},
    };
    for (const auto& [what, arrange, reported, pushed] : cases) {
        const Scene scene;
        const auto a = scene.box(0, -500, 20, 40), b = scene.box(15, -500);
        Pairs starts;
        record(*a, RigidBody::COLLISION_START, starts);
        arrange(*a, *b);
        scene.frames(1);
        EXPECT_EQ(!starts.empty(), reported) << what;
        EXPECT_EQ(b->p.x > 15, pushed) << what;
    }
}

TEST(Space, StepHooksRunOnceAFrameWithinItsFirstStep) {
    const Scene scene;
    const auto body = scene.box(0, -500);
    std::string log;
    const auto write = [&](char mark) { return unowned([&log, mark] { log += mark; }); };
    scene.space->addListener(Space::ON_PRE_STEP, write('['));
    scene.space->addListener(Space::ON_POST_STEP, write(']'));
    scene.space->addListener(Space::ON_PRE_PHYSICS_STEP, write('('));
    scene.space->addListener(Space::ON_POST_PHYSICS_STEP, write(')'));
    body->addListener(RigidBody::ON_PRE_STEP, write('A'));
    body->addListener(RigidBody::ON_PRE_PHYSICS_STEP, write('a'));
    body->addListener(RigidBody::ON_POST_STEP, write('B'));
    body->addListener(RigidBody::ON_POST_PHYSICS_STEP, write('b'));
    // With 5 ms ticks, 10 ms make two steps, 4 ms make none and the last 1 ms completes a third. A
    // frame without steps still runs the space's own step hooks, while A and B wait for a physics
    // step and run in the first one of the frame.
    scene.space->stepEx(10);
    scene.space->stepEx(4);
    body->removeListener(RigidBody::ON_PRE_STEP);
    scene.space->removeListener(Space::ON_POST_STEP);
    scene.space->stepEx(1);
    EXPECT_EQ(log, "[(AaBb)(ab)][][(aBb)");
}

// The first body has listeners but an empty mask, so it adds nothing to the log. The second gets a
// start and a collision in the first frame and a collision in the next. That is three notices over
// eight steps of 2 ms, so they come by frame and not by step.
TEST(Space, Game1NotifiesByMask) {
    for (const Edition& edition : {GAME1, GAME1_BONANZO}) {
        const Scene scene(std::make_shared<SortAndSweepSpace>(60, 500, std::nullopt, edition));
        std::string log;
        const auto listen = [&](RigidBody& body, unsigned mask) {
            body.setCollisionType(mask, unowned([&] { log += "call "; }));
            for (const auto type : {CollisionEvent::COLLISION_START, CollisionEvent::COLLISION})
                body.addEventListener(type, unowned([&](CollisionEvent& event) { log += event.type() + " "; }));
        };
        listen(*scene.box(0, -10), CollisionMask::COLLISION_NONE);
        listen(*scene.box(100, -10), CollisionMask::COLLISION_START | CollisionMask::COLLISION);
        scene.space->stepEx(8);
        scene.space->stepEx(8);
        EXPECT_EQ(log, edition.delivery == ContactDelivery::EVENTS ? "collisionStart collision collision "
                                                                   : "call call call ");
    }
}

TEST(Space, CullsWhatHasLeftItsBoundary) {
    const Scene scene;
    scene.space->worldBoundary = AABB::createAt(0, 0, 100, 100);
    // The first box spans 95 to 115 and is kept although its centre is past 100; the second begins
    // at 190. The check runs on the 30th frame, so after 29 both are still there.
    const auto inside = scene.box(105, -10), outside = scene.box(200, -10);
    scene.frames(29);
    EXPECT_TRUE(outside->isInSpace());
    scene.frames(1);
    EXPECT_FALSE(outside->isInSpace());
    EXPECT_TRUE(inside->isInSpace());
}

TEST(Space, Game1CullsOnlyWhenAskedAndThenAtItsDefaultBoundary) {
    SortAndSweepSpace space(40, 200, std::nullopt, GAME1);
    // This disc reaches back to 1995 and the other only to 2090, so the default boundary keeps the
    // one and drops the other.
    const auto near = Physics::createBodyCircle(&space, nullptr, 10, {2005, 0});
    const auto far = Physics::createBodyCircle(&space, nullptr, 10, {2100, 0});
    for (int frame = 0; frame < 30; ++frame)
        space.stepEx(25);
    EXPECT_TRUE(far->isInSpace());
    space.cullOutOfBounds();
    EXPECT_FALSE(far->isInSpace());
    EXPECT_TRUE(near->isInSpace());
}

TEST(Space, Queries) {
    const Scene scene;
    const auto left = scene.box(0, -10), right = scene.box(100, -10);
    RigidBody* const ground = &scene.space->defaultStaticBody();
    // The left box's edge is 20 away and its centre 30, so reach is measured to the shape. The
    // ground is just 10 away but is left out unless the last argument asks for static bodies.
    EXPECT_EQ(scene.space->getBodiesWithinCircle({30, -10}, 21), std::vector{left.get()});
    EXPECT_EQ(scene.space->getBodiesWithinCircle({50, -10}, 41, true), (std::vector{right.get(), left.get(), ground}));
    // The point lies on the box's lower edge and on the ground's surface, and the box is the one
    // returned.
    EXPECT_EQ(scene.space->getShapeAtPoint({0, 0})->body, left.get());
    EXPECT_EQ(scene.space->getShapeAtPoint({50, -1}), nullptr);

    // The second point gives only the direction: the hit at x = 90 lies beyond it, 140 from the
    // start. castRay passes over the body named last, but castRayBodies lists it all the same.
    Ray ray({-50, -10}, {0, -10}, left.get());
    EXPECT_TRUE(scene.space->castRay(ray));
    EXPECT_EQ(ray.closestIntersectDistance, 140);
    EXPECT_EQ(scene.space->castRayBodies(ray), (std::vector{right.get(), left.get()}));
}

TEST(Space, CountsItsWorkAndDrawsItself) {
    const Scene scene;
    scene.box(0, -9.9);
    scene.box(100, -300);
    scene.steps(2);
    // Two boxes and the ground make three pairs to test in each step. Just one pair touches, so
    // two steps count two arbiters.
    EXPECT_EQ(scene.space->broadphaseCounter.toString(), " Brute Force:  min=3  max=3  mean=2  totalcycles=2\n");
    EXPECT_EQ(scene.space->arbiterCounter.totalcounter, 2);

    Graphics plain, detailed;
    scene.space->paint(plain);
    scene.space->paint(detailed, true);
    EXPECT_TRUE(plain.covers({100, -300}) && plain.covers({-500, 50}));
    EXPECT_FALSE(plain.covers({50, -150}));
    EXPECT_GT(detailed.figures().size(), plain.figures().size());
}

TEST(Physics, ABoundingBoxHasItsInnerFacesOnTheInsetArea) {
    const auto space = Physics::createSpace(Physics::BRUTE_FORCE);
    const auto walls = Physics::createBoundingBox(space.get(), {0, 0, 200, 100}, nullptr, 5);
    for (const Vector2D point : {Vector2D{5, 50}, {195, 50}, {100, 5}, {100, 95}}) {
        EXPECT_TRUE(walls->containsPoint(point));
        // The four points lie on the inner faces, where touching counts as inside. Moving a copy
        // towards the centre must leave the walls; point itself is const.
        EXPECT_FALSE(walls->containsPoint(Vector2D{point}.interpEquals(0.01, {100, 50})));
    }
}

/// Boxes, discs and static lines on both sides of both axes.
void scatter(Space& space, unsigned seed) {
    // The standard fixes the output of mt19937 but not that of its distributions, so the scaling
    // is done by hand to give the same scene with any library.
    std::mt19937 random(seed);
    const auto between = [&](double least, double most) { return least + (most - least) * (random() / 0x1p32); };
    for (int i = 0; i < 90; ++i) {
        // Braces evaluate from left to right, which fixes the order of the draws. Every ninth body
        // is static: 10 of the 90, leaving 80 active.
        const Physics::Placement at{between(-300, 300), between(-300, 300), between(0, 360), i % 9 == 0};
        const double size = between(10, 120);
        if (i % 18 == 0)
            Physics::createBodyShape(&space, std::make_shared<Segment>(Vector2D{}, Vector2D{size, 0}, 1), at);
        else if (i % 4 == 0)
            Physics::createBodyCircle(&space, nullptr, size / 3, at);
        else
            Physics::createBodyRectangle(&space, nullptr, size, 20, at);
    }
}

constexpr Physics::SpaceType BROAD_PHASES[] = {Physics::BRUTE_FORCE, Physics::SORT_AND_SWEEP, Physics::SPACIAL_HASH};

TEST(BroadPhases, AllFindTheSamePairs) {
    for (unsigned seed = 0; seed < 10; ++seed) {
        std::set<Pairs> outcomes;
        for (const auto type : BROAD_PHASES) {
            const auto space = Physics::createSpace(type);
            scatter(*space, seed);
            space->physicsStep();
            Pairs pairs;
            // The broad phases may meet a pair in either order, so the smaller number goes first.
            // The sets can be compared because equal scenes number their shapes alike.
            for (const Arbiter* arbiter = space->arbiters(); arbiter; arbiter = arbiter->next)
                pairs.insert(std::minmax(arbiter->a->shapeID, arbiter->b->shapeID));
            // Without this, three empty results would count as agreement.
            EXPECT_GT(pairs.size(), 20u);
            outcomes.insert(pairs);
        }
        EXPECT_EQ(outcomes.size(), 1u) << "seed " << seed;
    }
}

TEST(BroadPhases, HooksMayAddAndRemoveBodiesAndDropTheSpace) {
    for (const auto type : BROAD_PHASES) {
        auto space = Physics::createSpace(type, 40, 200, 300);
        scatter(*space, 1);
        int replaced = 0;
        const auto replace = unowned([&](RigidBody& body) {
            // One body can be notified again after its removal, for instance by a second contact
            // in the same step. The replacement has no listeners, so each original is replaced at
            // most once.
            if (!body.isInSpace())
                return;
            space->removeRigidBody(body);
            Physics::createBodyCircle(space.get(), nullptr, 10, {body.p.x, body.p.y});
            ++replaced;
        });
        for (RigidBody& body : space->activeBodies()) {
            if (body.bodyID % 3 == 0) {
                body.addListener(RigidBody::ON_POST_STEP, replace);
            } else if (body.bodyID % 3 == 1) {
                // The body must sleep before it can report a wake.
                body.sleep();
                body.addListener(RigidBody::ON_WAKE, replace);
            } else {
                body.addListener(RigidBody::COLLISION_START,
                                 unowned([&](RigidBody& self, RigidBody&) { replace.function(self); }));
            }
        }
        for (int frame = 0; frame < 30; ++frame)
            space->step();
        EXPECT_GT(replaced, 50);
        // Each replacement takes one body out and puts one with a single shape in, so both totals
        // stay at the 80 that scatter made.
        EXPECT_EQ(space->activeBodies().size(), 80);
        EXPECT_EQ(space->activeShapes().size(), 80);

        const auto survivor = shared(space->activeBodies().first());
        // The hook gives up the test's hold on the space in the middle of a step, and step() has
        // to cope with that. survivor is held separately, to show that the body ends up with no
        // space and no arbiters.
        space->addListener(Space::ON_PRE_PHYSICS_STEP, unowned([&] { space.reset(); }));
        space.get()->step();
        EXPECT_EQ(survivor->space(), nullptr);
        EXPECT_TRUE(survivor->arbiters().empty());
    }
}

TEST(ClassicSpaceStep, StaticBodiesThatMoveKeepTheForcesGivenToThem) {
    const auto space = Physics::createSpace(Physics::BRUTE_FORCE, 40, 200);
    space->updateStaticBodies = true;
    const auto wall = Physics::createBodyRectangle(space.get(), nullptr, 10, 10, {.isStatic = true});
    wall->setVelocity(10, 0);
    // The force acts 2 below the centre, so the torque is 0 * 0 - 2 * 3 = -6.
    wall->applyForces({3, 0}, {0, 2});
    space->physicsStep();
    EXPECT_EQ(wall->p.x, 10 * space->dt);
    EXPECT_EQ(wall->f, Vector2D(3, 0));
    EXPECT_EQ(wall->t, -6);
}

TEST(ClassicSpaceStep, AFrameAtANewRateLeavesTheTimeScaleToTheFramesAfterIt) {
    Runtime runtime;
    SortAndSweepSpace space(60, 500, std::nullopt, GAME1_BONANZO);
    // Speed 2 halves the 2 ms tick, so the first 100 ms make 100 steps. The frame that brings in
    // rate 250 uses the plain 4 ms tick, five steps for 20 ms. The next one applies the speed
    // again and makes ten of 2 ms.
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
    // This box ends at y = -290, well above the other, so its three tests find no contact yet
    // still count.
    Physics::createBodyRectangle(&space, nullptr, 20, 20, {.x = 100, .y = -300});
    space.physicsStep();
    // One to sort; the higher box: one for the lower one, one to place the cursor and one for the ground; the
    // lower box: one to place the cursor and one for the ground.
    EXPECT_EQ(space.broadphaseCounter.totalcounter, 6);
}

} // namespace
} // namespace ks::classic::physics
