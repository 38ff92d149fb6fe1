#pragma once

#include "classic/physics/math/Vector2D.h"

namespace ks::classic::physics {

/// One edge line of a convex polygon: all points p with n . p = d.
struct Axis {
    /// The unit normal, pointing out of the polygon.
    Vector2D n;
    double d = 0;

    /// How far the point lies outside the edge; negative inside.
    double separation(Vector2D point) const { return n.dot(point) - d; }
    std::string toString() const;
};

} // namespace ks::classic::physics
