/*
 * Axis-aligned box arithmetic in doubles, with conversion from and to the platform's Rectangle and
 * a Bundle. The far edges are worked out from position and size on each call, so a change to x or
 * width moves them without further upkeep.
 */
#pragma once

#include "engine/dynamics/ISerializable.h"
#include "platform/core/Geometry.h"

#include <string>

namespace ks::engine {

/// An axis-aligned box, given by its top-left corner and its size. Its edges count as inside.
struct AABB final : ISerializable {
    AABB(double x = 0, double y = 0, double width = 0, double height = 0) : x(x), y(y), width(width), height(height) {}
    AABB(const Rectangle& box) : AABB(box.x, box.y, box.width, box.height) {}

    void fromRectangle(const Rectangle& box) { *this = box; }
    Rectangle toRectangle() const { return {x, y, width, height}; }

    double right() const { return x + width; }
    double bottom() const { return y + height; }

    bool contains(double px, double py) const { return px >= x && py >= y && px <= right() && py <= bottom(); }
    // Only a strict gap on an axis rules an overlap out: spans 0 to 10 and 10 to 20 on x still
    // meet at 10.
    bool intersects(const AABB& box) const {
        return !(right() < box.x || bottom() < box.y || x > box.right() || y > box.bottom());
    }
    /// The smallest box that covers both.
    AABB unionWith(const AABB& other) const;

    bool operator==(const AABB& other) const {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }

    std::string toString() const;
    void serialize(Bundle& bundle) const override;
    void deserialize(const Bundle& bundle) override;

    double x;
    double y;
    double width;
    double height;
};

} // namespace ks::engine
