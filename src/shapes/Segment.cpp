/*
 * Finds where two segments or their lines cross, and on which side of a segment a point lies. A
 * crossing is computed from the implicit equations of both lines, then snapped to level or upright
 * segments, and only then tested against the ends of finite ones.
 */
#include "shapes/Segment.h"

#include "math/MathEx.h"
#include "math/Vec2D.h"
#include "platform/display/Graphics.h"

#include <cmath>

namespace ks::shapes {
namespace {

using math::MathEx;

/// The line a x + b y + c = 0.
struct ImplicitLine {
    // For the segment (0,0) to (4,4) these are 4, -4 and 0, so every point with x equal to y
    // solves the equation.
    double a, b, c;

    explicit ImplicitLine(const Segment& s)
        : a(s.p2.y - s.p1.y), b(s.p1.x - s.p2.x), c(s.p2.x * s.p1.y - s.p1.x * s.p2.y) {}
};

// Division can round a coordinate that the segment holds constant, so it is copied from the
// segment.
void snapToAxes(Point& point, const Segment& segment) {
    if (segment.p1.x == segment.p2.x)
        point.x = segment.p1.x;
    if (segment.p1.y == segment.p2.y)
        point.y = segment.p1.y;
}

} // namespace

std::optional<Point> Segment::intersectionPoint(const Segment& other, bool asLines) const {
    auto crossing = lineCrossing(other);
    if (!crossing)
        return std::nullopt;
    snapToAxes(*crossing, other);
    // Snapped last, so this segment's coordinate wins over the other's.
    snapToAxes(*crossing, *this);
    return asLines || (reaches(*crossing) && other.reaches(*crossing)) ? crossing : std::nullopt;
}

std::optional<Point> Segment::lineCrossing(const Segment& other) const {
    const ImplicitLine first(*this);
    const ImplicitLine second(other);
    const double determinant = first.a * second.b - second.a * first.b;
    // Only an exact 0 counts as parallel; nearly parallel lines cross far away.
    if (determinant == 0)
        return std::nullopt;
    return Point{(first.b * second.c - second.b * first.c) / determinant,
                 (second.a * first.c - first.a * second.c) / determinant};
}

bool Segment::reaches(Point point) const {
    const double length2 = MathEx::distancePoints2(p1, p2);
    // A point on the line is past an end when it is farther from the other end than the segment is
    // long. On 0 to 4, the point 5 gives 25 > 16. Squares avoid the root.
    return isInfinite ||
           !(MathEx::distancePoints2(point, p1) > length2 || MathEx::distancePoints2(point, p2) > length2);
}

double Segment::side(Point point) const {
    return (p2.x - p1.x) * (point.y - p1.y) - (p2.y - p1.y) * (point.x - p1.x);
}

double Segment::getAngle() const {
    return std::atan2(p2.y - p1.y, p2.x - p1.x);
}

void Segment::draw(Graphics& surface) const {
    surface.moveTo(p1);
    surface.lineTo(p2);
}

std::string Segment::toString() const {
    return math::Vec2D::fromPoint(p1).toString() + " " + math::Vec2D::fromPoint(p2).toString();
}

} // namespace ks::shapes
