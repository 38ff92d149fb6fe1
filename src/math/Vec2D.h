#pragma once

#include "platform/core/Geometry.h"

#include <string>

namespace ks::inline platform {
class Graphics;
}

namespace ks::math {

/// A plain two-component vector. Its angles are degrees, converted with the factors of `MathEx`. A zero vector has no
/// direction: whatever needs one gives NaN. ClassicVec2D.h holds what the classic games do differently.
struct Vec2D {
    double x = 0;
    double y = 0;

    constexpr Vec2D(double x = 0, double y = 0) : x(x), y(y) {}

    static constexpr Vec2D fromXY(double x, double y) { return {x, y}; }
    static Vec2D fromPoint(Point point) { return {point.x, point.y}; }
    static Vec2D fromAngle(double degrees, double length = 1);
    /// Points from the second position to the first.
    static constexpr Vec2D vecBetween(double x1, double y1, double x2, double y2) { return {x1 - x2, y1 - y2}; }
    static Vec2D vecBetweenPoints(Point p1, Point p2) { return vecBetween(p1.x, p1.y, p2.x, p2.y); }
    static double angleBetween(Vec2D a, Vec2D b) { return a.minusV(b).angle(); }
    static double distance(Vec2D a, Vec2D b) { return b.minusV(a).length(); }
    static double distance2(Vec2D a, Vec2D b) { return b.minusV(a).length2(); }
    /// A line from (x, y) along `v`, in the surface's current line style.
    static void draw(Vec2D v, Graphics& surface, double x = 0, double y = 0);

    void setTo(double newX = 0, double newY = 0) { *this = {newX, newY}; }
    bool operator==(const Vec2D&) const = default;
    bool equals(Vec2D v) const { return *this == v; }
    Point point() const { return {x, y}; }
    void setPoint(Point point) { *this = fromPoint(point); }
    std::string toString() const;

    Vec2D plusN(double n) const { return {x + n, y + n}; }
    Vec2D plusV(Vec2D v) const { return {x + v.x, y + v.y}; }
    Vec2D minusN(double n) const { return {x - n, y - n}; }
    Vec2D minusV(Vec2D v) const { return {x - v.x, y - v.y}; }
    Vec2D timesN(double n) const { return {x * n, y * n}; }
    Vec2D timesV(Vec2D v) const { return {x * v.x, y * v.y}; }
    Vec2D divN(double n) const { return {x / n, y / n}; }
    Vec2D divV(Vec2D v) const { return {x / v.x, y / v.y}; }

    void plusEqualsN(double n) { *this = plusN(n); }
    void plusEqualsV(Vec2D v) { *this = plusV(v); }
    void minusEqualsN(double n) { *this = minusN(n); }
    void minusEqualsV(Vec2D v) { *this = minusV(v); }
    void timesEqualsN(double n) { *this = timesN(n); }
    void timesEqualsV(Vec2D v) { *this = timesV(v); }
    void divEqualsN(double n) { *this = divN(n); }
    void divEqualsV(Vec2D v) { *this = divV(v); }
    void scale(double n) { timesEqualsN(n); }

    double angle() const;
    /// Keeps the length.
    void setAngle(double degrees) { *this = fromAngle(degrees, length()); }
    /// Becomes the unit vector at that angle.
    void setAngleNorm(double degrees) { *this = fromAngle(degrees); }
    /// A positive angle turns +x towards +y.
    Vec2D rotated(double degrees) const;
    void rotate(double degrees) { *this = rotated(degrees); }

    double length() const;
    double length2() const { return dot(*this); }
    /// A negative length reverses the direction.
    void setLength(double newLength) { *this = normalized().timesN(newLength); }
    Vec2D normalized() const { return divN(length()); }
    void normalize() { *this = normalized(); }
    Vec2D reversed() const { return {-x, -y}; }
    void reverse() { *this = reversed(); }
    void negate() { reverse(); }
    Vec2D normalR() const { return {-y, x}; }
    Vec2D normalL() const { return {y, -x}; }
    void setNormalR() { *this = normalR(); }
    void setNormalL() { *this = normalL(); }

    double dot(Vec2D v) const { return x * v.x + y * v.y; }
    double cross(Vec2D v) const { return x * v.y - y * v.x; }
    /// Whether `v` lies on the side that `normalR` points to.
    bool isLeft(Vec2D v) const { return cross(v) > 0; }
    /// The cosine of the angle between the two.
    double nDot(Vec2D v) const { return normalized().dot(v.normalized()); }
    double getAngleBetween(Vec2D v) const;
    /// This vector's part along `v`, and its part at right angles to `v`.
    Vec2D project(Vec2D v) const { return v.timesN(dot(v) / v.dot(v)); }
    Vec2D perpendicular(Vec2D v) const { return minusV(project(v)); }
};

} // namespace ks::math
