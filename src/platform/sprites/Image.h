#pragma once

#include "platform/display/Bitmap.h"

namespace ks::inline platform {

/// A picture in a `SpriteLayer`: a bitmap that is placed, turned and scaled about a pivot.
class Image : public Bitmap {
public:
    using Bitmap::Bitmap;

    /// The point of the texture that lies at the image's position.
    Point pivot() const { return -offset(); }
    void setPivot(Point pivot) { setOffset(-pivot); }
    void centrePivot() { setPivot({texture().width() / 2, texture().height() / 2}); }

    double radians() const { return toRadians(rotation()); }
    void setRadians(double radians) { setRotation(toDegrees(radians)); }
};

} // namespace ks::inline platform
