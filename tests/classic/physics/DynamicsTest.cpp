/*
 * Compares the physics engine with results that can be worked out by hand: falling, swinging,
 * bouncing, sliding, springs and sleep. It also checks the ranked impulse solver against a plain
 * one, and pins down where the editions of the two games behave differently. Most tests build a
 * small space, step it a fixed number of times and read the bodies' state, so the expected numbers
 * depend on the step length as well as on the formula.
 */
#include "Scene.h"
#include "classic/physics/Physics.h"
#include "classic/physics/dynamics/Forces.h"
#include "classic/physics/dynamics/LeverPair.h"
#include "classic/physics/dynamics/forces/Force.h"
#include "classic/physics/dynamics/joints/PinJoint.h"
#include "classic/physics/shapes/Circle.h"
#include "classic/physics/shapes/Polygon.h"
#include "classic/physics/space/SortAndSweepSpace.h"

#include <algorithm>

namespace ks::classic::physics {
namespace {

TEST(Textbook, FreeFall) {
    const Scene scene;
    const auto body = scene.box(0, -1000);
    scene.steps(400);
    EXPECT_NEAR(body->v.y, 300 * 2, 1e-9);
    // 400 steps make two seconds, so the fall is 0.5 * 300 * 4 = 600. Moving in steps strays a
    // little from the curve, hence a tolerance of one step's travel at the final speed, 600 * dt.
    EXPECT_NEAR(body->p.y + 1000, 0.5 * 300 * 2 * 2, 300 * 2 * scene.space->dt);
}

TEST(Textbook, PendulumPeriod) {
    const Scene scene;
    const Vector2D pivot{0, -500};
    const Vector2D start = pivot + Vector2D{0, 150}.rotate(5);
    const auto bob = scene.box(start.x, start.y, 4, 4);
    scene.space->addJoint(std::make_shared<PinJoint>(scene.space->defaultStaticBody(), *bob, pivot, Vector2D{}));

    std::vector<double> crossings;
    // The stamp limit ends the loop if the bob never swings.
    while (crossings.size() < 3 && scene.space->stamp() < 5000) {
        const double before = bob->p.x;
        scene.steps(1);
        // The pivot is at x = 0, so a change of sign means the bob has passed beneath it.
        if (before * bob->p.x < 0)
            crossings.push_back(scene.space->stamp() * scene.space->dt);
    }
    ASSERT_EQ(crossings.size(), 3u);
    // The bob passes the middle twice in a period, so the first and third crossings are one full
    // period apart. The formula holds for small swings and gives about 4.44 seconds.
    EXPECT_NEAR(crossings[2] - crossings[0], 2 * M_PI * std::sqrt(150.0 / 300), 0.02);
    EXPECT_NEAR(bob->p.distance(pivot), 150, 0.01);
}

TEST(Textbook, ACollisionKeepsMomentumAndBouncesByTheProductOfRestitutions) {
    const auto space = Physics::createSpace(Physics::BRUTE_FORCE, 40, 200);
    const auto light = Physics::createBodyCircle(space.get(), Material::create(0.5, 0, 1), 10, {-30, 0});
    const auto heavy = Physics::createBodyCircle(space.get(), Material::create(0.8, 0, 3), 10, {30, 0});
    light->setVelocity(30, 0);
    for (int i = 0; i < 80; ++i)
        space->step();
    EXPECT_NEAR(light->m * light->v.x + heavy->m * heavy->v.x, light->m * 30, 1e-6);
    // The restitutions multiply to 0.5 * 0.8 = 0.4, so an approach at 30 becomes a separation at
    // 12.
    EXPECT_NEAR(heavy->v.x - light->v.x, 0.4 * 30, 1e-3);
}

TEST(Textbook, FrictionStopsASlidingBox) {
    const Scene scene;
    const auto body = scene.box(0, -4.9, 60, 10);
    body->setVelocity(100, 0);
    scene.steps(200);
    // Stopping distance is v² / (2 * friction * gravity), here 10000 / 486, or about 20.6. The box
    // needs some 0.41 seconds for it, well within the 200 steps.
    EXPECT_NEAR(body->p.x, 100.0 * 100 / (2 * 0.81 * 300), 0.5);
}

/// The plain sequential solver, contact by contact in list order, which the ranked one must match exactly.
void solveInListOrder(std::vector<Arbiter>& arbiters, int iterations) {
    // A contact's entry starts at 0 on first use and is carried from pass to pass.
    std::map<const Contact*, double> jBias;
    for (int pass = 0; pass < iterations; ++pass) {
        for (Arbiter& arbiter : arbiters) {
            for (Contact& c : arbiter.contacts) {
                const LeverPair levers{*arbiter.bodyA, *arbiter.bodyB, c.r1, c.r2};
                // The total is kept from going below zero, not the change, so a later pass may
                // take back what an earlier one gave. With 5 gathered and -7 asked for, the total
                // becomes 0 and -5 is applied.
                const double pushed = std::max(jBias[&c] + (c.bias - levers.biasVelocity().dot(c.n)) * c.nMass, 0.0);
                levers.pushBias(c.n * (pushed - std::exchange(jBias[&c], pushed)));

                const Vector2D tangent = c.n.rightHandNormal();
                const Vector2D velocity = levers.velocity();
                // Computed before the friction, whose limit depends on this new total and not on
                // the old one.
                const double jn = std::max(c.jnAcc - (c.bounce + velocity.dot(c.n)) * c.nMass, 0.0);
                const double jt = std::clamp(c.jtAcc - (velocity + arbiter.target_v).dot(tangent) * c.tMass,
                                             -arbiter.u * jn, arbiter.u * jn);
                // std::exchange stores the new total and returns the old, so just the difference
                // is applied. Both parts come from the one velocity read above; pushing them
                // separately with a fresh reading between would give other numbers.
                levers.push(c.n * (jn - std::exchange(c.jnAcc, jn)) + tangent * (jt - std::exchange(c.jtAcc, jt)));
            }
        }
    }
}

TEST(ImpulseSolver, GivesExactlyWhatListOrderGives) {
    // Builds the same scene anew for each solver and returns the bodies' velocities, which are
    // then compared with no tolerance at all.
    const auto afterSolving = [](auto solve) {
        const Scene scene;
        // Six rows of five, each row shifted by 7 so that boxes rest on two others. Box 7 lands at
        // x = 2 * 21 + 7 = 49 and y = -32, with a spin of 1.
        for (int i = 0; i < 30; ++i)
            scene.box(i % 5 * 21 + i / 5 * 7, -10 - i / 5 * 22)->w = i % 3;
        scene.steps(120);
        std::vector<Arbiter> arbiters;
        for (const Arbiter* arbiter = scene.space->arbiters(); arbiter; arbiter = arbiter->next)
            arbiters.push_back(*arbiter);
        // Makes sure the heap has plenty of touching pairs, as with few of them the order of
        // solving would hardly matter.
        EXPECT_GT(arbiters.size(), 30u);
        // A shove to every active body after the settling, so that the solver has real work to do.
        for (RigidBody& body : scene.space->activeBodies())
            body.v += {3, 20};
        solve(arbiters);
        std::vector<double> state;
        for (const RigidBody& body : scene.space->activeBodies())
            state.insert(state.end(), {body.v.x, body.v.y, body.w, body.v_bias.x, body.v_bias.y, body.w_bias});
        return state;
    };
    const auto ranked = [](std::vector<Arbiter>& arbiters) {
        ImpulseSolver solver;
        for (Arbiter& arbiter : arbiters)
            solver.add(arbiter);
        solver.solve({}, 20);
    };
    EXPECT_EQ(afterSolving(ranked), afterSolving([](auto& arbiters) { solveInListOrder(arbiters, 20); }));
}

// At a rest length of 50 the excess is 50, and one step pulls the body in by 5, to 95. At 150 the
// body is nearer than the rest length and stays at 100.
TEST(PinJoint, PullsInATenthOfItsExcessAStepAndNeverPushes) {
    for (const auto& [restLength, expected] : {std::pair{50.0, 95.0}, {150.0, 100.0}}) {
        const auto space = Physics::createSpace(Physics::BRUTE_FORCE, 40, 200);
        const auto body = Physics::createBodyCircle(space.get(), nullptr, 5, {100, 0});
        const auto joint = std::make_shared<PinJoint>(space->defaultStaticBody(), *body, Vector2D{}, Vector2D{});
        joint->dist = restLength;
        space->addJoint(joint);
        space->physicsStep();
        EXPECT_NEAR(body->p.x, expected, 1e-9);
        space->removeJoint(*joint);
        // Removing a joint a second time must do no harm. The step after it shows that the pull
        // left no speed behind, as the body stays where it was.
        space->removeJoint(*joint);
        space->physicsStep();
        EXPECT_NEAR(body->p.x, expected, 1e-9);
    }
}

// The body travels 2000 * 0.01 = 20 at its full speed, and the cut to 1000 affects the next move.
TEST(RigidBody, TheSpeedLimitActsAfterTheMove) {
    const auto body = make<RigidBody>(RigidBody::DYNAMIC_BODY, 1, 1);
    body->setVelocity(2000, 0);
    body->updatePosition(0.01);
    EXPECT_EQ(body->p.x, 20);
    EXPECT_EQ(body->v.x, 1000);
}

TEST(RigidBody, AWokenBodyAtRestIsReadyAgainAfter344Steps) {
    const auto body = make<RigidBody>(RigidBody::DYNAMIC_BODY, 1, 1);
    body->wake(0);
    int steps = 0;
    for (; !body->readyToSleep; ++steps)
        body->updatePosition(0.01);
    EXPECT_EQ(steps, 344);
}

TEST(RigidBody, MassAndInertiaAreSetApart) {
    const auto body = Physics::createBodyRectangle(nullptr, nullptr, 10, 10);
    const double inertia = body->i;
    body->setMass(50);
    body->setRotationLocked(true);
    // Locked twice on purpose: the second call must not remember the locked inertia as the one to
    // restore.
    body->setRotationLocked(true);
    // The push acts 5 off the centre and would spin a free body. Locked, it just gains 100 / 50 =
    // 2, which shows that setMass() took effect.
    body->applyImpulse({0, 100}, {5, 0});
    EXPECT_EQ(body->v.y, 2);
    EXPECT_EQ(body->w, 0);
    body->setRotationLocked(false);
    EXPECT_EQ(body->i, inertia);

    const GeometricShape& extra = body->addShape(body->memberShapes()[0]->clone());
    // Adding a shape works the mass out from the shapes again, 1 for each, so the 50 set by hand
    // is lost.
    EXPECT_EQ(body->m, 2);
    body->removeShape(extra);
    EXPECT_EQ(body->clone()->m, 1);
}

// In GAME1 a fixed body takes up the impulse and still has its speed of 5 after the step, while
// the free one slows from 1 to 0.99. In GAME2 the fixed body ignores the impulse and the free one
// keeps its speed.
TEST(RigidBody, OnlyGame1PushesFixedBodiesAndDampsThem) {
    for (const auto& [edition, pushed, kept] : {std::tuple{GAME1, 5.0, 0.99}, {GAME2, 0.0, 1.0}}) {
        SortAndSweepSpace space(60, 500, std::nullopt, edition);
        const auto fixed = Physics::createBodyRectangle(&space, nullptr, 10, 10, {.y = 100, .isFixed = true});
        const auto free = Physics::createBodyRectangle(&space, nullptr, 10, 10);
        fixed->applyImpulse({5, 0});
        free->setVelocity(1, 0);
        space.stepEx(1000);
        EXPECT_EQ(fixed->v.x, pushed);
        EXPECT_NEAR(free->v.x, kept, 1e-9);
    }
}

TEST(Forces, EachGivesItsForce) {
    const struct {
        const char* what;
        void (*apply)(RigidBody&);
        Vector2D force;
    } cases[] = {
        {"linear",
         [](RigidBody& b) {
             // The force has the given strength whatever the distance, here 1000.
             Forces::linearAttractor(b, {1000, 0}, 500);
         },
         {500, 0}},
        {"falls as 1/d",
         [](RigidBody& b) {
             Forces::inverseSqrAttractor(b, {50, 0}, -100);
         },
         {-200, 0}},
        {"on the spot", [](RigidBody& b) { Forces::inverseSqrAttractor(b, {}, -100); }, {}},
        {"at the radius",
         [](RigidBody& b) {
             // The full force still acts exactly at the radius and points away from the blast; one
             // unit further out there is none.
             Forces::explosion(b, {0, 100}, 7, 100);
         },
         {0, -7}},
        {"beyond it",
         [](RigidBody& b) {
             Forces::explosion(b, {0, 101}, 7, 100);
         },
         {}},
        {"stretched",
         [](RigidBody& b) {
             // Stiffness 2 times a stretch of 20 - 10 gives 20.
             Forces::spring2(b, {20, 0}, 2, 10);
         },
         {20, 0}},
        {"damped",
         [](RigidBody& b) {
             // Damping 1 takes off the speed along the spring, which is 3 of the body's {3, 4},
             // leaving 17.
             Forces::spring2(b, {20, 0}, 2, 10, 1);
         },
         {17, 0}},
        {"damped at no force", [](RigidBody& b) { Forces::spring2(b, {}, 2, 0, 1); }, {}},
    };
    for (const auto& [what, apply, force] : cases) {
        const auto body = make<RigidBody>(RigidBody::DYNAMIC_BODY, 1, 1);
        body->setVelocity(3, 4);
        apply(*body);
        EXPECT_TRUE(near(body->f, force, 1e-4)) << what;
    }
}

TEST(Forces, SpringsTurnTheShortWayAndPullBothEnds) {
    const auto a = make<RigidBody>(RigidBody::DYNAMIC_BODY, 2, 1);
    a->setAngle(3);
    a->w = 1;
    Forces::directedSpring(*a, -3, 10, 0.5);
    // From 3 to -3 the short way leads forward across the half turn, 2π - 6 or about 0.28, instead
    // of back by 6. Damping then takes off 0.5 times the spin of 1.
    EXPECT_NEAR(a->t, 10 * (2 * M_PI - 6) - 0.5, 1e-9);

    const auto b = make<RigidBody>(RigidBody::DYNAMIC_BODY, 2, 1);
    b->setPosition(30, 0);
    b->setVelocity(1, 0);
    Forces::dampendSpring(*a, *b, {}, {}, 10, 2, 1e9, 0.1);
    // The spring part is 2 * (30 - 10) = 40. The huge damping is limited to what cancels the
    // relative speed of 1 within the 0.1 given: two masses of 2 act as a reduced mass of 1, and 1
    // * 1 / 0.1 = 10.
    EXPECT_TRUE(near(a->f, {40 + 10, 0}, 1e-4));
    EXPECT_EQ(b->f, -a->f);
}

TEST(Forces, ALastingForceActsInEveryStepWhileActive) {
    struct Wind : Force {
        RigidBody* body = nullptr;
        void eval() override { body->applyForces({200, 0}); }
    };
    const auto space = Physics::createSpace(Physics::BRUTE_FORCE, 40, 200);
    const auto wind = std::make_shared<Wind>();
    // A plain pointer is enough, as the space keeps the body alive.
    wind->body = Physics::createBodyRectangle(space.get(), nullptr, 10, 10).get();
    space->addForce(wind);
    space->step();
    wind->active = false;
    space->step();
    // One step of 1/40 second at a force of 200 on a mass of 1 adds 5. The second step, with the
    // force switched off, adds nothing.
    EXPECT_NEAR(wind->body->v.x, 5, 1e-9);
}

// Asked to remove a shape the body does not own, both GAME1 editions still take the body out of
// the space and put it back. That wakes it, places it first among the active bodies and resets its
// mass. GAME2 leaves it asleep and unchanged.
TEST(ClassicShapeRemoval, Game1StepsOutAndBackEvenForAShapeItLacks) {
    const struct {
        const char* name;
        Edition edition;
        bool rejoins;
    } cases[] = {{"game 1", GAME1, true}, {"game 1 expansion", GAME1_BONANZO, true}, {"game 2", GAME2, false}};
    for (const auto& [name, edition, rejoins] : cases) {
        SCOPED_TRACE(name);
        SortAndSweepSpace space(60, 500, std::nullopt, edition);
        const auto body = Physics::createBodyRectangle(&space, nullptr, 10, 10);
        Physics::createBodyRectangle(&space, nullptr, 10, 10, {.x = 100});
        // Differs from the 1 that the shape yields, so a recalculation shows up.
        body->setMass(7);
        body->sleep();

        const Circle stranger(5);
        body->removeShape(stranger);
        EXPECT_EQ(body->isSleeping, !rejoins);
        EXPECT_EQ(space.activeBodies().first() == body.get(), rejoins);
        // Out and back means the mass is worked out from the shapes again.
        EXPECT_EQ(body->m, rejoins ? 1 : 7);
        EXPECT_EQ(body->memberShapes().size(), 1u);
        EXPECT_EQ(space.activeShapes().size(), 2);
        EXPECT_TRUE(body->isInSpace());
    }
}

TEST(ClassicShapeRemoval, ARemovedShapeNamesItsBodyUntilTheBodyGoesOrItJoinsAnother) {
    for (const Edition& edition : {GAME1, GAME2}) {
        SortAndSweepSpace space(60, 500, std::nullopt, edition);
        const auto body = Physics::createBodyRectangle(&space, nullptr, 10, 10);
        const auto shape = body->memberShapes()[0];
        body->removeShape(*shape);
        // The link to the body outlasts the removal, although the body no longer lists the shape.
        EXPECT_EQ(shape->body, body.get());
        EXPECT_TRUE(body->memberShapes().empty());
        EXPECT_EQ(space.activeShapes().size(), 0);
    }

    auto first = Physics::createBody();
    const auto kept = std::make_shared<Circle>(5);
    const auto moved = std::make_shared<Circle>(5);
    for (const auto& shape : {kept, moved}) {
        first->addShape(shape);
        first->removeShape(*shape);
    }
    const auto second = Physics::createBody();
    second->addShape(moved);
    // The dying body clears the link of the shape that still names it, and must leave alone the
    // one that has joined another body.
    first.reset();
    EXPECT_EQ(kept->body, nullptr);
    EXPECT_EQ(moved->body, second.get());
}

} // namespace
} // namespace ks::classic::physics
