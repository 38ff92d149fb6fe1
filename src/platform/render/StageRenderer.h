#pragma once

#include <memory>

namespace ks::inline platform {

class BitmapData;
class GlCanvas;

/// Draws the sprite layers and then the stage, scaled evenly and centred between black bars. Whoever owns the GL
/// context owns this too, and has the context current whenever this is made, used or freed.
class StageRenderer {
public:
    StageRenderer();
    ~StageRenderer();

    /// Into the window, whose size is in pixels.
    void draw(int width, int height);
    std::shared_ptr<BitmapData> capture(int width, int height);

    /// Of the last picture.
    std::size_t drawCalls() const { return lastDrawCalls; }
    /// Of all pictures so far: texts drawn into pixels.
    std::size_t textsDrawn() const;

private:
    void drawInto(unsigned framebuffer, int width, int height);

    std::unique_ptr<GlCanvas> canvas;
    std::size_t lastDrawCalls = 0;
};

} // namespace ks::inline platform
