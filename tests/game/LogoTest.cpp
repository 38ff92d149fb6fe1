/*
 * Plays the logo clip on a simulated stage and checks when its callback runs, what happens on
 * early removal, and how the started manner treats the frame rate. The clip advances only with the
 * runtime's frames, and in its default manner only while it is on the stage.
 */
#include "game/QVLogo.h"
#include "platform/audio/Mixer.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

namespace ks::test {
using game::QVLogo;

TEST(Logo, PlaysOnceShownAndItsCallbackMayDestroyIt) {
    Runtime runtime;
    auto logo = make<QVLogo>();
    const int frames = logo->totalFrames();
    ASSERT_GE(frames, QVLogo::STILL_FRAME);
    logo->init(unowned([&] { destroyAndReset(logo); }));
    runtime.advanceFrames(5);
    Stage::current().addChild(logo);
    // The five frames spent off the stage do not count. The clip begins on frame 1, so it needs
    // totalFrames - 1 advances to reach its end, and this stops one short.
    runtime.advanceFrames(frames - 2);
    EXPECT_NE(logo, nullptr);
    runtime.advanceFrames(1);
    EXPECT_EQ(logo, nullptr);
}

TEST(Logo, TakenOffEarlyItFallsSilentAndNeverCallsBack) {
    Runtime runtime;
    const auto logo = Stage::current().addChild(make<QVLogo>());
    logo->init(unowned([] { ADD_FAILURE(); }));
    runtime.advanceFrames(5);
    logo->removeFromParent();
    EXPECT_EQ(Mixer::current().channels().at(0)->volume(), 0);
    // Putting the logo back for its full length must not revive the callback.
    Stage::current().addChild(logo);
    runtime.advanceFrames(logo->totalFrames());
}

TEST(Logo, InGameOneItWaitsForStartAndBorrowsTheFrameRate) {
    Runtime runtime;
    runtime.setFrameRate(120);
    const auto logo = Stage::current().addChild(make<QVLogo>(Library::main(), QVLogo::Manner::Started));
    logo->init(unowned([&] { logo->removeFromParent(); }));
    logo->initAsStatic();
    runtime.advanceFrames(200);
    EXPECT_EQ(runtime.frameRate(), 45);
    logo->start();
    // The still picture stands at STILL_FRAME, so only the frames after it remain to be played.
    runtime.advanceFrames(logo->totalFrames() - QVLogo::STILL_FRAME);
    EXPECT_EQ(runtime.frameRate(), 120);
}

} // namespace ks::test
