/*
 * Turns a decoded castle code into scenery and ground that can be used without further checks.
 * Landscape::of starts from a default Landscape and overwrites a field when the code offers a
 * valid value for it, so one bad entry does not spoil the others.
 */
#include "classic/game2/enums/Landscape.h"

#include "classic/game2/enums/DizeroCode.h"
#include "classic/game2/utils/KPS2Globals.h"
#include "utils/ColorUtil.h"

#include <algorithm>
#include <cmath>

namespace ks::classic::game2 {
namespace {

using EM = EnvironmentMaterial;

/// These keep the ground's picture inside the world.
constexpr double LOWEST_GROUND = -110, HIGHEST_GROUND = 650;
/// Every point costs a body, and the ground is only 1100 units wide.
constexpr std::size_t MOST_HEIGHTS = 1100;
constexpr double OVERCAST_DARKENING = 0.2;

} // namespace

std::vector<double> Landscape::flatGround() {
    return std::vector<double>(KPS2Globals::terrainPoints, 0);
}

Landscape Landscape::of(const DizeroCode& code) {
    Landscape landscape;
    // A list that is too short, or a code of the wrong kind for its place, leaves the default in
    // the layer.
    const auto take = [&layers = *code.backgroundData](std::size_t place, auto isOfKind, std::string& layer) {
        if (place < layers.size() && isOfKind(layers[place]))
            layer = layers[place];
    };
    take(0, EM::isTerrainMaterial, landscape.terrain);
    take(1, EM::isMiddleMaterial, landscape.middle);
    take(2, EM::isBackMaterial, landscape.back);
    take(3, EM::isWeatherMaterial, landscape.weather);
    take(4, EM::isTimeMaterial, landscape.time);

    // One height cannot span any ground, so such a list keeps the flat default.
    if (code.terrainData->size() >= 2 && code.terrainData->size() <= MOST_HEIGHTS) {
        landscape.heights = *code.terrainData;
        // NaN is tested first because clamp would return it unchanged. A height of -200 becomes
        // -110.
        for (double& height : landscape.heights)
            height = std::isnan(height) ? 0 : std::clamp(height, LOWEST_GROUND, HIGHEST_GROUND);
    }
    return landscape;
}

std::uint32_t Landscape::tint() const {
    const std::uint32_t daylight = EM::getTimeColorTint(time);
    // Rain, snow and cloud all darken the daylight by the same amount.
    return weather == EM::WEATHER_CLEAR ? daylight : utils::ColorUtil::darken(daylight, OVERCAST_DARKENING);
}

bool Landscape::isVolcanic() const {
    return terrain == EM::TERRAIN_VOLCANO && middle == EM::MIDDLE_VOLCANO && back == EM::BACK_VOLCANO;
}

} // namespace ks::classic::game2
