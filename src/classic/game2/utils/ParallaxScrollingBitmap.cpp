/*
 * Shows a sliding window over a fixed row of texture copies, wrapping the camera's position to one
 * texture width.
 */
#include "classic/game2/utils/ParallaxScrollingBitmap.h"

#include "platform/core/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

namespace ks::classic::game2 {

ParallaxScrollingBitmap::ParallaxScrollingBitmap(std::shared_ptr<BitmapData> picture, int width, int height)
    : texture(std::move(picture)), stripWidth(width), stripHeight(height > 0 ? height : texture->height()) {}

void ParallaxScrollingBitmap::setUp() {
    Sprite::setUp();
    // The extra texture covers any starting column: a strip of 800 with a 300 wide texture gets
    // four copies, 1200 in all, and needs at most 299 + 800.
    for (int x = 0; x < stripWidth + texture->width(); x += texture->width())
        addChild(make<Bitmap>(texture))->setX(x);
    render();
}

void ParallaxScrollingBitmap::setCameraX(double x) {
    camera = toInt32(x);
}

void ParallaxScrollingBitmap::render() {
    const int period = texture->width();
    // The second remainder handles negative positions: -30 with period 300 gives column 270.
    shownColumn = (camera % period + period) % period;
    setScrollRect(Rectangle(shownColumn, 0, stripWidth, stripHeight));
}

int ParallaxScrollingBitmap::rightIndex() const {
    return (shownColumn + stripWidth) % texture->width();
}

} // namespace ks::classic::game2
