#pragma once

#include "platform/display/Sprite.h"

#include <optional>

namespace ks::classic::game2 {

/// A layer of the world that moves and scales itself so that its camera's centre lies in the middle of the view.
class CameraSprite : public Sprite {
public:
    CameraSprite(double width, double height) : size{width, height}, centre(size / 2) {}

    /// The view stays inside this. One too wide for it keeps to its left side, and one too tall to its bottom.
    std::optional<Rectangle> cameraEdge;
    /// When off, changes wait for `updateCamera`.
    bool autoUpdateCamera = true;

    void updateCamera();

    double cameraX() const { return centre.x; }
    double cameraY() const { return centre.y; }
    double cameraWidth() const { return size.x; }
    double cameraHeight() const { return size.y; }
    double cameraZoom() const { return zoom; }
    void setCameraX(double x) { change(centre.x, x); }
    void setCameraY(double y) { change(centre.y, y); }
    void setCameraWidth(double width) { change(size.x, width); }
    void setCameraHeight(double height) { change(size.y, height); }
    /// Scales the sprite at once, even without automatic updates.
    void setCameraZoom(double newZoom);

    /// Sets all three, and updates.
    void lookAt(Point newCentre, double newZoom);
    /// The part of the world that is in view.
    Rectangle view() const;

private:
    void change(double& property, double value);

    Point size;
    Point centre;
    double zoom = 1;
};

} // namespace ks::classic::game2
