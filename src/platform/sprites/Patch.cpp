/*
 * Records its drawing once, in the constructor, as an outline filled from the source bitmap.
 */
#include "platform/sprites/Patch.h"

#include <vector>

namespace ks::inline platform {

Patch::Patch(std::shared_ptr<BitmapData> source, std::span<const Point> outline, Point pivot)
    : bitmap(std::move(source)), centre(pivot) {
    std::vector<Point> corners;
    corners.reserve(outline.size());
    for (const Point corner : outline)
        corners.push_back(corner - pivot);
    // The fill shifts with the corners: for a pivot of (10, 5), that source point lands on the
    // origin.
    graphics().beginBitmapFill(bitmap, Matrix::translation(-pivot.x, -pivot.y), false, true);
    graphics().drawPolygon(corners);
    graphics().endFill();
}

} // namespace ks::inline platform
