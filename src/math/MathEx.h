#pragma once

#include "platform/core/Geometry.h"

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <numeric>
#include <optional>
#include <span>

namespace ks::inline platform {
class Value;
}

namespace ks::math {

/// Numeric helpers of every game. Angles are radians unless a name says degrees.
struct MathEx {
    // These differ from the true ratios in their last digits. Stored castles and recorded throws depend on them.
    static constexpr double PI2 = 6.28318530717;
    static constexpr double PI_2 = 1.57079632679;
    static constexpr double PI_4 = 0.78539816339;
    static constexpr double RAD2DEG = 57.2958279;
    static constexpr double DEG2RAD = 0.017453277;

    /// The next draw, from 0 to 1, of a xorshift sequence that all callers share.
    static double fastRandom();
    /// One xorshift step of `value`, scaled to 0..1.
    static double sRand(std::uint32_t value);
    static double randRange(double min, double max);
    /// Both bounds included. Cuts toward zero, so a range that reaches below zero favours 0.
    static int randRangeInt(double min, double max);
    static bool randBoolean();

    static constexpr double radToDeg(double radians) { return radians * RAD2DEG; }
    static constexpr double degToRad(double degrees) { return degrees * DEG2RAD; }
    static double angleBetween(double x1, double y1, double x2, double y2, bool inDegrees = true);

    static double distance(double x1, double y1, double x2, double y2);
    static constexpr double distance2(double x1, double y1, double x2, double y2) {
        return (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
    }
    static double distancePoints(Point p, Point q) { return distance(p.x, p.y, q.x, q.y); }
    static double distancePoints2(Point p, Point q) { return distance2(p.x, p.y, q.x, q.y); }

    /// Edges and rims count as inside.
    static bool isPointWithin(double px, double py, double x, double y, double width, double height);
    static bool isPointWithinCircle(double px, double py, double cx, double cy, double radius);
    static Point midPoint(Point p, Point q);
    /// Turns `point` in place, anticlockwise on the screen: the opposite way from `Polygon::rotate`.
    static Point& rotatePointAround(Point& point, Point centre, double degrees);
    static std::optional<Point> lineIntersectionPoint(Point p1, Point p2, Point p3, Point p4, bool asSegments = false);

    /// The earliest of the nearest elements, which have the fields `x` and `y`; null for an empty list.
    template <class List>
    static auto closestObject(Point p, List& objects) -> decltype(std::data(objects)) {
        auto closest = std::empty(objects) ? nullptr : std::data(objects);
        double least = std::numeric_limits<double>::max();
        for (auto& object : objects) {
            if (const double squared = distance2(p.x, p.y, object.x, object.y); squared < least) {
                least = squared;
                closest = &object;
            }
        }
        return closest;
    }
    static const Point* closestPoint(Point p, std::span<const Point> points) { return closestObject(p, points); }

    /// Clamped to its ends, unlike `interpose`.
    static double lerp(double a, double b, double t);
    /// Goes the shorter way round; the result is not brought into any range.
    static double lerpAngle(double a, double b, double t, bool inDegrees = false);
    static constexpr double percent(double v, double min = 0, double max = 100) { return (v - min) / (max - min); }
    static constexpr double interpose(double t, double min = 0, double max = 100) { return min + (max - min) * t; }
    /// One smoothing step, which covers half of `factor` times the gap.
    static constexpr double ease(double current, double target, double factor = 0.2) {
        return current - factor * (current - target) / 2;
    }
    /// Cuts toward zero and never rounds up: castle codes store these values. Fewer than no places give NaN.
    static double roundDecimal(double v, int places = 1);

    static constexpr bool isInRange(double v, double min = 0, double max = 100) { return min <= v && v <= max; }
    static bool isEqual(double a, double b, double tolerance = 0);
    static bool isEven(double n);
    static bool isOdd(double n) { return !isEven(n); }
    static bool isPrime(double n);

    static constexpr double determinant(double a, double b, double c, double d) { return a * d - b * c; }
    static constexpr double summation(double n) { return (n * n + n) / 2; }
    /// The arithmetic mean, despite its name.
    static double median(std::initializer_list<double> values) { return average(std::span(values)); }
    template <class Number>
    static double average(std::span<Number> values) {
        return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
    }
    /// Elements that are not numbers add nothing but still count. Throws `TypeError` for anything but a list.
    static double average(const Value& list);
};

/// The helpers of both editions of classic game 1.
struct KPS1_MathEx : MathEx {
    /// Uniform whatever the signs of the bounds.
    static int randRangeInt(double min, double max);
};

} // namespace ks::math
