/*
 * Changes terrain heights by brush and supplies whole profiles. `applyBrush` gathers the points
 * within horizontal reach and moves each of them a little, so the caller repeats it for as long as
 * the press lasts. `terrainPreset` and `randomTerrain` leave the terrain alone and return a list
 * of heights for the caller to import.
 */
#include "classic/game2/builder/terrain/TerrainShaping.h"

#include "classic/game2/utils/TextureTerrain.h"
#include "math/MathEx.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ks::classic::game2 {
namespace {

// A row shorter than the array is filled up with zeros, so the empty last row is a level profile.
constexpr std::array<double, KPS2Globals::terrainPoints> PRESETS[TERRAIN_PRESETS] = {
    {0,    0,    0,    0,    0,    0,     0,   0,     0.1,   0.4,   0.8,   2.1,   3.9,   6.5, 11.2, 17.1, 25,
     35.7, 46.9, 58.9, 73.7, 92.2, 110.7, 130, 150.3, 168.2, 184.9, 200.1, 211.3, 223.2, 230, 230,  230,  230,
     230,  230,  230,  230,  230,  230,   230, 230,   230,   230,   230,   230,   230,   230, 230,  230},
    {230, 230, 230,   230,   230,   230,   230,   230,  230,  230,  230,  230,  230, 230, 230,
     230, 230, 222.8, 201.5, 176.3, 151.8, 123.8, 95.1, 67.4, 45.8, 30.3, 17.8, 7.9, 3.3, 0.8},
    {0,     0,     0,     0,     0,     0,     1.6,   6.5,   14.1,  25.2,  39.6,  58.2,  81.1,  108.7, 153.6,
     153.6, 153.6, 153.6, 153.6, 153.6, 153.6, 153.6, 153.6, 153.6, 153.6, 153.6, 153.6, 153.6, 153.6, 153.6,
     153.6, 153.6, 153.6, 153.6, 153.6, 78.2,  58.6,  41.5,  27.2,  16.2,  8.7,   3.7,   0.5},
    {16.5, 33.4, 57.1, 86.3,  116.8, 168,   168,   168,   168,   168,   168,   168,   168,   121.7, 93.1, 65.9, 43.8,
     26.8, 14.2, 6,    2.4,   0,     0,     0,     0,     0,     0,     0,     0,     0,     0.2,   2.7,  10.8, 24.4,
     44.4, 68.5, 98,   130.8, 169.6, 169.6, 169.6, 169.6, 169.6, 169.6, 169.6, 169.6, 132.2, 104.3, 78.3, 53.4},
    {}};

/// World units that the brush moves a point in one frame, at the most.
constexpr double STRENGTH = 1;

// Draws the reached points towards their mean height. The farthest moves one unit and the rest in
// proportion, so all approach together: heights 90, 95 and 115 have the mean 100 and become about
// 90.67, 95.33 and 114.
void smooth(TextureTerrain& terrain, const std::vector<std::size_t>& reached) {
    const auto yOf = [&](std::size_t index) { return terrain.points()[index].y; };
    double mean = 0, farthest = 0;
    for (const std::size_t i : reached)
        mean += yOf(i);
    mean /= static_cast<double>(reached.size());
    for (const std::size_t i : reached)
        farthest = std::max(farthest, std::abs(yOf(i) - mean));
    // Covers points that are already level, and also an empty reach, where the mean is 0 / 0 but
    // is never used.
    if (farthest == 0)
        return;
    for (const std::size_t i : reached) {
        // Settling first keeps a point that is nearly there from being carried past the mean.
        if (std::abs(yOf(i) - mean) > STRENGTH)
            terrain.movePointY(i, STRENGTH * (mean - yOf(i)) / farthest);
        if (std::abs(yOf(i) - mean) <= STRENGTH)
            terrain.setPointY(i, mean);
    }
}

} // namespace

void applyBrush(TextureTerrain& terrain, Brush brush, Point at, double reach) {
    // Only the horizontal distance counts, so a brush works however far above or below the ground
    // the pointer is.
    const auto distanceOf = [&](std::size_t index) { return std::abs(terrain.points()[index].x - at.x); };
    std::vector<std::size_t> reached;
    for (std::size_t i = 0; i < terrain.points().size(); ++i)
        if (distanceOf(i) <= reach)
            reached.push_back(i);

    if (brush == Brush::Smooth) {
        smooth(terrain, reached);
        return;
    }
    for (const std::size_t i : reached) {
        // The push fades with distance: with a reach of 100, a point 25 away moves 0.75 and one at
        // the rim not at all. The reach must be above zero.
        const double push = STRENGTH * (1 - distanceOf(i) / reach);
        if (brush == Brush::Flatten)
            terrain.setPointY(i, at.y);
        else
            terrain.movePointY(i, brush == Brush::Raise ? -push : push);
    }
}

std::vector<double> terrainPreset(std::size_t index) {
    // The index is not checked and must be below `TERRAIN_PRESETS`.
    return {PRESETS[index].begin(), PRESETS[index].end()};
}

std::vector<double> randomTerrain() {
    constexpr double BASE = KPS2Globals::terrainHeight, START_MARGIN = 50, STEP = 10;
    // The limits are shifted by the base, so the heights are offsets from it.
    constexpr double LOWEST = KPS2Globals::terrainMinHeight - BASE, HIGHEST = KPS2Globals::terrainMaxHeight - BASE;
    std::vector heights{math::MathEx::randRange(LOWEST + START_MARGIN, HIGHEST - START_MARGIN)};
    while (heights.size() < KPS2Globals::terrainPoints) {
        const double last = heights.back();
        // A random walk with steps of up to 10 either way. Within 10 of a limit the direction
        // towards it is closed: from `LOWEST` + 4 the next height lies between + 4 and + 14. The
        // walk therefore cannot leave the range.
        heights.push_back(last +
                          math::MathEx::randRange(last > LOWEST + STEP ? -STEP : 0, last < HIGHEST - STEP ? STEP : 0));
    }
    return heights;
}

} // namespace ks::classic::game2
