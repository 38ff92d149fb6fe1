#pragma once

#include "engine/views/Camera.h"

namespace ks::engine {

/// A camera that pulls its centre back so that the viewport stays inside an area. It never changes the zoom.
class BoundedCamera : public Camera {
public:
    using Camera::Camera;

    void update(Millis dt) override;

    void setBounds(const AABB& area) { _bounds = area; }
    void setBounds(double left, double top, double width, double height) { _bounds.emplace(left, top, width, height); }
    const std::optional<AABB>& bounds() const { return _bounds; }

    /// Where the centre can be at the current zoom. A side is negative when the view is larger than the bounds.
    /// Throws `Error` before `setBounds`.
    AABB getCameraBounds() const;

private:
    std::optional<AABB> _bounds;
};

} // namespace ks::engine
