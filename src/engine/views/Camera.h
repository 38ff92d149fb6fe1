#pragma once

#include "engine/dynamics/AABB.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"

#include <optional>

namespace ks::engine {

/// Where a view looks and how far it is zoomed in. The view owns it, and updates its two boxes once a frame.
class Camera : public Object {
public:
    explicit Camera(double width = 0, double height = 0);

    virtual void update(Millis dt);
    void setTo(double newX, double newY, std::optional<double> newZoom = std::nullopt);
    /// The zoom at which the whole box fits in the view.
    double getZoomToFitRect(const AABB& box) const;

    /// What the view would show at zoom 1.
    const AABB& rect() const { return _rect; }
    /// The visible part of the world.
    const AABB& viewPort() const { return _viewPort; }

    // The size of the view. The boxes follow at the next update.
    double width() const { return _rect.width; }
    double height() const { return _rect.height; }
    void setWidth(double width) { _rect.width = width; }
    void setHeight(double height) { _rect.height = height; }

    // The world point at the centre of the view.
    double x = 0;
    double y = 0;
    /// View units to a world unit.
    double zoom = 1;

protected:
    AABB _rect;
    AABB _viewPort;
};

} // namespace ks::engine
