/*
 * Builds a landscape from strips that each hold one texture twice, and shifts them to the left on
 * every frame. A strip that has moved by one texture's width jumps back by the same width, which
 * cannot be seen because both halves look alike. The host's quality settings are asked on each
 * frame, so a change takes effect while the menu is up.
 */
#include "screens/PanoramicBackground.h"

#include "math/MathEx.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/library/Library.h"
#include "screens/MenuHost.h"

namespace ks::screens {
namespace {

/// Units a frame.
constexpr double FRONT_SPEED = 3;

} // namespace

std::vector<PanoramicBackground::Layer> PanoramicBackground::randomLandscape() {
    const std::vector<Layer> landscapes[] = {
        {{"SnowForegroundTexture", 200}, {"AlpineMidgroundTexture", 480}, {"AlpineBackgroundTexture", 445}},
        {{"BadlandForegroundTexture", 215}, {"BadlandMidgroundTexture", 420}, {"BadlandBackgroundTexture", 650}},
        {{"CityForegroundTexture", 185},
         {"CityMidgroundTexture", 495},
         {"CityBackgroundTexture", 470},
         {"CityFargroundTexture", 460}},
        {{"DesertForegroundTexture", 215}, {"DesertMidgroundTexture", 385}, {"DesertBackgroundTexture", 550}},
        {{"GrasslandForegroundTexture", 200}, {"GrasslandMidgroundTexture", 415}, {"GrasslandBackgroundTexture", 620}},
        {{"SeasideForegroundTexture", 205}, {"SeasideMidgroundTexture", 395}, {"SeasideBackgroundTexture", 495}},
        {{"SnowForegroundTexture", 200}, {"SnowMidgroundTexture", 380}, {"SnowBackgroundTexture", 670}},
        {{"SwampForegroundTexture", 215}, {"SwampMidgroundTexture", 505}, {"SwampBackgroundTexture", 585}}};
    // Both ends can be drawn, so the last index is one less than the count.
    return landscapes[math::MathEx::randRangeInt(0, std::size(landscapes) - 1)];
}

void PanoramicBackground::setUp() {
    // Decoration only, so it must not take clicks.
    setMouseEnabled(false);
    setMouseChildren(false);
    for (const Layer& layer : layers) {
        const Texture texture = Library::main().texture(layer.texture);
        const auto& strip = strips.emplace_back(make<Sprite>());
        strip->addChild(make<Bitmap>(texture));
        strip->addChild(make<Bitmap>(texture))->setX(texture.width());
        strip->setY(Stage::HEIGHT - layer.height);
        // Each strip goes in behind those before it, which keeps the first layer in front.
        addChildAt(strip, 0);
    }
    addEventListener(Event::ENTER_FRAME, {this, &PanoramicBackground::pan});
}

void PanoramicBackground::pan() {
    if (!host.allowsMovingScenery())
        return;
    const bool smoothed = host.smoothsScenery();
    double depth = 0;
    for (const auto& strip : strips) {
        for (const auto& half : strip->children())
            static_cast<Bitmap&>(*half).setSmoothing(smoothed);
        // The steps are 3, 1.5, 1 and 0.75 units from front to back. The remainder keeps its sign:
        // with halves 1000 wide, -999 becomes -1002 and then -2. A texture must be at least as
        // wide as the stage, or a gap shows just before the jump.
        strip->setX(std::fmod(strip->x() - FRONT_SPEED / ++depth, strip->width() / 2));
    }
}

} // namespace ks::screens
