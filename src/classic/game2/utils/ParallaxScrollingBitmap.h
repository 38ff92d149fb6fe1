#pragma once

#include "platform/display/Sprite.h"

#include <memory>

namespace ks::inline platform {
class BitmapData;
}

namespace ks::classic::game2 {

/// A strip of scenery that repeats without end to the left and right. Its `ParallaxBackground` owns it.
/// It is a row of copies of one texture behind a sliding window, so scrolling moves no pixels.
class ParallaxScrollingBitmap : public Sprite {
public:
    /// Without a height, the strip is as high as its texture.
    ParallaxScrollingBitmap(std::shared_ptr<BitmapData> texture, int width, int height = -1);

    int cameraX() const { return camera; }
    /// Cut to a whole number, and shown at the next `render`.
    void setCameraX(double x);
    int cameraWidth() const { return stripWidth; }
    void render();

    /// The column of the texture that shows at the left edge, and the one that would follow the right edge.
    int leftIndex() const { return shownColumn; }
    int rightIndex() const;

protected:
    void setUp() override;

private:
    std::shared_ptr<BitmapData> texture;
    int stripWidth, stripHeight;
    int camera = 0, shownColumn = 0;
};

} // namespace ks::classic::game2
