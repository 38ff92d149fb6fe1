// In a collapse many bodies leave the world between two steps. What their neighbours touched must never name one of
// them afterwards, whether it has been freed, or has come back.

#include "games/physics/Space.h"

#include <gtest/gtest.h>

#include <memory>

namespace ks::games::physics {
namespace {

constexpr double STEP = 0.02;
constexpr double GRAVITY = 300;
constexpr double HEIGHT = 60;

struct Stack {
    Stack() {
        ground.addShape(Shape::rectangle({-5000, 0, 10000, 500}));
        ground.setSpace(&space);
        for (auto& storey : storeys) {
            storey = std::make_unique<Body>();
            storey->addShape(Shape::box(40, HEIGHT));
            storey->setPosition({0, -HEIGHT / 2 - HEIGHT * static_cast<double>(&storey - storeys)});
            storey->setSpace(&space);
        }
        run(3);
    }

    void run(double seconds) {
        for (long i = std::lround(seconds / STEP); i > 0; --i)
            space.step(STEP, 4, 4);
    }

    Space space{{0, GRAVITY}};
    Body ground{Body::Type::STATIC};
    std::unique_ptr<Body> storeys[4];
};

bool names(const Body& body, const Body* other) {
    for (const Arbiter& arbiter : body.arbiters())
        if (arbiter.other == other)
            return true;
    return false;
}

} // namespace

TEST(DepartingBodies, ANeighbourForgetsThemAtOnceAndTheStackSettlesAgain) {
    Stack stack;
    Body& second = *stack.storeys[1];
    Body& top = *stack.storeys[3];
    ASSERT_FALSE(stack.space.hasAwakeBody());
    ASSERT_EQ(second.arbiters().size(), 2u);
    EXPECT_NEAR(second.crushFactor(), 2 * 2 * GRAVITY * STEP, 0.5) << "two storeys above it";

    // The one beneath is freed and the one above leaves, all before the next step.
    const Body* freed = stack.storeys[0].get();
    stack.storeys[0].reset();
    EXPECT_FALSE(names(second, freed));
    EXPECT_NEAR(second.crushFactor(), 0, 1e-9) << "only the weight from above is left, and nothing holds it up";
    Body* third = stack.storeys[2].get();
    third->setSpace(nullptr);
    EXPECT_TRUE(second.arbiters().empty());
    EXPECT_TRUE(third->arbiters().empty());
    EXPECT_FALSE(names(top, third));

    // Coming back makes a body new to its neighbours: what they recorded of it before is gone for good. More
    // departures than there are bodies, with no step between them, as while an editor's world is paused.
    for (int i = 0; i < 8; ++i) {
        third->setSpace(&stack.space);
        third->setSpace(nullptr);
    }
    third->setSpace(&stack.space);
    EXPECT_FALSE(names(top, third));
    EXPECT_TRUE(second.arbiters().empty());
    stack.run(3);
    EXPECT_FALSE(stack.space.hasAwakeBody());
    EXPECT_NEAR(second.position().y, -HEIGHT / 2, 1);
    EXPECT_TRUE(names(second, &stack.ground));
    EXPECT_TRUE(names(*third, &second));
    EXPECT_TRUE(names(top, third));
}

} // namespace ks::games::physics
