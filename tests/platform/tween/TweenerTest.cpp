/*
 * Runs tweens on a sprite by advancing a simulated clock, and checks the values on the way, the
 * landing and the completion callback. The fixture supplies the runtime, a tweener with a linear
 * default curve, the sprite and a counter of completions.
 */
#include "platform/tween/Tweener.h"
#include "platform/core/Runtime.h"
#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

namespace ks {
namespace {

struct Tweens : testing::Test {
    // Makes a frame last 20 ms, which the times below are multiples of.
    Tweens() { runtime.setFrameRate(50); }

    Callback<> count() {
        return unowned([this] { ++calls; });
    }

    Runtime runtime;
    std::shared_ptr<Tweener> tweener = make<Tweener>(Ease::linear);
    std::shared_ptr<Sprite> sprite = make<Sprite>();
    int calls = 0;
};

TEST_F(Tweens, EveryCurveLandsExactlyAndCompletesOnce) {
    for (const Ease::Curve ease :
         {Ease::linear, Ease::quadInOut, Ease::cubicOut, Ease::expoOut, Ease::backOut, Ease::elasticOut}) {
        calls = 0;
        // Start and end are chosen so that adding up rounded steps could miss 0.1; the check below
        // is for exact equality.
        sprite->setX(-690.3);
        tweener->to(sprite, 0.33, {.x = 0.1}, {.ease = ease, .onComplete = count()});
        // The last frame before 0.33 s; completion is due on the next one.
        runtime.advance(320);
        EXPECT_EQ(calls, 0);
        runtime.advance(200);
        EXPECT_EQ(sprite->x(), 0.1);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(tweener->isTweening(sprite));
    }
}

TEST_F(Tweens, ANewerTweenTakesOverOnlySharedPropertiesOnceItsDelayIsOver) {
    tweener->to(sprite, 1, {.x = 100, .y = 100}, {.onComplete = count()});
    // Until 0.5 s the first tween still moves x, so it is at 40 after 0.4 s. Then x belongs to
    // this one, while the first goes on with y and still completes.
    tweener->to(sprite, 0.1, {.x = 0}, {.delay = 0.5});

    runtime.advance(400);
    EXPECT_DOUBLE_EQ(sprite->x(), 40);
    runtime.advance(600);
    EXPECT_EQ(sprite->position(), (Point{0, 100}));
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweens, AReplacedKilledOrOrphanedTweenNeverCompletes) {
    // They capture the sprite by reference and so act on the one made for the current round. The
    // second shares no property with the running tween and ends it only through Overwrite::All.
    const std::function<void()> endings[] = {[&] { tweener->to(sprite, 1, {.alpha = 1}); },
                                             [&] { tweener->to(sprite, 1, {.x = 1}, {.overwrite = Overwrite::All}); },
                                             [&] { tweener->killTweensOf(sprite); },
                                             [&] { tweener->killAll(); },
                                             [&] { sprite->destroy(); },
                                             [&] { sprite.reset(); }};
    for (const auto& end : endings) {
        sprite = make<Sprite>();
        tweener->to(sprite, 0.1, {.alpha = 0}, {.onComplete = count()});
        // Stops at 80 of 100 ms, while the tween is still running.
        runtime.advance(80);
        end();
        runtime.advance(2000);
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(Tweens, ACallbackMayKillEverythingAndStartAfresh) {
    const auto other = make<Sprite>();
    const auto restart = [&] {
        tweener->killAll();
        tweener->to(sprite, 0.1, {.x = 7});
    };
    tweener->to(sprite, 0.1, {.x = 1}, {.onComplete = unowned(restart)});
    // Due in the same frame as the first tween, whose callback kills it before it can complete, so
    // the count stays 0.
    tweener->to(other, 0.1, {.x = 1}, {.onComplete = count()});
    Tweener::main().to(other, 0.2, {.y = 5});

    runtime.advance(300);

    EXPECT_EQ(sprite->x(), 7);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(other->y(), 5) << "another tweener is not touched";
}

TEST_F(Tweens, FrameTweensCountFramesAndYoyoComesBack) {
    // Two frames of delay, four up by 2 each, four back; the last frame shows that it rests at 0.
    tweener->to(sprite, 4, {.x = 8}, {.delay = 2, .useFrames = true, .repeat = 1, .yoyo = true});
    std::vector<double> path;
    for (int frame = 0; frame < 11; ++frame) {
        runtime.advanceFrames();
        path.push_back(sprite->x());
    }
    EXPECT_EQ(path, (std::vector<double>{0, 0, 2, 4, 6, 8, 6, 4, 2, 0, 0}));
}

TEST_F(Tweens, SpecialPropertiesTurnHideTintAndRunBackwards) {
    sprite->setRotation(170);
    // The short way from 170 to -150 is 40 degrees across 180, so halfway is 190, which reads as
    // -170. Halfway to a full red offset of 255 is 127.5.
    tweener->to(sprite, 1, {.shortRotation = -150, .autoAlpha = 0, .color = ColorTransform::tint(0xFF0000)});
    // Sets the scale to 0 at once and runs back to the 1 it had.
    tweener->from(sprite, 1, {.scale = 0});
    EXPECT_EQ(sprite->scaleY(), 0);

    runtime.advance(500);
    EXPECT_DOUBLE_EQ(sprite->rotation(), -170);
    EXPECT_DOUBLE_EQ(sprite->colorTransform().redOffset, 127.5);
    EXPECT_TRUE(sprite->visible());

    runtime.advance(500);
    // Hidden only when the fade is over, not while it runs.
    EXPECT_FALSE(sprite->visible());
    EXPECT_EQ(sprite->scaleY(), 1);
}

} // namespace
} // namespace ks
