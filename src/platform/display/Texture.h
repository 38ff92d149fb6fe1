#pragma once

#include "platform/core/Geometry.h"

#include <memory>

namespace ks::inline platform {

class BitmapData;

/// A rectangle of a shared bitmap, such as one picture of an atlas. A cheap value that needs no GL context.
struct Texture {
    Texture() = default;
    /// The whole of `bitmap`, which may be null.
    Texture(std::shared_ptr<BitmapData> bitmap);
    Texture(std::shared_ptr<BitmapData> bitmap, const Rectangle& region) : bitmap(std::move(bitmap)), region(region) {}

    explicit operator bool() const { return bitmap != nullptr; }
    double width() const { return region.width; }
    double height() const { return region.height; }

    /// The part `area` of this texture, measured from its own corner.
    Texture part(const Rectangle& area) const;
    /// A bitmap of its own with this picture. No pixels are copied until they are needed.
    std::shared_ptr<BitmapData> toBitmapData() const;

    std::shared_ptr<BitmapData> bitmap;
    /// In the bitmap's units.
    Rectangle region;
};

} // namespace ks::inline platform
