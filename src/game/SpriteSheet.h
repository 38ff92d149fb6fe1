#pragma once

#include "game/TileGrid.h"

#include <functional>
#include <memory>

namespace ks::inline platform {
class BitmapData;
class DisplayObject;
class MovieClip;
} // namespace ks::inline platform

namespace ks::game {

/// Frames rendered once into one bitmap, shared by the animations that play them.
class SpriteSheet {
public:
    /// Readies the object for the tile whose corner is given, and answers what to do with it.
    enum class Pose { End = -1, Skip = 0, Draw = 1 };
    using Poser = std::function<Pose(int index, Point corner)>;

    explicit SpriteSheet(std::shared_ptr<BitmapData> bitmap) : bitmap(std::move(bitmap)) {}

    /// Draws every frame with the clip's origin on its tile's corner; the clip's own placement does not count.
    static void fromClip(BitmapData& target, MovieClip& clip, const TileGrid& grid);
    /// Draws the object with its own placement and colour transform, until `pose` ends it.
    static void fromCallback(BitmapData& target, const DisplayObject& object, const Poser& pose, const TileGrid& grid);

    /// Lays a tile over the target or, without `mergeAlpha`, replaces the target's pixels.
    void draw(BitmapData& target, Point position, const TileGrid& grid, int frame, bool mergeAlpha = true) const;
    /// The same for any part of the sheet.
    void drawRect(BitmapData& target, Point position, const Rectangle& area, bool mergeAlpha = true) const;

    const std::shared_ptr<BitmapData>& bitmapData() const { return bitmap; }
    /// Afterwards it draws nothing. `dispose` frees the pixels for every holder of the bitmap.
    void destroy(bool dispose = false);

private:
    std::shared_ptr<BitmapData> bitmap;
};

} // namespace ks::game
