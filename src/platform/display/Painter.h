#pragma once

#include "platform/display/Figure.h"

namespace ks::inline platform {

class Graphics;
class TextLayout;
struct Texture;

/// What a display object hands its own content to, in its own coordinates. Whoever walks the tree has already
/// dealt with transforms, colour, clipping and effects.
class Painter {
public:
    virtual ~Painter() = default;

    virtual void drawGraphics(const Graphics& graphics) = 0;
    virtual void fillRect(const Rectangle& box, const SolidPaint& paint) = 0;
    /// `placement` takes the texture, its corner at the origin, into the object's coordinates. `tint` multiplies it.
    /// Unless `smoothed`, each pixel of the picture shows as it is, however it is scaled or turned.
    virtual void drawTexture(const Texture& texture, const Matrix& placement, const SolidPaint& tint,
                             bool smoothed) = 0;
    /// Draws the part `window` of a text whose corner is at `origin`.
    virtual void drawText(const TextLayout& text, Point origin, const Rectangle& window) = 0;
};

} // namespace ks::inline platform
