/*
 * Fills the tiles of a bitmap from a clip or a posed object, and copies tiles or free areas of its
 * own bitmap into others. `TileGrid::tile` places the tiles for both, so a sheet has to be read
 * with the grid it was filled with.
 */
#include "engine/atlas/SpriteSheet.h"

#include "platform/library/MovieClip.h"

namespace ks::engine {

Rectangle TileGrid::tile(int index) const {
    // Treats a column count below 1 as 1, which also keeps the division below from dividing by
    // zero.
    const int across = std::max(columns, 1);
    // With 4 columns of 32 by 16 tiles and the origin at (0, 0), index 6 is column 2 of row 1, so
    // its corner is (64, 16).
    const Point corner = origin + Point{1.0 * (index % across) * tileWidth, 1.0 * (index / across) * tileHeight};
    return {corner.x, corner.y, 1.0 * tileWidth, 1.0 * tileHeight};
}

void SpriteSheet::fromClip(BitmapData& target, MovieClip& clip, const TileGrid& grid) {
    for (int tile = 0; tile < clip.totalFrames(); ++tile) {
        // Clip frames count from 1, tiles from 0.
        clip.gotoAndStop(tile + 1);
        target.draw(clip, {.matrix = Matrix::translation(grid.tile(tile).x, grid.tile(tile).y)});
    }
}

void SpriteSheet::fromCallback(BitmapData& target, DisplayObject& object, const TilePoser& pose, const TileGrid& grid) {
    // Only a negative answer ends the loop, so the callback has to give one eventually. An empty
    // callback draws nothing.
    for (int tile = 0; pose; ++tile) {
        const int answer = pose(object, tile, grid.tile(tile).topLeft());
        if (answer < 0)
            return;
        if (answer > 0)
            target.draw(object, {.matrix = object.matrix(), .colorTransform = object.colorTransform()});
    }
}

void SpriteSheet::draw(BitmapData& target, Point at, const TileGrid& grid, int tile, bool mergeAlpha) const {
    drawRect(target, at, grid.tile(tile), mergeAlpha);
}

void SpriteSheet::drawRect(BitmapData& target, Point at, const Rectangle& area, bool mergeAlpha) const {
    if (_bitmap)
        target.copyPixels(*_bitmap, area, at, mergeAlpha);
}

void SpriteSheet::destroy(bool dispose) {
    if (_bitmap && dispose)
        _bitmap->dispose();
    _bitmap = nullptr;
}

} // namespace ks::engine
