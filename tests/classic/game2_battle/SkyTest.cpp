/*
 * Checks the sky picture built for a landscape's weather and time of day against the library
 * textures it comes from. Each test asks the scenery code for a sky, then compares its size, scale
 * and a few sample pixels with a picture prepared here. Overcast weather must cover the time of
 * day with darkened weather pixels, while clear weather must leave the time of day untouched.
 */
#include "classic/game2/GameContext.h"
#include "classic/game2/enums/Landscape.h"
#include "classic/game2/utils/Scenery.h"
#include "platform/core/Runtime.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/library/Library.h"

#include <gtest/gtest.h>

namespace ks::classic::game2 {
namespace {

using EM = EnvironmentMaterial;

// The points reach column 759 and row 549, the last ones of a 760 by 550 picture, so a sky painted
// a little short or shifted would show.
constexpr Point SAMPLES[] = {{0, 0}, {5, 3}, {380, 120}, {759, 300}, {200, 549}};

class Game2Sky : public testing::Test {
protected:
    // Runs before the members go, so the context is torn down while the runtime is still alive.
    ~Game2Sky() override { context->destroy(); }

    // The cast gives null if the sky is not a plain bitmap, so callers assert the result before
    // using it.
    std::shared_ptr<Bitmap> skyOf(std::string_view weather, std::string_view time) {
        Landscape landscape;
        landscape.weather = weather;
        landscape.time = time;
        return std::dynamic_pointer_cast<Bitmap>(Scenery::createSky(*context, landscape));
    }

    Runtime runtime;
    std::shared_ptr<GameContext> context = make<GameContext>(KPS2BZ);
};

TEST_F(Game2Sky, OvercastIsTheTintedWeatherPaintedIntoTheTimeOfDaysSky) {
    const auto time = EM::getTexture(context->library(), EM::TIME_NIGHT);
    const auto weather = EM::getTexture(context->library(), EM::WEATHER_RAIN);
    // Multiplying by 0x5F scales each colour channel by 95/255, so full white darkens to 95.
    weather->colorTransform(weather->rect(), ColorTransform::multiply(0x5F5F5F));

    // All three kinds are compared with the rain texture, since they share one overcast picture.
    for (const std::string_view overcast : {EM::WEATHER_RAIN, EM::WEATHER_SNOW, EM::WEATHER_CLOUDY}) {
        const auto sky = skyOf(overcast, EM::TIME_NIGHT);
        ASSERT_TRUE(sky);
        EXPECT_TRUE(sky->colorTransform().isIdentity()) << "the tint is in the weather's pixels, not over the sky";
        EXPECT_EQ(sky->bitmapData()->rect(), time->rect());
        // Only the width is stretched, to 800: a 760 wide texture gets a factor of about 1.053.
        EXPECT_DOUBLE_EQ(sky->scaleX(), 800.0 / time->width());
        EXPECT_DOUBLE_EQ(sky->scaleY(), 1);
        for (const Point at : SAMPLES)
            EXPECT_EQ(sky->bitmapData()->getPixel32(toInt32(at.x), toInt32(at.y)),
                      weather->getPixel32(toInt32(at.x), toInt32(at.y)))
                << overcast << " at " << at.x << ", " << at.y;
    }
}

TEST_F(Game2Sky, AClearSkyIsTheTimeOfDaysToItsTopRow) {
    const auto time = EM::getTexture(context->library(), EM::TIME_EVENING);
    const auto sky = skyOf(EM::WEATHER_CLEAR, EM::TIME_EVENING);
    ASSERT_TRUE(sky);
    EXPECT_TRUE(sky->colorTransform().isIdentity());
    for (const Point at : SAMPLES)
        EXPECT_EQ(sky->bitmapData()->getPixel32(toInt32(at.x), toInt32(at.y)),
                  time->getPixel32(toInt32(at.x), toInt32(at.y)))
            << at.x << ", " << at.y;
}

} // namespace
} // namespace ks::classic::game2
