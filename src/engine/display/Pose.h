#pragma once

#include <cmath>

namespace ks::engine {

/// A position and a rotation in radians.
struct Pose {
    double x = 0;
    double y = 0;
    double rotation = 0;

    /// This pose, taken as relative to `frame`, in the coordinates that `frame` is given in.
    Pose within(const Pose& frame) const {
        const double c = std::cos(frame.rotation);
        const double s = std::sin(frame.rotation);
        return {frame.x + x * c - y * s, frame.y + x * s + y * c, rotation + frame.rotation};
    }
};

/// The pose of an entity or a HUD node, composed with those of its parents if `throughParents` is set.
template <class Node>
Pose composedPose(const Node& node, bool throughParents) {
    Pose pose{node.x, node.y, node.rotation};
    for (const Node* above = node.parent; above && throughParents; above = above->parent)
        pose = pose.within({above->x, above->y, above->rotation});
    return pose;
}

} // namespace ks::engine
