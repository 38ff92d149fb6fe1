/*
 * Answers painting, bounds and hit tests straight from one drawing, and hands the painter nothing
 * while that drawing is empty.
 */
#include "platform/display/Shape.h"

#include "platform/display/Painter.h"

namespace ks::inline platform {

void Shape::paint(Painter& painter) const {
    if (!drawing.empty())
        painter.drawGraphics(drawing);
}

std::optional<Rectangle> Shape::contentBounds() const {
    return drawing.bounds();
}

bool Shape::contentCovers(Point point) const {
    return drawing.covers(point);
}

} // namespace ks::inline platform
