/*
 * Drives the scrolling background and the cutscene player inside a running shell, by frames,
 * clicks and keys. The panorama is added to the menu by hand, while the cutscenes are reached once
 * through the shell's own screens and once through a player made for the test, whose DONE events
 * are counted.
 */
#include "common/Global.h"
#include "engine/dynamics/Bundle.h"
#include "game/GameEvent.h"
#include "screens/Cutscene.h"
#include "screens/PanoramicBackground.h"
#include "support/Journey.h"

namespace ks::test {
namespace {

using namespace drive;
using common::Global;
using sound::SoundEngine;

using Scenery = Journey;

TEST_F(Scenery, ThePanoramaScrollsByDepthWithoutAGapAndRestsAtTheLowestQuality) {
    using Panorama = screens::PanoramicBackground;
    open("menu");
    const auto panorama = runningShell().addChild(make<Panorama>(
        std::vector<Panorama::Layer>{{"CityForegroundTexture", 185}, {"CityMidgroundTexture", 495}}, runningShell()));
    const auto front = panorama->getChildAt(1);
    waitFrames(10);
    // Ten frames move the front layer 30 to the left and the one behind it 15, half as far, which
    // gives the depth.
    EXPECT_EQ(front->x(), -30);
    EXPECT_EQ(panorama->getChildAt(0)->x(), -15);

    // The left edge may not pass to the right of 0, nor the right edge fall short of the stage. At
    // 3 a frame the loop covers about 3000 of travel.
    for (int frame = 0; frame < 1000; ++frame, waitFrames())
        ASSERT_TRUE(front->x() <= 0 && front->x() + front->width() >= Stage::WIDTH) << front->x();

    // Two clicks go from HIGH through MED to LOW, where the layers stop.
    click("BTN_Q");
    click("BTN_Q");
    const double resting = front->x();
    waitFrames(10);
    EXPECT_EQ(front->x(), resting);
}

TEST_F(Scenery, ASkippedCutsceneCountsAsSeenAndTakesItsMusicAway) {
    open("cutscene CutsceneCampaignOutro");
    wait(1000);
    EXPECT_TRUE(SoundEngine::isPlaying("CutsceneCampaignOutroMusic"));
    click("skip_btn");
    wait(600);
    EXPECT_EQ(state(), "map");
    EXPECT_FALSE(SoundEngine::isPlaying("CutsceneCampaignOutroMusic"));

    // Asked after a restart, so the flag has to outlive the run in which the cutscene was skipped.
    restart();
    open("map");
    EXPECT_TRUE(Global::cutscenesPlayed().getBool("CutsceneCampaignOutro"));
}

TEST_F(Scenery, AnUnknownCutsceneIsLoggedAndWaitsToBeSkipped) {
    open("menu");
    int ends = 0;
    const auto player = runningShell().addChild(make<screens::Cutscene>());
    player->addEventListener(game::GameEvent::DONE, unowned([&] { ++ends; }));
    player->show("Nonsense");
    waitFrames();
    EXPECT_TRUE(shows("Failed to load cutscene 'Nonsense'."));
    debug::Debug::clearLoggedErrors();

    // Takes away the console that the error opened, so the screens run again. In the second that
    // follows an unknown cutscene could end by itself, and the count has to be 0 still.
    key("Grave");
    wait(1000);
    EXPECT_EQ(ends, 0);
    click("skip_btn");
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace ks::test
