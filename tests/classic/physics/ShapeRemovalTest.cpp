/*
 * Pins what removing a shape does to its body, to the space and to the shape's own link back to
 * the body. The editions differ in whether the body leaves the space and rejoins it, which shows
 * in its sleep, its place in the active list and its mass. The link outlasts the removal and is
 * cleared when the body is destroyed, unless the shape has joined another body by then.
 */
#include "classic/physics/Physics.h"
#include "classic/physics/shapes/Circle.h"
#include "classic/physics/shapes/Polygon.h"
#include "classic/physics/space/SortAndSweepSpace.h"

#include <gtest/gtest.h>

namespace ks::classic::physics {
namespace {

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
        // New bodies go to the front of the active list, so body comes first again only if it has
        // rejoined.
        Physics::createBodyRectangle(&space, nullptr, 10, 10, {.x = 100});
        // The shape alone gives 10 * 10 / 100 = 1, so 7 survives only where nothing is recomputed.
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
        // Taken before the removal, which leaves memberShapes() empty.
        const auto shape = body->memberShapes()[0];
        body->removeShape(*shape);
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
    // The move must come before first is destroyed, to show that its end leaves a shape that now
    // names second alone.
    second->addShape(moved);
    first.reset();
    EXPECT_EQ(kept->body, nullptr);
    EXPECT_EQ(moved->body, second.get());
}

} // namespace
} // namespace ks::classic::physics
