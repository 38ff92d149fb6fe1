#pragma once

#include "platform/core/Geometry.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace ks::classic::game2 {

/// The hit points of a piece that projectiles cannot damage.
inline constexpr std::int32_t UNBREAKABLE = std::numeric_limits<std::int32_t>::max();

/// The size, strength and outline that a family of pieces shares.
struct PieceForm {
    /// The size of the picture, which is centred on the body.
    double width;
    double height;
    std::int32_t hitPoints;
    /// Convex polygons around the body's centre, counterclockwise on the screen.
    std::vector<std::vector<Point>> outline;
};

namespace forms {

/// A block takes its outline and its strength from the size to which it is stretched.
extern const PieceForm BLOCK;
extern const PieceForm DOOR, ARCH, CHEST, CHEST_SIDE, ROOF_LEFT, ROOF_RIGHT, ROOF_MIDDLE, STAIRS_LEFT, STAIRS_RIGHT,
    PERCH_LEFT, PERCH_RIGHT, SKINNY_TOWER, NARROW_SKINNY_TOWER, WIDE_TOWER, NARROW_WIDE_TOWER, COLUMN, TORCH,
    SMALL_TORCH, SPEAR, SPIKE, RAMPART, CRATE, POWDER_CRATE, BARREL, POWDER_BARREL, FLAG_VERTICAL, FLAG_HORIZONTAL,
    GARGOYLE, GARGOYLE_REVERSED, DARK_GARGOYLE, DARK_GARGOYLE_REVERSED, LADDER, WINDOW, HEADSTONE;
/// The foundations. A slope is named for its open corner.
extern const PieceForm TILE, SLOPE_TOP_LEFT, SLOPE_TOP_RIGHT, SLOPE_BOTTOM_LEFT, SLOPE_BOTTOM_RIGHT;

} // namespace forms
} // namespace ks::classic::game2
