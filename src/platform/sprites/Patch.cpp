#include "platform/sprites/Patch.h"

#include "platform/display/Painter.h"

#include <vector>

namespace ks::inline platform {

Patch::Patch(std::shared_ptr<BitmapData> source, std::span<const Point> outline, Point pivot)
    : bitmap(std::move(source)), centre(pivot) {
    std::vector<Point> corners;
    corners.reserve(outline.size());
    for (const Point corner : outline)
        corners.push_back(corner - pivot);
    drawing.beginBitmapFill(bitmap, Matrix::translation(-pivot.x, -pivot.y), false, true);
    drawing.drawPolygon(corners);
    drawing.endFill();
}

void Patch::paint(Painter& painter) const {
    painter.drawGraphics(drawing);
}

std::optional<Rectangle> Patch::contentBounds() const {
    return drawing.bounds();
}

bool Patch::contentCovers(Point point) const {
    return drawing.covers(point);
}

} // namespace ks::inline platform
