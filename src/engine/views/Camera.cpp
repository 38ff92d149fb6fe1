/*
 * Derives two boxes around the centre point, one at zoom 1 and one at the current zoom.
 */
#include "engine/views/Camera.h"

#include <algorithm>

namespace ks::engine {

Camera::Camera(double width, double height) : _rect(-width / 2, -height / 2, width, height), _viewPort(_rect) {}

void Camera::update(Millis) {
    _rect.x = x - width() / 2;
    _rect.y = y - height() / 2;
    // A width of 800 at zoom 2 shows 400 world units, 200 to each side of `x`.
    _viewPort = {x - width() / 2 / zoom, y - height() / 2 / zoom, width() / zoom, height() / zoom};
}

void Camera::setTo(double newX, double newY, std::optional<double> newZoom) {
    x = newX;
    y = newY;
    // NaN counts as no zoom given.
    if (newZoom && !std::isnan(*newZoom))
        zoom = *newZoom;
}

double Camera::getZoomToFitRect(const AABB& box) const {
    // The smaller ratio wins: 800 by 600 around a box of 400 by 100 gives 2, not 6.
    return std::min(width() / box.width, height() / box.height);
}

} // namespace ks::engine
