#pragma once

#include "platform/display/Sprite.h"

#include <memory>

namespace ks::inline platform {
class BitmapData;
class Shape;
} // namespace ks::inline platform

namespace ks::classic::game2 {

/// How a texture covers a rectangle.
struct Tiling {
    /// How many times the texture fits across and down. It keeps its own size.
    double scaleX = 1, scaleY = 1;
    /// Without this, what lies beyond the texture is not filled.
    bool repeat = true;
    /// How far into the texture the rectangle starts, in textures; see `LookRules`.
    double inset = 0;
    /// Draws the ink line and the bevel that a block's seamless texture cannot have.
    bool edged = false;
};

/// A rectangle around its origin, filled with a repeating texture, which it owns.
class TextureRect : public Sprite {
public:
    /// Without a texture it stays empty until `init`.
    explicit TextureRect(std::shared_ptr<BitmapData> texture = nullptr, const Tiling& tiling = {},
                         bool autoRender = true);

    void init(std::shared_ptr<BitmapData> texture, const Tiling& tiling, bool autoRender = true);
    void render();

    double textureWidth() const;
    double textureHeight() const;
    double textureWidthScaled() const { return textureWidth() * tiling.scaleX; }
    double textureHeightScaled() const { return textureHeight() * tiling.scaleY; }
    double texScaleX() const { return tiling.scaleX; }
    double texScaleY() const { return tiling.scaleY; }
    void setTexScaleX(double scale);
    void setTexScaleY(double scale);

    using Sprite::paint;
    /// Adds such a rectangle to any drawing.
    static void paint(Graphics& surface, const std::shared_ptr<BitmapData>& texture, const Tiling& tiling);
    static std::shared_ptr<Shape> getAsShape(const std::shared_ptr<BitmapData>& texture, const Tiling& tiling);

protected:
    void tearDown() override;

    /// A subclass may replace these, and then `render`.
    std::shared_ptr<BitmapData> bitmapFill;
    Tiling tiling;

private:
    bool rendersAtOnce = true;
};

} // namespace ks::classic::game2
