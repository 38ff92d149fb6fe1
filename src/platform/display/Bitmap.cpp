#include "platform/display/Bitmap.h"

#include "platform/display/Painter.h"

namespace ks::inline platform {
namespace {

/// Soft shadows and glows around a picture are fainter than this, and are not part of its shape.
constexpr int FAINTEST_HIT_ALPHA = 32;

} // namespace

void Bitmap::paint(Painter& painter) const {
    if (picture)
        painter.drawTexture(picture, Matrix::translation(corner.x, corner.y), {tint}, smoothed);
}

std::optional<Rectangle> Bitmap::contentBounds() const {
    if (!picture)
        return std::nullopt;
    return Rectangle{corner.x, corner.y, picture.width(), picture.height()};
}

bool Bitmap::contentCovers(Point point) const {
    return DisplayObject::contentCovers(point) &&
           (!hitsByAlpha || picture.bitmap->alphaAt(point - corner + picture.region.topLeft()) >= FAINTEST_HIT_ALPHA);
}

} // namespace ks::inline platform
