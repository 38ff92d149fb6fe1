/*
 * Turns a landscape's codes into a sky bitmap, a parallax with scenery and ground, a weather clip
 * and looping sounds. The codes choose textures from the library, and a table in this code chooses
 * the sounds. `createParallax` comes before `addGround`, which bakes the terrain into the slot
 * left free for it.
 */
#include "classic/game2/utils/Scenery.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/enums/Landscape.h"
#include "classic/game2/utils/ParallaxBackground.h"
#include "classic/game2/utils/TextureTerrain.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"

#include <algorithm>
#include <optional>

namespace ks::classic::game2 {
namespace {

using EM = EnvironmentMaterial;

constexpr double WORLD_HEIGHT = KPS2Globals::worldArea.height;
/// Where the back and middle layers end, hidden by the lowest ground.
constexpr double LAYERS_BOTTOM = WORLD_HEIGHT - 90;
// When the view moves 200 world units, the back layer scrolls by 20 and the middle one by 100.
constexpr double BACK_SPEED = 0.1, MIDDLE_SPEED = 0.5;
// The order is the depth, farthest first, and the last name is the number of slots.
enum Slot : unsigned { BACK_SLOT, MIDDLE_SLOT, GROUND_SLOT, SLOT_COUNT };

struct Ambience {
    std::string_view sound;
    double volume;
    bool silentAtNight = false;
};

constexpr Ambience RAIN{"AmbientRainSnd", 1}, CRICKETS{"AmbientCricketsSnd", 1}, WIND{"AmbientWindSnd", 0.4};
constexpr Ambience OCEAN{"AmbientOceanSnd", 0.5}, LAVA{"AmbientLavaSnd", 0.7};
constexpr Ambience BIRDS{"AmbientBirdsSnd", 1, true}, JUNGLE{"AmbientJungleSnd", 0.5, true};
constexpr Ambience SEAGULLS{"AmbientSeagullSnd", 0.5, true};

// Several codes share one ambience. The table points to it instead of copying it, so that two
// layers with the same sound can be recognised by comparing addresses.
constexpr std::pair<std::string_view, const Ambience*> AMBIENCES[] = {
    {EM::WEATHER_RAIN, &RAIN},    {EM::MIDDLE_GRASSLAND, &BIRDS}, {EM::MIDDLE_MOSSY, &BIRDS},
    {EM::MIDDLE_CITY, &BIRDS},    {EM::MIDDLE_DESERT, &WIND},     {EM::MIDDLE_SNOW, &WIND},
    {EM::MIDDLE_JUNGLE, &JUNGLE}, {EM::MIDDLE_TRIBAL, &SEAGULLS}, {EM::MIDDLE_VOLCANO, &LAVA},
    {EM::BACK_DESERT, &WIND},     {EM::BACK_SNOW, &WIND},         {EM::BACK_JUNGLE, &JUNGLE},
    {EM::BACK_TRIBAL, &OCEAN},    {EM::BACK_VOLCANO, &LAVA},
};

// Gives null for a code without an entry, which then stays silent.
const Ambience* ambienceOf(std::string_view code) {
    for (const auto& [layer, ambience] : AMBIENCES)
        if (layer == code)
            return ambience;
    return nullptr;
}

} // namespace

std::shared_ptr<DisplayObject> Scenery::createSky(const GameContext& context, const Landscape& landscape) {
    const auto picture = EM::getTexture(context.library(), landscape.time);
    const auto weather = EM::getTexture(context.library(), landscape.weather);
    // The tint goes on before the copying, so it colours the weather alone and not the sky picture
    // beneath.
    weather->colorTransform(weather->rect(), ColorTransform::multiply(landscape.tint()));
    // Laid over, so that the clear weather's empty strip leaves the top of the sky as it is.
    picture->copyPixels(*weather, weather->rect(), {}, true);
    auto sky = make<Bitmap>(picture);
    sky->setWidth(KPS2Globals::screenArea.width);
    return sky;
}

std::shared_ptr<ParallaxBackground> Scenery::createParallax(const GameContext& context, const Landscape& landscape,
                                                            double viewWidth, double bleed) {
    auto parallax = make<ParallaxBackground>(context, viewWidth, WORLD_HEIGHT, SLOT_COUNT, bleed);
    const auto addLayer = [&](std::string_view code, Slot slot, double speed) {
        const auto texture = EM::getTexture(context.library(), code);
        // Lines up the bottoms, whatever the texture's height: they end at 800 - 90 = 710, so one
        // 300 high starts at y 410.
        parallax->addLayerAt(texture, slot, LAYERS_BOTTOM - texture->height(), speed);
    };
    addLayer(landscape.back, BACK_SLOT, BACK_SPEED);
    addLayer(landscape.middle, MIDDLE_SLOT, MIDDLE_SPEED);
    // Set on the parallax as a whole, so the ground added later takes the same tint.
    parallax->setColorTransform(ColorTransform::multiply(landscape.tint()));
    return parallax;
}

void Scenery::addGround(ParallaxBackground& parallax, const GameContext& context, const Landscape& landscape,
                        std::span<const Point> points, double worldWidth) {
    const auto texture = EM::getTexture(context.library(), landscape.terrain);
    const auto ground = TextureTerrain::createBitmapData(texture, points, {.width = worldWidth});
    // The default speed of 1 keeps the ground in step with the world, and its bottom meets the
    // world's bottom.
    parallax.addLayerAt(ground, GROUND_SLOT, WORLD_HEIGHT - ground->height());
}

// Gives null for any weather but rain and snow, so a caller must check before adding it. The clip
// ignores the mouse, which lets clicks through to what lies beneath.
std::shared_ptr<MovieClip> Scenery::createWeather(const GameContext& context, const Landscape& landscape) {
    const bool snows = landscape.weather == EM::WEATHER_SNOW;
    if (!snows && landscape.weather != EM::WEATHER_RAIN)
        return nullptr;
    auto weather = context.library().createClip(snows ? "SnowEffectAnim" : "RainEffectAnim");
    weather->setScale(snows ? context.rules.look.snowScale : 1);
    weather->setMouseEnabled(false);
    weather->setMouseChildren(false);
    return weather;
}

void Scenery::loopAmbientSounds(const GameContext& context, const Landscape& landscape) {
    const Ambience* middle = ambienceOf(landscape.middle);
    const Ambience* back = ambienceOf(landscape.back);
    // Keeps one sound from looping twice, as with a desert before snow, which both have wind. This
    // must come before the change to crickets: with jungle in both layers at night, the back one
    // is dropped here and only crickets remain. The other way round, the back layer's jungle would
    // play on.
    if (back == middle)
        back = nullptr;
    // Only the middle layer is swapped; the back layer's sound plays on at night.
    if (middle && middle->silentAtNight && (landscape.time == EM::TIME_EVENING || landscape.time == EM::TIME_NIGHT))
        middle = &CRICKETS;
    for (const Ambience* ambience : {ambienceOf(landscape.weather), middle, back})
        if (ambience)
            context.keepLooping(ambience->sound, ambience->volume);
}

} // namespace ks::classic::game2
