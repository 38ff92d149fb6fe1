#pragma once

#include "classic/physics/math/Vector2D.h"

namespace ks::classic::physics {

/// An axis-aligned box: left, bottom, right, top. Since y grows downwards, `t` <= `b`.
struct AABB {
    double l = 0;
    double b = 0;
    double r = 0;
    double t = 0;

    static AABB createAt(double x, double y, double halfWidth, double halfHeight) {
        return {x - halfWidth, y + halfHeight, x + halfWidth, y - halfHeight};
    }
    /// The inside-out box from which `expand` grows a bounding box.
    static AABB inverted(double extent) { return {extent, -extent, -extent, extent}; }

    bool operator==(const AABB&) const = default;

    /// Touching edges overlap. The two tests differ only for NaN, which overlaps everything in the first and
    /// nothing in the second.
    bool intersects(const AABB& other) const { return !(other.l > r || other.r < l || other.t > b || other.b < t); }
    bool intersects2(const AABB& other) const { return l <= other.r && other.l <= r && t <= other.b && other.t <= b; }
    bool contains(Vector2D point) const { return intersects2(around(point)); }

    void expand(const AABB& other) {
        l = other.l < l ? other.l : l;
        r = other.r > r ? other.r : r;
        t = other.t < t ? other.t : t;
        b = other.b > b ? other.b : b;
    }
    void expand(Vector2D point) { expand(around(point)); }

    std::string toString() const;

private:
    static AABB around(Vector2D point) { return {point.x, point.y, point.x, point.y}; }
};

} // namespace ks::classic::physics
