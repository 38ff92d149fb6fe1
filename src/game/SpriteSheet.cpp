/*
 * Renders frames into the tiles of a bitmap and copies them out again. The two static methods fill
 * a target by walking the grid from index 0, while draw turns a frame number into a rectangle for
 * drawRect.
 */
#include "game/SpriteSheet.h"

#include "platform/display/BitmapData.h"
#include "platform/library/MovieClip.h"

namespace ks::game {

void SpriteSheet::fromClip(BitmapData& target, MovieClip& clip, const TileGrid& grid) {
    for (int index = 0; index < clip.totalFrames(); ++index) {
        const Rectangle tile = grid.tile(index);
        // Clip frames count from 1 and tiles from 0, so tile 0 gets frame 1.
        clip.gotoAndStop(index + 1);
        target.draw(clip, {.matrix = Matrix::translation(tile.x, tile.y)});
    }
}

void SpriteSheet::fromCallback(BitmapData& target, const DisplayObject& object, const Poser& pose,
                               const TileGrid& grid) {
    // An empty pose draws nothing. Any other must answer End at some point, since nothing else
    // ends the loop.
    for (int index = 0; pose; ++index) {
        const Pose answer = pose(index, grid.tile(index).topLeft());
        if (answer == Pose::End)
            return;
        if (answer == Pose::Draw)
            target.draw(object, {.matrix = object.matrix(), .colorTransform = object.colorTransform()});
    }
}

void SpriteSheet::draw(BitmapData& target, Point position, const TileGrid& grid, int frame, bool mergeAlpha) const {
    drawRect(target, position, grid.tile(frame), mergeAlpha);
}

void SpriteSheet::drawRect(BitmapData& target, Point position, const Rectangle& area, bool mergeAlpha) const {
    // After destroy there is no bitmap, and drawing does nothing.
    if (bitmap)
        target.copyPixels(*bitmap, area, position, mergeAlpha);
}

void SpriteSheet::destroy(bool dispose) {
    if (bitmap && dispose)
        bitmap->dispose();
    bitmap.reset();
}

} // namespace ks::game
