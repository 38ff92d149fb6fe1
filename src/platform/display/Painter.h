#pragma once

namespace ks::inline platform {

class Graphics;

/// What a display object hands its own content to, in its own coordinates. Whoever walks the tree has already
/// dealt with transforms, colour, clipping and effects.
class Painter {
public:
    virtual ~Painter() = default;

    virtual void drawGraphics(const Graphics& graphics) = 0;
};

} // namespace ks::inline platform
