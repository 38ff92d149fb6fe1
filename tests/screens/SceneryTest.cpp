/*
 * Checks the moving scenery of the running game: a two-layer panorama added over the title, and
 * cutscenes. The panorama tests step frame by frame and click the quality button, reading strip
 * positions and picture smoothing after each change. The cutscene tests skip one that exists and
 * one that does not, and check what is left afterwards.
 */
#include "common/Global.h"
#include "engine/dynamics/Bundle.h"
#include "game/GameEvent.h"
#include "platform/display/Bitmap.h"
#include "screens/Cutscene.h"
#include "screens/PanoramicBackground.h"
#include "support/Journey.h"

namespace ks::test {
namespace {

using namespace drive;
using common::Global;
using sound::SoundEngine;

using Scenery = Journey;
using Panorama = screens::PanoramicBackground;

/// The city's panorama of two layers, over the title.
std::shared_ptr<Panorama> addPanorama() {
    return runningShell().addChild(make<Panorama>(
        std::vector<Panorama::Layer>{{"CityForegroundTexture", 185}, {"CityMidgroundTexture", 495}}, runningShell()));
}

/// How many of the panorama's layer pictures are smoothed, of how many.
std::pair<int, int> smoothedLayers(const Panorama& panorama) {
    // Each strip holds the pictures of one layer, and a smoothed picture adds 1 to the first
    // count. The cast is to a reference, so a child that is not a Bitmap throws instead of being
    // miscounted.
    int smoothed = 0, pictures = 0;
    for (const auto& strip : panorama.children())
        for (const auto& picture : strip->asContainer()->children()) {
            smoothed += dynamic_cast<const Bitmap&>(*picture).smoothing();
            ++pictures;
        }
    return {smoothed, pictures};
}

TEST_F(Scenery, ThePanoramaScrollsByDepthWithoutAGapAndRestsAtTheLowestQuality) {
    open("menu");
    const auto panorama = addPanorama();
    const auto front = panorama->getChildAt(1);
    waitFrames(10);
    // In the same 10 frames the front strip moves 30 pixels and the one behind it 15, which gives
    // the depth.
    EXPECT_EQ(front->x(), -30);
    EXPECT_EQ(panorama->getChildAt(0)->x(), -15);

    // The strip must start at or left of the stage's left edge and end at or beyond its right
    // edge. At about 3 pixels a frame, 1000 frames call for some 3000 pixels of scrolling, checked
    // at every frame.
    for (int frame = 0; frame < 1000; ++frame, waitFrames())
        ASSERT_TRUE(front->x() <= 0 && front->x() + front->width() >= Stage::WIDTH) << front->x();

    // Quality starts at the highest level, so two clicks pass the middle one and reach the lowest.
    click("BTN_Q");
    click("BTN_Q");
    // At the earlier pace 10 more frames would shift the strip by 30 pixels, so an equal position
    // shows that it rests.
    const double resting = front->x();
    waitFrames(10);
    EXPECT_EQ(front->x(), resting);
}

using PanoramaSmoothing = Journey;

TEST_F(PanoramaSmoothing, LayersAreSmoothedOnlyAtTheHighestQualityAndLeftAsTheyWereAtTheLowest) {
    open("menu");
    const auto panorama = addPanorama();
    waitFrames();
    EXPECT_EQ(smoothedLayers(*panorama), std::pair(4, 4));

    struct Step {
        std::string_view level;
        int smoothed;
    };
    // Made with smoothing on, a panorama keeps it at the lowest level; one that has panned at a middle level does not.
    for (const auto [level, smoothed] : {Step{"MED", 0}, Step{"LOW", 0}, Step{"HIGH", 4}, Step{"MED", 0}}) {
        // The button goes from HIGH to MED to LOW and back to HIGH, so the order of the steps has
        // to follow that cycle.
        click("BTN_Q");
        waitFrames(3);
        ASSERT_EQ(runningShell().quality().level().name, level);
        EXPECT_EQ(smoothedLayers(*panorama), std::pair(smoothed, 4)) << level;
    }
    // The loop ended at MED, so this click reaches LOW, where the new panorama keeps its 4
    // smoothed pictures and the old one its 0.
    click("BTN_Q");
    const auto madeAtLow = addPanorama();
    waitFrames(3);
    EXPECT_EQ(smoothedLayers(*madeAtLow), std::pair(4, 4));
    EXPECT_EQ(smoothedLayers(*panorama), std::pair(0, 4));
}

TEST_F(Scenery, ASkippedCutsceneCountsAsSeenAndTakesItsMusicAway) {
    open("cutscene CutsceneCampaignOutro");
    wait(1000);
    EXPECT_TRUE(SoundEngine::isPlaying("CutsceneCampaignOutroMusic"));
    click("skip_btn");
    wait(600);
    EXPECT_EQ(state(), "map");
    EXPECT_FALSE(SoundEngine::isPlaying("CutsceneCampaignOutroMusic"));

    // The mark is read after a restart, so it has to outlast the run that skipped the cutscene.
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

    key("Grave");
    wait(1000);
    // A second has passed without an end, so the failed load does not finish the cutscene by
    // itself; the skip button then ends it exactly once.
    EXPECT_EQ(ends, 0);
    click("skip_btn");
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace ks::test
