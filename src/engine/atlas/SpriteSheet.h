#pragma once

#include "platform/display/BitmapData.h"

namespace ks::inline platform {
class DisplayObject;
class MovieClip;
} // namespace ks::inline platform

namespace ks::engine {

/// Equal tiles in rows, counted from 0.
struct TileGrid {
    Rectangle tile(int index) const;

    int tileWidth;
    int tileHeight;
    int columns;
    Point origin;
};

/// Copies parts of one shared bitmap into others, without the GPU.
class SpriteSheet {
public:
    /// Places the object for a tile whose corner is given. Positive has it drawn, 0 skips the tile, negative ends.
    using TilePoser = std::function<int(DisplayObject& object, int tile, Point corner)>;

    explicit SpriteSheet(std::shared_ptr<BitmapData> bitmap) : _bitmap(std::move(bitmap)) {}

    /// Draws each frame of the clip into a tile of the target.
    static void fromClip(BitmapData& target, MovieClip& clip, const TileGrid& grid);
    static void fromCallback(BitmapData& target, DisplayObject& object, const TilePoser& pose, const TileGrid& grid);

    // With `mergeAlpha` the copy is laid over the target, and without it replaces it.
    void draw(BitmapData& target, Point at, const TileGrid& grid, int tile, bool mergeAlpha = true) const;
    void drawRect(BitmapData& target, Point at, const Rectangle& area, bool mergeAlpha = true) const;

    /// Lets go of the bitmap. Later copies do nothing.
    void destroy(bool dispose = false);
    const std::shared_ptr<BitmapData>& bitmapData() const { return _bitmap; }

private:
    std::shared_ptr<BitmapData> _bitmap;
};

} // namespace ks::engine
