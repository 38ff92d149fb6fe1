/*
 * Keeps a world layer placed so that the camera's centre falls in the middle of the view. Every
 * change of camera ends in `updateCamera`, at once or when called for.
 */
#include "classic/game2/utils/CameraSprite.h"

#include <algorithm>

namespace ks::classic::game2 {

void CameraSprite::updateCamera() {
    if (cameraEdge) {
        const Point reach = size / 2 / zoom;
        centre.x = std::max(std::min(centre.x, cameraEdge->right() - reach.x), cameraEdge->left() + reach.x);
        centre.y = std::min(std::max(centre.y, cameraEdge->top() + reach.y), cameraEdge->bottom() - reach.y);
    }
    // With a width of 800, centre 300 and zoom 2, x becomes 400 - 600 = -200, which puts world x
    // 300 at 400.
    setPosition(size / 2 - centre * zoom);
}

void CameraSprite::change(double& property, double value) {
    property = value;
    if (autoUpdateCamera)
        updateCamera();
}

void CameraSprite::setCameraZoom(double newZoom) {
    setScale(newZoom);
    change(zoom, newZoom);
}

// Writes the fields directly, so the new centre is never clamped with the old zoom.
void CameraSprite::lookAt(Point newCentre, double newZoom) {
    centre = newCentre;
    zoom = newZoom;
    setScale(zoom);
    updateCamera();
}

Rectangle CameraSprite::view() const {
    const Point reach = size / 2 / zoom;
    return Rectangle::between(centre - reach, centre + reach);
}

} // namespace ks::classic::game2
