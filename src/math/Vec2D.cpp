/*
 * Gives vectors their trigonometry, square roots, text and drawing, turning degrees into radians
 * and back around each call to the standard library.
 */
#include "math/Vec2D.h"

#include "math/MathEx.h"
#include "platform/core/Numbers.h"
#include "platform/display/Graphics.h"

#include <algorithm>
#include <cmath>

namespace ks::math {

Vec2D Vec2D::fromAngle(double degrees, double length) {
    const double radians = MathEx::degToRad(degrees);
    return {std::cos(radians) * length, std::sin(radians) * length};
}

void Vec2D::draw(Vec2D v, Graphics& surface, double x, double y) {
    surface.moveTo(x, y);
    surface.lineTo(x + v.x, y + v.y);
}

std::string Vec2D::toString() const {
    return "(x=" + numberText(x) + ", y=" + numberText(y) + ")";
}

double Vec2D::angle() const {
    return MathEx::radToDeg(std::atan2(y, x));
}

Vec2D Vec2D::rotated(double degrees) const {
    // A unit vector holds the cosine in x and the sine in y, so one call yields both; (1, 0)
    // turned by 90 becomes about (0, 1).
    const auto [cos, sin] = fromAngle(degrees);
    return {cos * x - sin * y, sin * x + cos * y};
}

double Vec2D::length() const {
    return std::sqrt(length2());
}

double Vec2D::getAngleBetween(Vec2D v) const {
    // Rounding can take the cosine of parallel vectors a hair past 1.
    return MathEx::radToDeg(std::acos(std::clamp(nDot(v), -1.0, 1.0)));
}

} // namespace ks::math
