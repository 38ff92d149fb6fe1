/*
 * Names the scenery of a castle by short codes whose first letter tells the kind: t, m, b, w or i.
 * The code lists for terrain, middle, back and time run in parallel with name lists, so one index
 * serves both. getTexture receives a code without its kind, so a code must be unique across all
 * the lists. A Landscape keeps one code of each kind, admits it through the predicates here and
 * takes its daylight colour from getTimeColorTint.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace ks::inline platform {
// Declarations are enough, as these types appear here just behind a reference and a shared_ptr.
// The inline namespace lets game2 name them without writing platform.
class BitmapData;
class Library;
} // namespace ks::inline platform

namespace ks::classic::game2 {

/// The codes of the five kinds of scenery, in the order of the builder's panel, with their names and pictures.
struct EnvironmentMaterial {
    // Too many items for COUNT do not compile, but too few leave empty texts at the end. A new
    // material therefore needs a larger count as well as an item in both of its lists.
    template <std::size_t COUNT>
    using List = std::array<std::string_view, COUNT>;

    // The codes stand above the lists because the initialiser of a static member can use just
    // those members that the class has already declared.
    static constexpr std::string_view TERRAIN_GRASSLAND = "tg", TERRAIN_DESERT = "td", TERRAIN_JUNGLE = "tj",
                                      TERRAIN_SNOW = "ts", TERRAIN_MOSSY = "tm", TERRAIN_TRIBAL = "tt",
                                      TERRAIN_CITY = "tc", TERRAIN_VOLCANO = "tv";
    static constexpr std::string_view MIDDLE_GRASSLAND = "mg", MIDDLE_DESERT = "md", MIDDLE_JUNGLE = "mj",
                                      MIDDLE_SNOW = "ms", MIDDLE_MOSSY = "mm", MIDDLE_TRIBAL = "mt", MIDDLE_CITY = "mc",
                                      MIDDLE_VOLCANO = "mv";
    static constexpr std::string_view BACK_GRASSLAND = "bg", BACK_DESERT = "bd", BACK_JUNGLE = "bj", BACK_SNOW = "bs",
                                      BACK_MOSSY = "bm", BACK_TRIBAL = "bt", BACK_CITY = "bc", BACK_VOLCANO = "bv";
    // Clear weather has wc, so cloudy weather is wl.
    static constexpr std::string_view WEATHER_CLEAR = "wc", WEATHER_RAIN = "wr", WEATHER_SNOW = "ws",
                                      WEATHER_CLOUDY = "wl";
    static constexpr std::string_view TIME_EARLY_MORNING = "ir", TIME_MORNING = "im", TIME_MIDDAY = "id",
                                      TIME_AFTERNOON = "ia", TIME_EVENING = "ie", TIME_NIGHT = "in";

    static constexpr List<8> terrainMaterials{TERRAIN_GRASSLAND, TERRAIN_DESERT, TERRAIN_JUNGLE, TERRAIN_SNOW,
                                              TERRAIN_MOSSY,     TERRAIN_TRIBAL, TERRAIN_CITY,   TERRAIN_VOLCANO};
    // Matched to terrainMaterials by place, not by the wording of the constants: place 4 is
    // TERRAIN_MOSSY, shown as Forest Terrain, and place 5 is TERRAIN_TRIBAL, shown as Coastal
    // Terrain.
    static constexpr List<8> terrainNames{"Grassland Terrain", "Desert Terrain",  "Jungle Terrain", "Tundra Terrain",
                                          "Forest Terrain",    "Coastal Terrain", "City Terrain",   "Volcanic Terrain"};
    static constexpr List<8> middleMaterials{MIDDLE_GRASSLAND, MIDDLE_DESERT, MIDDLE_JUNGLE, MIDDLE_SNOW,
                                             MIDDLE_MOSSY,     MIDDLE_TRIBAL, MIDDLE_CITY,   MIDDLE_VOLCANO};
    static constexpr List<8> middleNames{"Grassland Foreground", "Desert Foreground",  "Jungle Foreground",
                                         "Tundra Foreground",    "Forest Trees",       "Coastal Foreground",
                                         "City Wall Foreground", "Volcanic Foreground"};
    static constexpr List<8> backMaterials{BACK_GRASSLAND, BACK_DESERT, BACK_JUNGLE, BACK_SNOW,
                                           BACK_MOSSY,     BACK_TRIBAL, BACK_CITY,   BACK_VOLCANO};
    // Place 5 pairs BACK_TRIBAL with Ocean, so reordering either list alone would mislabel the
    // pictures.
    static constexpr List<8> backNames{"Grassland Mountains", "Desert Hills", "Jungle Cliffs",       "Tundra Icy Peaks",
                                       "Forest Trees",        "Ocean",        "Home Scattered Land", "Volcanoes"};
    static constexpr List<4> weatherMaterials{WEATHER_CLEAR, WEATHER_RAIN, WEATHER_SNOW, WEATHER_CLOUDY};
    static constexpr List<6> timeMaterials{TIME_EARLY_MORNING, TIME_MORNING, TIME_MIDDAY,
                                           TIME_AFTERNOON,     TIME_EVENING, TIME_NIGHT};
    static constexpr List<6> timeNames{"Early Morning", "Morning", "Midday", "Afternoon", "Evening", "Night"};

    // Landscape::of passes these five functions by name to a generic lambda, so an overload of one
    // of them would make that call ambiguous.
    static bool isTerrainMaterial(std::string_view code);
    static bool isMiddleMaterial(std::string_view code);
    static bool isBackMaterial(std::string_view code);
    static bool isWeatherMaterial(std::string_view code);
    static bool isTimeMaterial(std::string_view code);

    /// A new picture that the caller may change, or none for an unknown code. Clear weather's is transparent.
    static std::shared_ptr<BitmapData> getTexture(Library& library, std::string_view code);
    /// White for anything but a time of day.
    static std::uint32_t getTimeColorTint(std::string_view code);
};

} // namespace ks::classic::game2
