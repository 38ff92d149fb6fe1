#pragma once

#include <cmath>
#include <numbers>
#include <optional>

/// The plane of the display list: x to the right, y down, angles clockwise.
namespace ks::inline platform {

constexpr double toRadians(double degrees) {
    return degrees * (std::numbers::pi / 180);
}

constexpr double toDegrees(double radians) {
    return radians * (180 / std::numbers::pi);
}

struct Point {
    double x = 0;
    double y = 0;

    double length() const { return std::sqrt(x * x + y * y); }
    constexpr double dot(Point other) const { return x * other.x + y * other.y; }
    constexpr double cross(Point other) const { return x * other.y - y * other.x; }
    /// Turned about the origin, from +x towards +y.
    Point rotated(double radians) const {
        const double cosine = std::cos(radians), sine = std::sin(radians);
        return {x * cosine - y * sine, x * sine + y * cosine};
    }

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr bool operator==(const Point&) const = default;
};

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    /// The box with these two opposite corners.
    static Rectangle between(Point a, Point b);

    constexpr double left() const { return x; }
    constexpr double top() const { return y; }
    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point topLeft() const { return {x, y}; }
    constexpr Point bottomRight() const { return {right(), bottom()}; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool isEmpty() const { return !(width > 0 && height > 0); }

    /// The left and top edges are inside; the right and bottom edges are not.
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool intersects(const Rectangle& other) const { return !intersection(other).isEmpty(); }

    /// All zero when the two do not overlap.
    Rectangle intersection(const Rectangle& other) const;
    /// The smallest box that holds both, even if they have no area.
    Rectangle united(const Rectangle& other) const;
    constexpr Rectangle inflated(double dx, double dy) const {
        return {x - dx, y - dy, width + 2 * dx, height + 2 * dy};
    }
    constexpr Rectangle translated(Point by) const { return {x + by.x, y + by.y, width, height}; }

    constexpr bool operator==(const Rectangle&) const = default;
};

/// Grows `bounds`, which may still be none, to hold `more`.
void extend(std::optional<Rectangle>& bounds, const std::optional<Rectangle>& more);

/// An affine transform: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static constexpr Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static constexpr Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double radians);

    /// This transform first, then `next`.
    constexpr Matrix then(const Matrix& next) const {
        return {a * next.a + b * next.c,
                a * next.b + b * next.d,
                c * next.a + d * next.c,
                c * next.b + d * next.d,
                tx * next.a + ty * next.c + next.tx,
                tx * next.b + ty * next.d + next.ty};
    }

    /// Each of these adds its step after the ones already there.
    constexpr Matrix& translate(double x, double y) { return *this = then(translation(x, y)); }
    constexpr Matrix& scale(double x, double y) { return *this = then(scaling(x, y)); }
    Matrix& rotate(double radians) { return *this = then(rotation(radians)); }

    constexpr double determinant() const { return a * d - b * c; }
    bool isInvertible() const { return std::isnormal(determinant()); }
    /// A transform that cannot be undone gives one that only takes back its translation.
    Matrix inverted() const;
    /// The larger of the factors by which the two axes are stretched.
    double largestScale() const;

    constexpr Point transform(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The smallest upright box that holds the transformed one.
    Rectangle transformBounds(const Rectangle& box) const;

    constexpr bool operator==(const Matrix&) const = default;
};

} // namespace ks::inline platform
