/*
 * Checks display helpers mostly by exact values: positions, bounds, and single pixels read back
 * from a bitmap they were drawn to. The two-coloured texture of halves makes a shift or a repeat
 * visible, because the colour at a column tells which half of a tile landed there. Where display
 * objects are needed, a Runtime or a Battle is set up first and outlives them. The sky tests share
 * a fixture that holds the runtime and a context.
 */
#include "Battle.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/enums/Landscape.h"
#include "classic/game2/utils/CameraSprite.h"
#include "classic/game2/utils/ParallaxBackground.h"
#include "classic/game2/utils/ParallaxScrollingBitmap.h"
#include "classic/game2/utils/PopUp.h"
#include "classic/game2/utils/Scenery.h"
#include "classic/game2/utils/SocialNetwork.h"
#include "classic/game2/utils/TextureRect.h"
#include "classic/game2/utils/TextureTerrain.h"
#include "harness/Driver.h"
#include "platform/core/Runtime.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/library/Library.h"

namespace ks::test {
namespace {

using namespace classic;
using namespace classic::game2;

constexpr std::uint32_t RED = 0xFFFF0000, BLUE = 0xFF0000FF;

/// Red in its left half, blue in its right.
std::shared_ptr<BitmapData> halves(int width, int height) {
    auto texture = std::make_shared<BitmapData>(width, height, true, BLUE);
    texture->fillRect(Rectangle(0, 0, width / 2, height), RED);
    return texture;
}

TEST(CameraSprite, KeepsItsViewInsideTheEdge) {
    Runtime runtime;
    const auto world = make<CameraSprite>(800, 550);
    world->cameraEdge = Rectangle{0, 0, 1100, 800};
    // Zoom 1 shows 800 by 550, so looking at the bottom left corner of an edge 800 high puts the
    // view's top at 800 - 550 = 250 and the world at y = -250.
    world->lookAt({0, 800}, 1);
    EXPECT_EQ(world->position(), (Point{0, -250}));
    // Now the view measures 1600 by 1100, more than the edge in both directions. Its bottom stays
    // at 800, hence a top of -300.
    world->setCameraZoom(0.5);
    EXPECT_EQ(world->view(), (Rectangle{0, -300, 1600, 1100})) << "too large a view keeps to the left and the bottom";
}

TEST(TextureRect, RepeatsItsTextureAtItsOwnSize) {
    Runtime runtime;
    // The height is 100 * 0.3 = 30. Scaling x by 1.5 widens the rect from 20 to 30 around its
    // centre but leaves the tile 20 wide.
    const auto rect = make<TextureRect>(halves(20, 100), Tiling{.scaleY = 0.3});
    rect->setTexScaleX(1.5);
    EXPECT_EQ(rect->getBounds(rect.get()), (Rectangle{-15, -15, 30, 30}));
    BitmapData picture(30, 30);
    // Shifts the corner at -15, -15 to pixel 0, 0. Column 25 is then column 5 of the second tile,
    // so it is red again.
    picture.draw(*rect, {.matrix = Matrix::translation(15, 15)});
    EXPECT_EQ((std::array{picture.getPixel32(5, 9), picture.getPixel32(15, 9), picture.getPixel32(25, 9)}),
              (std::array{RED, BLUE, RED}));
}

TEST(TextureTerrain, MovesWithinItsLimitsAndBakesWithoutSeams) {
    Runtime runtime;
    const auto terrain = make<TextureTerrain>();
    terrain->init(halves(760, 386), {}, 3);
    // Heights count up from the bottom and positions from another level: the limits 100 and 350
    // come back as -20 and 230, still 250 apart. 12.38 lies between them and only loses its second
    // decimal.
    terrain->setMinMaxHeight(100, 350);
    terrain->importYPositions(std::array{-30.0, 400.0, 12.38});
    // Two values for three points, and the index 3 just past the last point, must both leave the
    // terrain as it was.
    terrain->importYPositions(std::array{0.0, 0.0});
    terrain->setPointY(3, 0);
    EXPECT_EQ(terrain->exportYPositions(), (std::vector<double>{-20, 230, 12.3}));
    // 275 is halfway between the first two points, whose positions average (-20 + 230) / 2 = 105.
    // The surface itself does not count as above the terrain.
    EXPECT_EQ(terrain->getIntersectionPoint(275).y, 575);
    EXPECT_TRUE(terrain->isAboveTerrain(275, 574));
    EXPECT_FALSE(terrain->isAboveTerrain(275, 575));
    // Positions off either end are held to the first and last index, 0 and 2.
    EXPECT_EQ(terrain->getIndexFromX(-40) + terrain->getIndexFromX(5000), 2u);

    const auto baked = TextureTerrain::createBitmapData(halves(760, 386), terrain->points());
    EXPECT_EQ(baked->rect(), (Rectangle{0, 0, 1100, 380}));
    EXPECT_EQ(baked->alphaAt({100, 100}), 0);
    // The texture repeats after 760 columns, so column 900 shows column 140, in the red half.
    EXPECT_EQ(baked->getPixel32(900, 300), RED);
    // Half steps also probe between whole pixels, where a gap between neighbouring pieces would
    // show as a lower alpha.
    for (double x = 1; x < 1099; x += 0.5)
        ASSERT_EQ(baked->alphaAt({x, 300}), 255) << x;
}

TEST(ParallaxBackground, LayersWrapAtTheirOwnSpeedsAndHideByQuality) {
    Battle battle;
    const auto parallax = make<ParallaxBackground>(*battle.context, 1066, 800, 2);
    parallax->addLayerAt(halves(760, 10), 1, 20);
    parallax->addLayerAt(halves(760, 10), 0, 0, 0.5);
    // The background was made for two layers, so index 2 is refused. Index 1 was added before
    // index 0, yet index 0 must still end up at the back.
    parallax->addLayerAt(halves(760, 10), 2, 0);
    ASSERT_EQ(parallax->numChildren(), 2);
    const auto& back = dynamic_cast<ParallaxScrollingBitmap&>(*parallax->getChildAt(0));

    // At half speed the back layer moves by -40.75, cut to -40, and wraps to 760 - 40 = 720.
    // Screen column 60 is then texture column 780 - 760 = 20, which is red. The front layer, at y
    // 20, has moved further and shows blue there.
    parallax->setCameraX(-81.5);
    parallax->render();
    EXPECT_EQ(back.leftIndex(), 720);
    BitmapData picture(1066, 30);
    picture.draw(*parallax);
    EXPECT_EQ((std::array{picture.getPixel32(60, 5), picture.getPixel32(60, 25), picture.getPixel32(1064, 25)}),
              (std::array{RED, BLUE, RED}));

    battle.context->quality = GameQuality::Medium;
    // The camera has not moved since the last render; only the quality differs.
    parallax->render(true);
    EXPECT_TRUE(!back.visible() && parallax->getChildAt(1)->visible());
}

TEST(PopUp, ItsButtonsCallBackAndCloseItEvenAcrossARestart) {
    Battle battle;
    const auto box = make<MovieClip>();
    for (const auto& [name, x] : {std::pair{"copy_btn", -50}, {"ok_btn", 50}}) {
        box->addChild(battle.context->library().createClip("pr"))->setName(name);
        box->child(name)->setX(x);
    }
    battle.open(stoneTower());
    const auto popup = make<PopUp>(box, shared(&Stage::current()));
    std::string calls;
    popup->setBackgroundFillColor(0, 0.3);
    // The last argument keeps the popup open after this button, so ok_btn can still be pressed
    // afterwards.
    popup->setButtonCallback("copy_btn", unowned([&] { calls += "copy "; }), false);
    popup->setButtonCallback("ok_btn", unowned([&] { calls += "ok "; }));
    // A second callback for the same button must not run, and names the box does not contain must
    // be tolerated.
    popup->setButtonCallback("ok_btn", unowned([&] { calls += "second "; }));
    popup->setButtonCallback("missing_btn");
    popup->setTextField("missing_txt", "");
    popup->show();

    // Aims at the place of the HUD button rather than at the button, since the popup's fill now
    // covers it.
    drive::click(drive::find("reset_btn")->localToGlobal({}));
    drive::click("copy_btn");
    drive::click("ok_btn");
    // Presses where ok_btn stood, while the popup is closing; this must not call back again.
    drive::click({450, 275});
    EXPECT_EQ(calls, "copy ok ");
    EXPECT_EQ(battle.count(KPS2Event::RESTART), 0) << "the fill shields the HUD";
    // The restart comes before the closing has finished, and the popup must still leave the stage.
    battle.level->reset();
    drive::wait(250);
    EXPECT_FALSE(popup->parent());
}

TEST(SocialNetwork, EncodesWhatItShares) {
    // The é becomes its two UTF-8 bytes, while the exclamation mark stays. The space before the
    // link is written even when the link is empty.
    EXPECT_EQ(SocialNetwork::twitterPath("Ré & co!", ""), "/home/?status=R%C3%A9%20%26%20co!%20");
    // Marks inside the values are escaped, so only the path's own & and = separate the parameters.
    EXPECT_EQ(SocialNetwork::facebookPath("A=B", "http://x/?y"), "/share.php?u=http%3A%2F%2Fx%2F%3Fy&t=A%3DB");
}

using EM = EnvironmentMaterial;

// Includes the top left corner, a point at column 759 and one in row 549, so an offset or a cut
// edge would show.
constexpr Point SAMPLES[] = {{0, 0}, {5, 3}, {380, 120}, {759, 300}, {200, 549}};

class Game2Sky : public testing::Test {
protected:
    ~Game2Sky() override { context->destroy(); }

