/*
 * Plays clips from the test pack and checks their frames, labels, children, scripts, button
 * states, hits and sound volume. The fixture hands a library to the runtime, where clips made by
 * name find it, and time moves only when a test advances frames. The frame numbers and child names
 * expected here belong to the clips in data/test.pack.
 */
#include "platform/library/MovieClip.h"

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundChannel.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/display/StageInput.h"
#include "platform/library/Library.h"
#include "platform/text/TextField.h"

#include <gtest/gtest.h>

namespace ks::test {
namespace {

struct MovieClipTest : testing::Test {
    Runtime runtime;
    Library& library = runtime.provide(make<Library>("data/test.pack"));

    // Notes the frame after each step, so the list begins with the frame that follows the starting
    // one.
    std::vector<int> framesPlayed(const MovieClip& clip, int count) {
        std::vector<int> frames;
        while (count-- > 0) {
            runtime.advanceFrames();
            frames.push_back(clip.currentFrame());
        }
        return frames;
    }
};

TEST_F(MovieClipTest, PlaysOffStageThroughLoopsJumpsAndStops) {
    // Spinner has four frames and wraps from 4 to 1. Looper jumps from 4 back to 3 and so never
    // returns to its beginning.
    EXPECT_EQ(framesPlayed(*library.createClip("Spinner"), 5), (std::vector{2, 3, 4, 1, 2}));
    EXPECT_EQ(framesPlayed(*library.createClip("Looper"), 6), (std::vector{2, 3, 4, 3, 4, 3}));

    const auto door = library.createClip("Door");
    // Door stands still on frame 1 until it is told to play; from 5 it runs through 6 to 7 and
    // stays there.
    EXPECT_EQ(framesPlayed(*door, 2), (std::vector{1, 1}));
    door->gotoAndPlay(5);
    EXPECT_EQ(framesPlayed(*door, 3), (std::vector{6, 7, 7}));
}

TEST_F(MovieClipTest, FramesOutOfRangeClampAndUnknownLabelsChangeNothing) {
    const auto door = library.createClip("Door");
    door->gotoAndStop(99);
    EXPECT_EQ(door->currentFrame(), 7);
    door->gotoAndStop(0);
    EXPECT_EQ(door->currentFrame(), 1);
    door->gotoAndPlay(4);
    // No frame has this label, so the call neither moves the clip nor stops it: it stays within
    // "opening" and goes on playing.
    door->gotoAndStop("ajar");
    EXPECT_EQ(door->currentLabel(), "opening");
    EXPECT_TRUE(door->isPlaying());
}

TEST_F(MovieClipTest, ChildrenComeAndGoInTheirPlaceBeneathWhatCodeAdded) {
    const auto door = library.createClip("Door");
    // Added while the clip is on frame 1, before the children of "opening" exist. Those must still
    // be placed beneath it, in their own order.
    door->addChild(make<Sprite>())->setName("added");
    door->gotoAndStop("opening");

    std::vector<std::string> names;
    for (const auto& child : door->children())
        names.push_back(child->name());
    EXPECT_EQ(names, (std::vector<std::string>{"panel_mc", "spinner_mc", "held_mc", "added"}));

    // The door is stopped, but the clips inside it play on.
    runtime.advanceFrames();
    EXPECT_EQ(door->clip("spinner_mc")->currentFrame(), 2);
    EXPECT_EQ(door->clip("held_mc")->currentFrame(), 3);
    // After a visit to "open" the spinner is back on frame 1 instead of going on from 2.
    door->gotoAndStop("open");
    door->gotoAndStop("opening");
    EXPECT_EQ(door->clip("spinner_mc")->currentFrame(), 1);
}

TEST_F(MovieClipTest, KeysMoveAChildAndLeaveItWhatCodeSet) {
    const auto door = library.createClip("Door");
    const auto panel = door->clip("panel_mc");
    panel->setScale(3);
    panel->setX(-1);
    // No key has moved the panel by frame 3, so the x set by code stays.
    door->gotoAndStop(3);
    EXPECT_EQ(panel->x(), -1);

    door->gotoAndStop(5);
    // By frame 5 the timeline has set position and alpha, which replaces the x set by code. It
    // does not touch the scale, so the 3 remains.
    EXPECT_EQ(panel->position(), (Point{30, 5}));
    EXPECT_EQ(panel->alpha(), 0.5);
    EXPECT_EQ(panel->scaleX(), 3);
}

TEST_F(MovieClipTest, ScriptsAndClassesReachNestedInstances) {
    struct Spinner : MovieClip {
        Spinner() : MovieClip("Spinner") {}
    };
    // The class and the script are registered before the card is created, so that the spinner
    // nested in it is built as a Spinner and carries the script.
    library.bind<Spinner>("Spinner");
    library.addFrameScript("Spinner", 3, [](MovieClip& clip) { clip.gotoAndStop(1); });

    const auto card = library.createClip("Card");
    // The script runs as soon as frame 3 is reached and sends the clip back within the same step,
    // so 3 never shows in the list.
    EXPECT_EQ(framesPlayed(*card->child<Spinner>("container_mc.spinner_mc"), 4), (std::vector{2, 1, 1, 1}));
}

TEST_F(MovieClipTest, AScriptMayDestroyItsOwnClip) {
    std::shared_ptr<MovieClip> clip = library.createClip("Spinner");
    const std::weak_ptr<MovieClip> watched = clip;
    // Drops the last outside pointer while the clip is still running its own script. The clip has
    // to survive until the script returns and be gone once the frames are over.
    clip->addFrameScript(2, unowned([&] { destroyAndReset(clip); }));
    runtime.advanceFrames(3);
    EXPECT_TRUE(watched.expired());
}

TEST_F(MovieClipTest, ALayoutHasFieldsDataAndAButtonThatFollowsTheMouse) {
    // The card must be on the stage, or the mouse would not reach its button.
    const auto card = Stage::current().addChild(library.createClip("Card"));
    EXPECT_EQ(card->child<TextField>("title_txt")->text(), "Title");
    EXPECT_EQ(card->data()["kind"].toText(), "example");
    EXPECT_EQ(card->width(), 120);

    const auto button = card->clip("ok_btn");
    StageInput& input = StageInput::current();
    input.mouseMove({100, 55});
    EXPECT_EQ(button->currentLabel(), "up");
    input.mouseMove({61, 49});
    EXPECT_EQ(button->currentLabel(), "over");
    input.mouseDown({61, 51});
    EXPECT_EQ(button->currentLabel(), "down");
    // The button is taken off the stage while pressed, with no mouse event to release it, and must
    // not come back looking pressed.
    card->removeFromParent();
    EXPECT_EQ(button->currentLabel(), "up");
}

TEST_F(MovieClipTest, HitsFollowTheInkAndTheMask) {
    const auto ring = library.createClip("Ring");
    EXPECT_TRUE(ring->hitTestPoint({15, 0}, true));
    // The middle of the ring is empty, so it misses although it lies within the bounds.
    EXPECT_FALSE(ring->hitTestPoint({0, 0}, true));

    const auto peephole = library.createClip("Peephole");
    EXPECT_TRUE(peephole->hitTestPoint({2, 2}, true));
    // The mask cuts this point away, while (2, 2) still shows.
    EXPECT_FALSE(peephole->hitTestPoint({8, 2}, true));
}

TEST_F(MovieClipTest, AClipsVolumeReachesTheSoundsOfNestedFrames) {
    const auto belfry = library.createClip("Belfry");
    // Set before any sound has started, so a channel opened later by a nested clip must take the
    // volume over.
    belfry->setSoundVolume(0.5);
    runtime.advanceFrames(3);
    // Stops the test here if no channel plays, as the next line reads the first one.
    ASSERT_EQ(Mixer::current().channels().size(), 1u);
    EXPECT_EQ(Mixer::current().channels()[0]->volume(), 0.5);
    // This time the channel is already playing, and the change must reach it as well.
    belfry->setSoundVolume(0);
    EXPECT_EQ(Mixer::current().channels()[0]->volume(), 0);
}

} // namespace
} // namespace ks::test
