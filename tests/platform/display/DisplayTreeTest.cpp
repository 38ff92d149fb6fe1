/*
 * Checks the tree of display objects under the stage: the order of children, the events sent when
 * objects join or leave, transforms and bounds, and hit tests on drawn shapes. The fixture gives
 * each test a fresh runtime and its stage, and the tests hang boxes on that stage. Expected
 * coordinates follow from nesting, where a child's own transform applies first and its parent's
 * after it.
 */
#include "platform/core/Error.h"
#include "platform/core/Runtime.h"
#include "platform/display/Boxes.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

#include <functional>
#include <gtest/gtest.h>

namespace ks::test {
namespace {

// Members are built in the order they are declared, so the runtime must stay above the stage that
// is looked up while it runs.
struct DisplayTree : testing::Test {
    Runtime runtime;
    Stage& stage = Stage::current();
};

TEST_F(DisplayTree, AddingAChildAgainRaisesItWithoutEvents) {
    const auto a = addBox(stage, "a", {});
    addBox(stage, "b", {});
    int added = 0;
    stage.addEventListener(Event::ADDED, unowned([&] { ++added; }));

    // The child already belongs to the stage, so it only moves from index 0 to the top index 1,
    // and no ADDED event is sent.
    stage.addChild(a);
    EXPECT_EQ(stage.getChildIndex(a), 1);
    EXPECT_EQ(added, 0);

    addBox(*a, "c", {});
    EXPECT_EQ(added, 1) << "a real addition bubbles";
    // The box c lies inside a, so adding a to it would close a loop in the tree.
    EXPECT_THROW(stage.child<Sprite>("a.c")->addChild(a), ArgumentError);
    EXPECT_THROW(stage.child("a.d"), ArgumentError);
    EXPECT_THROW(stage.getChildAt(2), RangeError);
}

// A child that the stage keeps on top goes back above the others after every way of adding or raising one, and
// only the one kept last is kept.
TEST_F(DisplayTree, AChildKeptOnTopStaysAboveWhateverIsAddedOrRaisedAfterIt) {
    const struct {
        const char* raise;
        std::function<void(const std::shared_ptr<Sprite>& other, const std::shared_ptr<Sprite>& kept)> act;
    } cases[] = {
        {"a new child", [&](auto&, auto&) { addBox(stage, "new", {}); }},
        {"a new child at the top index", [&](auto&, auto&) { stage.addChildAt(make<Sprite>(), stage.numChildren()); }},
        {"a child added again", [&](auto& other, auto&) { stage.addChild(other); }},
        {"a child brought to the front", [](auto& other, auto&) { other->bringToFront(); }},
        {"a child moved to the top index", [&](auto& other, auto&) { stage.setChildIndex(other, 2); }},
        {"a swap with the kept child", [&](auto& other, auto& kept) { stage.swapChildren(other, kept); }},
    };
    // Every case starts from the same three children, with kept in the middle at index 1, so a
    // case cannot pass merely because kept was added last.
    for (const auto& [raise, act] : cases) {
        stage.removeChildren();
        const auto other = addBox(stage, "other", {});
        const auto kept = addBox(stage, "kept", {});
        addBox(stage, "last", {});
        stage.keepOnTop(kept);
        EXPECT_EQ(stage.getChildIndex(kept), 2) << "raised as soon as it is kept";
        act(other, kept);
        EXPECT_EQ(stage.children().back(), kept) << raise;
    }

    // The last case swaps children and adds none, so its kept child is still on the stage and
    // still held on top when the next box arrives.
    const auto first = stage.child("kept");
    const auto next = addBox(stage, "next", {});
    EXPECT_EQ(stage.children().back(), first);
    stage.keepOnTop(next);
    EXPECT_EQ(stage.children().back(), next);
    stage.setChildIndex(first, 0);
    EXPECT_EQ(stage.getChildIndex(first), 0) << "one at a time: the one kept before goes where it is put";
    stage.removeChild(next);
    // Removal does not end the hold: index 0 is asked for, but the child lands on top.
    stage.addChildAt(next, 0);
    EXPECT_EQ(stage.children().back(), next) << "a kept child that comes back goes on top";
}

TEST_F(DisplayTree, ASubtreeHearsOnceThatItJoinsAndLeavesTheStage) {
    const auto screen = make<Sprite>();
    const auto button = addBox(*screen, "button", {});
    std::string log;
    button->addEventListener(Event::ADDED_TO_STAGE, unowned([&] { log += "joined "; }));
    // While the event is sent the button still knows its stage, so the log says "leaving".
    // Destroying the screen inside the handler, in the middle of its removal, must not send the
    // event a second time.
    button->addEventListener(Event::REMOVED_FROM_STAGE, unowned([&] {
                                 log += button->stage() ? "leaving" : "gone";
                                 screen->destroy();
                             }));

    stage.addChild(screen);
    stage.removeChild(screen);

    EXPECT_EQ(log, "joined leaving");
    EXPECT_EQ(stage.numChildren(), 0);
}

TEST_F(DisplayTree, TheFrameEventReachesObjectsOffTheStageUntilTheyAreDestroyed) {
    const auto loose = make<Shape>();
    int frames = 0;
    loose->addEventListener(Event::ENTER_FRAME, unowned([&] { ++frames; }));

    // The shape is never added to the stage, yet it hears all three frames. The three after
    // destroy add nothing.
    runtime.advanceFrames(3);
    loose->destroy();
    runtime.advanceFrames(3);

    EXPECT_EQ(frames, 3);
}

TEST_F(DisplayTree, PointsAndBoundsFollowNestedTransforms) {
    const auto outer = stage.addChild(make<Sprite>());
    outer->setPosition(100, 50);
    outer->setScale(2);
    const auto inner = addBox(*outer, "inner", {0, 0, 30, 10});
    // Angles are brought back into one turn, so 450 reads as 90.
    inner->setRotation(450);

    EXPECT_EQ(inner->rotation(), 90);
    // The turn takes (30, 0) to (0, 30), the outer scale makes it (0, 60) and the outer position
    // (100, 110).
    EXPECT_NEAR(inner->localToGlobal({30, 0}).y, 110, 1e-9);
    EXPECT_NEAR(inner->globalToLocal({80, 50}).y, 10, 1e-9);
    // Turned by 90 degrees, the 30 by 10 box spans x from -10 to 0 and y from 0 to 30. On the
    // stage its left edge is 100 - 2 * 10 = 80. Width and height are measured in the parent's
    // units: 10 for inner, and 2 * 30 = 60 for outer.
    EXPECT_NEAR(inner->getBounds(&stage).x, 80, 1e-9);
    EXPECT_NEAR(inner->width(), 10, 1e-9);
    EXPECT_NEAR(outer->height(), 60, 1e-9);
}

TEST_F(DisplayTree, SettingASizeSetsTheScaleEvenFromZero) {
    const auto box = addBox(stage, "box", {0, 0, 40, 20});
    // At scale 0 the present width is 0 and cannot be divided by. The new scale has to come from
    // the unscaled size: 80 / 40 = 2 and 10 / 20 = 0.5.
    box->setScale(0);
    box->setWidth(80);
    box->setHeight(10);
    EXPECT_EQ(box->scaleX(), 2);
    EXPECT_EQ(box->scaleY(), 0.5);
}

TEST_F(DisplayTree, AMatrixSurvivesBeingTakenApart) {
    const auto shape = make<Shape>();
    for (const Matrix& matrix :
         {Matrix{-2, 0, 0, 1}, Matrix{1, 0, 0, -3}, Matrix{1, 0.5, 0.25, 2}, Matrix{0, 1, 1, 0}}) {
        shape->setMatrix(matrix);
        // Setting the rotation to the value just read must change nothing, even where the matrix
        // mirrors, skews or swaps the axes. The moved point is compared, not the parts, since
        // different parts can describe the same matrix.
        shape->setRotation(shape->rotation());
        EXPECT_LT((shape->matrix().transform({3, 7}) - matrix.transform({3, 7})).length(), 1e-9);
    }
}

TEST_F(DisplayTree, ShapeTestsSeeHolesStrokesMasksAndScrollRectangles) {
    const auto ring = stage.addChild(make<Sprite>());
    ring->graphics().beginFill(0);
    ring->graphics().drawCircle(50, 50, 50);
    // A second circle within the same fill cuts a hole, so the centre of the ring is no hit.
    ring->graphics().drawCircle(50, 50, 20);
    ring->graphics().endFill();
    ring->graphics().lineStyle(10);
    ring->graphics().moveTo(0, 200);
    ring->graphics().lineTo(100, 200);

    // The stroke is 10 thick around y = 200 and covers 195 to 205, so 204 hits and 194 misses. The
    // point (5, 5) is in the corner of the bounding box but outside the circle.
    const std::pair<Point, bool> cases[] = {
        {{10, 50}, true}, {{50, 50}, false}, {{5, 5}, false}, {{50, 204}, true}, {{50, 194}, false}};
    for (const auto& [point, hit] : cases) {
        EXPECT_EQ(ring->hitTestPoint(point, true), hit) << point.x << ", " << point.y;
        // Without the shape flag only the bounding box counts, and every one of these points lies
        // in it.
        EXPECT_TRUE(ring->hitTestPoint(point));
    }

    // The mask covers x from 50 to 100, so the left side of the ring no longer hits.
    ring->setMask(addBox(stage, "mask", {50, 0, 50, 100}));
    EXPECT_FALSE(ring->hitTestPoint({10, 50}, true));
    EXPECT_TRUE(ring->hitTestPoint({90, 50}, true));
    ring->mask()->setScaleX(0);
    EXPECT_FALSE(ring->hitTestPoint({90, 50}, true)) << "a flat mask shows nothing";

    ring->setMask(nullptr);
    // The corner of the scroll rectangle moves to the ring's origin, so (50, 10) now shows what
    // was drawn at (50, 200), on the line. The point at x = 70 is beyond the rectangle's width of
    // 60.
    ring->setScrollRect(Rectangle{0, 190, 60, 20});
    EXPECT_TRUE(ring->hitTestPoint({50, 10}, true));
    EXPECT_FALSE(ring->hitTestPoint({70, 10}, true));
}

} // namespace
} // namespace ks::test
