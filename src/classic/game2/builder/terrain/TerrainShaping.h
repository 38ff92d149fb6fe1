#pragma once

#include "platform/core/Geometry.h"

#include <cstddef>
#include <vector>

namespace ks::classic::game2 {

class TextureTerrain;

/// In the order of the brush graphic's pictures.
enum class Brush { Raise, Lower, Smooth, Flatten };

/// One frame's work of a brush on the points that lie within `reach` of `at.x`. Flatten sets them to `at.y`.
void applyBrush(TextureTerrain& terrain, Brush brush, Point at, double reach);

inline constexpr std::size_t TERRAIN_PRESETS = 5;
/// The heights of a rise, a fall, a plateau, a valley between two hills, or level ground.
std::vector<double> terrainPreset(std::size_t index);
std::vector<double> randomTerrain();

} // namespace ks::classic::game2
