#pragma once

#include "classic/physics/Edition.h"
#include "math/Vec2D.h"
#include "platform/core/Geometry.h"
#include "platform/core/Numbers.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ks::classic::physics {

/// Where the search for a least or greatest coordinate starts.
inline constexpr double FAR_AWAY = 4294967296.0;
/// Stands in for a divisor of exactly 0, so that a zero vector normalises to itself.
inline constexpr double ZERO_DIVISOR = 0.0001;

/// A position, velocity, force or direction, with y growing downwards. A plain value.
/// The operations that end in `Equals` change the vector and return it.
struct Vector2D {
    double x = 0;
    double y = 0;

    static const Vector2D zeroVect;

    static Vector2D forAngle(double radians) { return {std::cos(radians), std::sin(radians)}; }
    static Vector2D fromPoint(Point point) { return {point.x, point.y}; }
    /// Reads "x:y".
    static std::optional<Vector2D> fromString(std::string_view text);
    static std::vector<Vector2D> createVectorArray(int count);

    bool operator==(const Vector2D&) const = default;
    constexpr Vector2D operator-() const { return {-x, -y}; }
    constexpr Vector2D operator+(Vector2D v) const { return {x + v.x, y + v.y}; }
    constexpr Vector2D operator-(Vector2D v) const { return {x - v.x, y - v.y}; }
    constexpr Vector2D operator*(double s) const { return {x * s, y * s}; }
    Vector2D& operator+=(Vector2D v) { return *this = *this + v; }
    Vector2D& operator-=(Vector2D v) { return *this = *this - v; }
    Vector2D& operator*=(double s) { return *this = *this * s; }

    void setTo(double newX, double newY) { *this = {newX, newY}; }

    double dot(Vector2D v) const { return x * v.x + y * v.y; }
    double cross(Vector2D v) const { return x * v.y - y * v.x; }
    double magnitude2() const { return dot(*this); }
    double magnitude() const { return std::sqrt(magnitude2()); }
    double distance(Vector2D v) const { return (*this - v).magnitude(); }
    bool equalsZero() const { return x == 0 && y == 0; }
    /// The signed angle to `v`, in radians.
    double angle(Vector2D v) const { return std::atan2(cross(v), dot(v)); }
    /// The direction, in degrees.
    double getAngle() const;

    Vector2D times(Vector2D v) const { return {x * v.x, y * v.y}; }
    Vector2D div(double s) const { return {x / divisor(s), y / divisor(s)}; }
    Vector2D normalize() const { return *this * (1 / divisor(magnitude())); }
    Vector2D leftHandNormal() const { return {y, -x}; }
    Vector2D rightHandNormal() const { return {-y, x}; }
    Vector2D abs() const { return {std::abs(x), std::abs(y)}; }
    Vector2D projectOnto(Vector2D v) const { return v * (dot(v) / v.magnitude2()); }
    /// Turned by the angle whose cosine and sine `v` holds.
    Vector2D rotateByVector(Vector2D v) const { return {x * v.x - y * v.y, x * v.y + y * v.x}; }
    /// Turned clockwise, as seen on the screen.
    Vector2D rotate(double degrees, const Edition& edition = GAME2) const;

    Vector2D& timesEquals(Vector2D v) { return *this = times(v); }
    Vector2D& divEquals(double s) { return *this = div(s); }
    Vector2D& normalizeEquals() { return *this = normalize(); }
    Vector2D& interpEquals(double t, Vector2D v) { return *this += (v - *this) * t; }
    Vector2D& forAngleEquals(double radians) { return *this = forAngle(radians); }
    Vector2D& rotateEquals(double degrees, const Edition& edition = GAME2) { return *this = rotate(degrees, edition); }
    Vector2D& rotateAbout(double degrees, Vector2D centre, const Edition& edition = GAME2);
    Vector2D& clampMax(double max);

    Point toPoint() const { return {x, y}; }
    std::string toString(const Edition& edition = GAME2) const;

private:
    static double divisor(double s) { return s == 0 ? ZERO_DIVISOR : s; }
};

inline constexpr Vector2D Vector2D::zeroVect{};

using VertexList = std::vector<Vector2D>;

/// The games' `Vec2D` as the physics' own vector, in the editions that convert one.
inline Vector2D vector2D(const math::Vec2D& v) {
    return {v.x, v.y};
}

} // namespace ks::classic::physics
