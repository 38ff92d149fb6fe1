#pragma once

#include "platform/core/Geometry.h"

#include <algorithm>
#include <limits>

namespace ks::game {

/// How the frames of a sprite sheet are laid out: left to right, then top to bottom, counted from 0.
struct TileGrid {
    int tileWidth = 0;
    int tileHeight = 0;
    int columns = std::numeric_limits<int>::max();
    Point origin;

    Rectangle tile(int index) const {
        const int perRow = std::max(columns, 1);
        const int column = index % perRow;
        const int row = index / perRow;
        const double width = tileWidth;
        const double height = tileHeight;
        return {origin.x + column * width, origin.y + row * height, width, height};
    }
};

} // namespace ks::game
