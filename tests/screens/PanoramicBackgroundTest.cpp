#include "platform/display/Bitmap.h"
#include "screens/PanoramicBackground.h"
#include "support/Journey.h"

namespace ks::test {
namespace {

using namespace drive;
using Panorama = screens::PanoramicBackground;
using PanoramaSmoothing = Journey;

/// How many of the panorama's layer pictures are smoothed, of how many.
std::pair<int, int> smoothedLayers(const Panorama& panorama) {
    int smoothed = 0, pictures = 0;
    for (const auto& strip : panorama.children())
        for (const auto& picture : strip->asContainer()->children()) {
            smoothed += dynamic_cast<const Bitmap&>(*picture).smoothing();
            ++pictures;
        }
    return {smoothed, pictures};
}

TEST_F(PanoramaSmoothing, LayersAreSmoothedOnlyAtTheHighestQualityAndLeftAsTheyWereAtTheLowest) {
    open("menu");
    const auto addPanorama = [] {
        return runningShell().addChild(
            make<Panorama>(std::vector<Panorama::Layer>{{"CityForegroundTexture", 185}, {"CityMidgroundTexture", 495}},
                           runningShell()));
    };
    const auto panorama = addPanorama();
    waitFrames();
    EXPECT_EQ(smoothedLayers(*panorama), std::pair(4, 4));

    struct Step {
        std::string_view level;
        int smoothed;
    };
    // Made with smoothing on, a panorama keeps it at the lowest level; one that has panned at a middle level does not.
    for (const auto [level, smoothed] : {Step{"MED", 0}, Step{"LOW", 0}, Step{"HIGH", 4}, Step{"MED", 0}}) {
        click("BTN_Q");
        waitFrames(3);
        ASSERT_EQ(runningShell().quality().level().name, level);
        EXPECT_EQ(smoothedLayers(*panorama), std::pair(smoothed, 4)) << level;
    }
    click("BTN_Q");
    const auto madeAtLow = addPanorama();
    waitFrames(3);
    EXPECT_EQ(smoothedLayers(*madeAtLow), std::pair(4, 4));
    EXPECT_EQ(smoothedLayers(*panorama), std::pair(0, 4));
}

} // namespace
} // namespace ks::test