    // Gives null when the sky is not a Bitmap, which the tests assert before they use it.
    std::shared_ptr<Bitmap> skyOf(std::string_view weather, std::string_view time) {
        Landscape landscape;
        landscape.weather = weather;
        landscape.time = time;
        return std::dynamic_pointer_cast<Bitmap>(Scenery::createSky(*context, landscape));
    }

    // Declared before the context, so it is built first and still exists when the destructor
    // destroys the context.
    Runtime runtime;
    std::shared_ptr<GameContext> context = make<GameContext>(KPS2BZ);
};

TEST_F(Game2Sky, OvercastIsTheTintedWeatherPaintedIntoTheTimeOfDaysSky) {
    const auto time = EM::getTexture(context->library(), EM::TIME_NIGHT);
    const auto weather = EM::getTexture(context->library(), EM::WEATHER_RAIN);
    weather->colorTransform(weather->rect(), ColorTransform::multiply(0x5F5F5F));

    // The three overcast weathers are compared with the same tinted rain texture, and the result
    // keeps the size of the time's texture.
    for (const std::string_view overcast : {EM::WEATHER_RAIN, EM::WEATHER_SNOW, EM::WEATHER_CLOUDY}) {
        const auto sky = skyOf(overcast, EM::TIME_NIGHT);
        ASSERT_TRUE(sky);
        EXPECT_TRUE(sky->colorTransform().isIdentity()) << "the tint is in the weather's pixels, not over the sky";
        EXPECT_EQ(sky->bitmapData()->rect(), time->rect());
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
} // namespace ks::test
