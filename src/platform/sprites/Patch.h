#pragma once

#include "platform/display/Shape.h"
#include "platform/display/Texture.h"

#include <span>

namespace ks::inline platform {

/// A picture in a `SpriteLayer` that is the part of a bitmap inside an outline: a piece of something broken. It is
/// drawn straight from that bitmap, so making one copies no pixels and gives the driver nothing new, and patches of
/// one atlas page are drawn together with its whole pictures. Placed and turned about a pivot like an `Image`; its
/// drawing is the outline about the pivot, filled with the source.
class Patch : public Shape {
public:
    /// `outline` and `pivot` are in the units of `source`, which is shared, not copied.
    Patch(std::shared_ptr<BitmapData> source, std::span<const Point> outline, Point pivot);

    const std::shared_ptr<BitmapData>& source() const { return bitmap; }
    /// The point of the source that lies at the patch's position.
    Point pivot() const { return centre; }

private:
    std::shared_ptr<BitmapData> bitmap;
    Point centre;
};

} // namespace ks::inline platform
