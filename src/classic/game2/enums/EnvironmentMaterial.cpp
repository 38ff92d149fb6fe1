/*
 * Sorts the codes of a castle's surroundings into terrain, middle layer, back layer, weather and
 * time of day, and finds the picture and tint for them. Everything rests on placeIn(): a code's
 * place in its list is also the index into the tables here. Those tables must therefore match the
 * lists in order and length.
 */
#include "classic/game2/enums/EnvironmentMaterial.h"

#include "classic/game2/utils/KPS2Globals.h"
#include "platform/core/Numbers.h"
#include "platform/display/BitmapData.h"
#include "platform/library/Library.h"

#include <algorithm>
#include <fmt/format.h>
#include <optional>
#include <span>

namespace ks::classic::game2 {
namespace {

constexpr std::string_view TERRAIN_THEMES[] = {"Grassland", "Desert", "Jungle", "Snow",
                                               "Mossy",     "Tribal", "City",   "Volcano"};
// Serves the middle and the back layers alike. It differs from the terrain themes in the fifth
// place, Forest instead of Mossy.
constexpr std::string_view LAYER_THEMES[] = {"Grassland", "Desert", "Jungle", "Snow",
                                             "Forest",    "Tribal", "City",   "Volcano"};
constexpr std::string_view SKIES[] = {"EarlyMorning", "Morning", "Midday", "Afternoon", "Evening", "Night"};
// Runs parallel to SKIES: the fourth time of day has the Afternoon sky and the tint 0xEEEEEE.
constexpr std::uint32_t TIME_TINTS[] = {0xDDDDDD, 0xFFFFFF, 0xFFFFFF, 0xEEEEEE, 0xBBBBBB, 0x777777};

// The result is an optional, so that the first place, 0, still counts as found when callers test
// it.
std::optional<std::size_t> placeIn(std::span<const std::string_view> codes, std::string_view code) {
    const auto found = std::ranges::find(codes, code);
    return found == codes.end() ? std::nullopt : std::optional<std::size_t>(found - codes.begin());
}

} // namespace

bool EnvironmentMaterial::isTerrainMaterial(std::string_view code) {
    return placeIn(terrainMaterials, code).has_value();
}

bool EnvironmentMaterial::isMiddleMaterial(std::string_view code) {
    return placeIn(middleMaterials, code).has_value();
}

bool EnvironmentMaterial::isBackMaterial(std::string_view code) {
    return placeIn(backMaterials, code).has_value();
}

bool EnvironmentMaterial::isWeatherMaterial(std::string_view code) {
    return placeIn(weatherMaterials, code).has_value();
}

bool EnvironmentMaterial::isTimeMaterial(std::string_view code) {
    return placeIn(timeMaterials, code).has_value();
}

std::shared_ptr<BitmapData> EnvironmentMaterial::getTexture(Library& library, std::string_view code) {
    const auto picture = [&](std::string_view kind, std::string_view theme) {
        return library.bitmapData(fmt::format("{}{}Texture", kind, theme));
    };
    // The lists are tried in turn and the first match decides. The first terrain code gives
    // "TerrainGrasslandTexture".
    if (const auto place = placeIn(terrainMaterials, code))
        return picture("Terrain", TERRAIN_THEMES[*place]);
    if (const auto place = placeIn(middleMaterials, code))
        return picture("Middle", LAYER_THEMES[*place]);
    if (const auto place = placeIn(backMaterials, code))
        return picture("Back", LAYER_THEMES[*place]);
    if (const auto place = placeIn(timeMaterials, code))
        return picture("Time", SKIES[*place]);
    // Clear weather needs no library picture: it gets an empty, see-through strip as wide as the
    // screen and one unit high. This has to precede the last case, which gives the rain picture to
    // any weather code.
    if (code == WEATHER_CLEAR)
        return std::make_shared<BitmapData>(toInt32(KPS2Globals::screenArea.width), 1, true, 0);
    return isWeatherMaterial(code) ? picture("Weather", "Rain") : nullptr;
}

std::uint32_t EnvironmentMaterial::getTimeColorTint(std::string_view code) {
    const auto place = placeIn(timeMaterials, code);
    // An unknown code gets plain white, the same tint as Morning and Midday.
    return place ? TIME_TINTS[*place] : 0xFFFFFF;
}

} // namespace ks::classic::game2
