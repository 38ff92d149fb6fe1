#pragma once

#include "platform/core/Geometry.h"

#include <optional>
#include <string>

namespace ks::inline platform {
class Graphics;
}

namespace ks::shapes {

/// The stretch between two points or, when infinite, the whole line through them. A value.
struct Segment {
    Point p1;
    Point p2;
    bool isInfinite;

    explicit Segment(Point p1 = {}, Point p2 = {}, bool isInfinite = false) : p1(p1), p2(p2), isInfinite(isInfinite) {}

    /// None for parallel lines and for a crossing off a finite segment. A level or upright segment gives its
    /// coordinate exactly.
    std::optional<Point> intersectionPoint(const Segment& other, bool asLines = false) const;
    /// Where the two whole lines cross, as the arithmetic rounds it; none when they are parallel.
    std::optional<Point> lineCrossing(const Segment& other) const;
    /// Whether a point of this segment's line lies on the segment, ends included.
    bool reaches(Point point) const;

    /// Positive on the side that `isLeft` names, 0 on the line.
    double side(Point point) const;
    bool isLeft(double x, double y) const { return side({x, y}) > 0; }
    double getSlope() const { return (p2.y - p1.y) / (p2.x - p1.x); }
    /// Radians.
    double getAngle() const;

    void draw(Graphics& surface) const;
    std::string toString() const;
};

} // namespace ks::shapes
