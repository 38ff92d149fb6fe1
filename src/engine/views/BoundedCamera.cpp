/*
 * Limits a camera to an optional area. `update` pulls the centre inside, lets `Camera` derive its
 * boxes from it, and then trims the viewport.
 */
#include "engine/views/BoundedCamera.h"

#include "platform/core/Error.h"

#include <algorithm>

namespace ks::engine {
namespace {

double pullInside(double centre, double visible, double low, double high) {
    // With 200 visible in a range from 0 to 1000, a centre of 50 becomes 100 and one of 950
    // becomes 900.
    if (centre < low + visible / 2)
        return low + visible / 2;
    return std::min(centre, high - visible / 2);
}

} // namespace

void BoundedCamera::update(Millis dt) {
    if (!_bounds)
        return Camera::update(dt);
    // Capping the visible size at the bounds centres a view that is larger than them.
    const double visibleWidth = std::min(width() / zoom, _bounds->width);
    const double visibleHeight = std::min(height() / zoom, _bounds->height);
    x = pullInside(x, visibleWidth, _bounds->x, _bounds->right());
    y = pullInside(y, visibleHeight, _bounds->y, _bounds->bottom());
    Camera::update(dt);
    // The base uses the full view size, which can reach past the bounds.
    _viewPort = {std::max(_viewPort.x, _bounds->x), std::max(_viewPort.y, _bounds->y), visibleWidth, visibleHeight};
}

AABB BoundedCamera::getCameraBounds() const {
    if (!_bounds)
        throw Error("The camera has no bounds.");
    return _bounds->toRectangle().inflated(-width() / zoom / 2, -height() / zoom / 2);
}

} // namespace ks::engine
