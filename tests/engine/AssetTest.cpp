/*
 * Checks how assets are loaded, reported and turned into things to draw: first use, manifests,
 * display object recipes, atlas sequences and frame animations. The tests share the assets and the
 * view that TestWorld sets up. A fault shows up in one of two ways: as thrown text, caught by
 * errorOf, or as a log line, matched by expectLogged while the call itself returns normally.
 */
#include "engine/ErrorText.h"
#include "engine/TestWorld.h"
#include "engine/assets/AnimationAsset.h"
#include "engine/assets/BitmapDataAsset.h"
#include "engine/assets/DisplayObject3DAsset.h"
#include "engine/assets/TextureAsset.h"
#include "platform/sprites/ImageClip.h"

#include <pugixml.hpp>

namespace ks::engine {
namespace {

struct AssetTest : test::TestWorld {
    bool loadManifest(const std::string& entries) {
        return kernel->loadAssetsFromXML(Xml::parse("<data>" + entries + "</data>"));
    }
};

TEST_F(AssetTest, AssetsLoadAtFirstUseAndTexturesOnlyWithAView) {
    EXPECT_EQ(std::ranges::count_if(assets.assets(), &Asset::loaded), 1);
    SpriteLayer::loseContext();
    // Without a context the lookup still finds the texture but leaves it unloaded, while the
    // bitmap asset loads at once. After the GPU starts, looking up the same texture gives its real
    // width.
    EXPECT_FALSE(assets.find("EngineSpark")->loaded());
    EXPECT_EQ(assets.findAs<BitmapDataAsset>("icon")->bitmapData->width(), 4);

    view->gpu()->start();
    runtime.advanceFrames(2);
    EXPECT_EQ(assets.findAs<TextureAsset>("EngineSpark")->texture.width(), 4);
    EXPECT_EQ(test::errorOf([&] { assets.find("moat"); }), "Asset 'moat' was not found.");
}

TEST_F(AssetTest, AFaultyEntryStopsTheManifestButAMissingResourceDoesNot) {
    // The unknown type stands between two texture entries, so the count of one shows that they
    // were not both taken.
    EXPECT_FALSE(
        loadManifest(R"(<asset type="texture" key=""/><asset type="song" key="b"/><asset type="texture" key="c"/>)"));
    expectLogged("Failed to create asset 'song'. No asset by that type exists.");
    EXPECT_EQ(assets.assets().size(), 1u);
    EXPECT_FALSE(loadManifest(R"(<asset type="texture"/>)"));
    expectLogged("Must have attributes 'type' and 'key'.");

    // A missing resource does not fail the manifest. 'Lost' is reported by the load itself, the
    // other two once they are looked up, and 'Gone' counts as loaded even so.
    EXPECT_TRUE(loadManifest(R"(<asset type="prototypeEmbeddedXML" key="Lost"/><asset type="texture" key="Gone"/>
        <asset type="textureAtlas" key="EngineAtlas"> </asset>)"));
    expectLogged("Failed to initlialize embedded asset 'Lost'.");
    EXPECT_TRUE(assets.find("Gone")->loaded());
    expectLogged("embedded asset 'Gone'.");
    assets.find("EngineAtlas");
    expectLogged("No params specified for TextureAtlasAsset 'EngineAtlas'.");
}

TEST_F(AssetTest, AFaultyRecipeIsReportedAndMakesNothing) {
    // The second recipe has no type either, yet its bad atlas key is what gets reported. The
    // missing type comes up in the last one, where the asset is a plain texture, and is printed as
    // null.
    const struct {
        Bundle recipe;
        const char* report;
    } cases[] = {
        {{{"type", "image"}, {"assetKey", "atlas"}}, "Asset 'atlas' requires 1 or more atlasKeys specified."},
        {{{"assetKey", "atlas"}, {"atlasKey", "x"}}, "Atlas key 'x' is invalid and cannot be found on asset 'atlas'."},
        {{{"type", "image"}, {"assetKey", "wave"}}, "Asset 'wave' is invalid or unsupported."},
        {{{"assetKey", "EngineSpark"}, {"fps", 1}}, "Invalid type of displayObject specified. null"}};
    for (const auto& [recipe, report] : cases) {
        const auto asset = make<DisplayObject3DAsset>("made", "", recipe.clone());
        assets.add(asset);
        EXPECT_FALSE(asset->create());
        expectLogged(report);
    }
}

TEST_F(AssetTest, ListedRegionsComeBeforeTheSingleOneAtEveryCall) {
    const auto blink = assets.findAs<DisplayObject3DAsset>("blink");
    // Two rounds, because a create that added the single region to the asset's own list would give
    // two frames the first time and three the next.
    for (int call = 1; call <= 2; ++call) {
        const auto clip = std::dynamic_pointer_cast<ImageClip>(blink->create());
        ASSERT_TRUE(clip) << call;
        ASSERT_EQ(clip->numFrames(), 2) << call;
        EXPECT_EQ(clip->texture().width(), 20) << "the listed EngineCrate first, call " << call;
        clip->setCurrentFrame(1);
        EXPECT_EQ(clip->texture().width(), 25) << "then EngineOdd, call " << call;
    }
}

TEST_F(AssetTest, AnIconDrawsWithItsPivotAtThePosition) {
    auto icon = assets.findAs<DisplayObject3DAsset>("odd")->createTextureAtlas2D();
    ASSERT_TRUE(icon);
    BitmapData target(40, 40, true, 0);
    icon->setTo(20, 20);
    icon->draw(target);
    // The opaque corners lie 12 pixels to either side of x = 20 and 8 above and below y = 20, so
    // the pivot is the middle of a 25 by 17 image. The two pixels checked after them are just
    // outside it.
    EXPECT_EQ(target.getPixel32(8, 12), 0xFF00FF00);
    EXPECT_EQ(target.getPixel32(32, 28), 0xFF00FF00);
    EXPECT_EQ(target.getPixel32(7, 12), 0u);
    EXPECT_EQ(target.getPixel32(32, 29), 0u);
}

TEST_F(AssetTest, AnAtlasSequenceStepsWrapsAndStops) {
    TextureAtlas atlas(game::SpriteSheet(nullptr), 1);
    const Xml sprites = Xml::parse(R"(<a><sprite n="a" x="" y="0" w="1" h="1"/><sprite n="b" x="0" y="0" w="1" h="1"/>
        <sprite n="c" x="0" y="0" w="1" h="1"/><sprite n="d" x="0" y="0" w="1px" h="1"/></a>)");
    EXPECT_EQ(test::errorOf([&] { atlas.fromXML(sprites.root()); }), "Error parsing descriptor format");
    atlas.addAnimation("ring", {"a", "b", "c"});
    atlas.playAnimation("ring");
    // At one frame a second, 999 ms stays on a and 1 ms more reaches b. Another 2500 ms steps to c
    // and round to a with 500 ms left over, which the last 500 ms completes to reach b.
    for (const auto& [time, label] : {std::pair(999, "a"), {1, "b"}, {2500, "a"}, {500, "b"}}) {
        atlas.update(time);
        EXPECT_EQ(atlas.currentFrame(), label) << time;
    }
    // This sequence is never played, but adding it without a loop puts a stop on its last frame,
    // c. The ring, now running backwards from b, passes a and halts at c; nine free steps would
    // have ended on b.
    atlas.addAnimation("once", {"a", "c"}, false);
    atlas.reversed = true;
    atlas.update(9000);
    EXPECT_EQ(atlas.currentFrame(), "c");
    EXPECT_EQ(test::errorOf([&] { atlas.playAnimation("once", 2); }), "Index 2 out of range 2.");
}

TEST_F(AssetTest, AStopBelongsToTheFrameThatWasThereWhenTheSequenceWasAdded) {
    TextureAtlas atlas(game::SpriteSheet(nullptr), 1);
    const std::string ab = R"(<sprite n="a" x="0" y="0" w="1" h="1"/><sprite n="b" x="0" y="0" w="1" h="1"/>)";
    atlas.fromXML(Xml::parse("<a>" + ab + "</a>").root());
    // Puts a stop on b, which is lost when the second fromXML reads b again. The next sequence
    // ends on c, which has not been read yet, so no stop is set there.
    atlas.addAnimation("early", {"a", "b"}, false);
    atlas.addAnimation("late", {"a", "c"}, false);
    atlas.fromXML(Xml::parse("<a>" + ab + R"(<sprite n="c" x="0" y="0" w="1" h="1"/></a>)").root());
    atlas.addAnimation("ring", {"a", "b", "c"});
    atlas.playAnimation("ring");
    // Three steps take the ring through b and c back to a; a stop left on either would have held
    // it there.
    atlas.update(3000);
    EXPECT_EQ(atlas.currentFrame(), "a") << "read again, a frame loses its stop, and one read later never had it";
}

TEST_F(AssetTest, AnAnimationCrossesFramesAndLoopsInOneStep) {
    const auto wave = assets.findAs<AnimationAsset>("wave");
    const auto looping = wave->create();
    // At ten frames a second the three frames last 0.3 s, so 0.65 s is two rounds and 0.05 s,
    // still in frame 0. Another 0.1 s makes 0.15 s, and doubling the fps halves that to 0.075 so
    // that the frame stays the same.
    looping->advanceTime(0.65);
    EXPECT_EQ(looping->currentFrame(), 0);
    looping->advanceTime(0.1);
    looping->setFps(20);
    EXPECT_NEAR(looping->currentTime(), 0.075, 1e-9);

    const auto once = wave->create();
    once->loop = false;
    once->advanceTime(0.25);
    EXPECT_TRUE(once->currentFrame() == 2 && once->isPlaying());
    once->advanceTime(9);
    EXPECT_TRUE(once->currentFrame() == 2 && once->isComplete());
    EXPECT_EQ(test::errorOf([&] { once->setCurrentFrame(3); }), "Invalid frame id");
    EXPECT_EQ(test::errorOf([&] { once->setFps(0); }), "Invalid fps: 0");

    // A clone takes the rate as a whole number: 12.5 becomes 12, and 0.5 becomes 0, which is
    // refused. It keeps the loop setting but starts again at frame 0.
    once->setFps(12.5);
    const auto copy = once->clone();
    EXPECT_TRUE(copy->fps() == 12 && !copy->loop && copy->currentFrame() == 0 && copy->numFrames() == 3);
    once->setFps(0.5);
    EXPECT_EQ(test::errorOf([&] { once->clone(); }), "Invalid fps: 0");
}

} // namespace
} // namespace ks::engine
