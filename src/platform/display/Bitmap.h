#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace ks::inline platform {

/// Shows a bitmap, or a part of one, smoothed unless told otherwise. Later changes to the pixels show by themselves.
class Bitmap : public DisplayObject {
public:
    /// Takes a `std::shared_ptr<BitmapData>` too.
    explicit Bitmap(Texture texture = {}) : picture(std::move(texture)) {}

    const Texture& texture() const { return picture; }
    void setTexture(Texture texture) { picture = std::move(texture); }
    /// The whole bitmap that the texture is a part of.
    const std::shared_ptr<BitmapData>& bitmapData() const { return picture.bitmap; }
    void setBitmapData(std::shared_ptr<BitmapData> bitmap) { picture = std::move(bitmap); }

    /// Where the picture's corner lies in the object's coordinates.
    Point offset() const { return corner; }
    void setOffset(Point offset) { corner = offset; }

    /// Multiplies the picture; white leaves it as it is.
    Rgb color() const { return tint; }
    void setColor(Rgb color) { tint = color; }

    /// Whether the picture is smoothed where it is scaled, turned or placed between pixels.
    bool smoothing() const { return smoothed; }
    void setSmoothing(bool smoothing) { smoothed = smoothing; }

    /// Lets the pointer through where the picture is clear. Otherwise its whole box is hit.
    void setHitsByAlpha(bool byAlpha) { hitsByAlpha = byAlpha; }

    void paint(Painter& painter) const override;
    std::optional<Rectangle> contentBounds() const override;

protected:
    bool contentCovers(Point point) const override;

private:
    Texture picture;
    Point corner;
    Rgb tint = 0xFFFFFF;
    bool hitsByAlpha = false;
    bool smoothed = true;
};

} // namespace ks::inline platform
