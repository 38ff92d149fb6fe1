/*
 * Supplies random numbers, plane geometry, angle interpolation and number tests. Most functions
 * depend on their arguments alone; `fastRandom` also advances a state shared by its callers, and
 * the range functions draw from the platform's generator.
 */
#include "math/MathEx.h"

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/core/Value.h"
#include "shapes/Segment.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ks::math {
namespace {

constexpr double LARGEST_STATE = std::numeric_limits<std::uint32_t>::max();
constexpr double MAX_RATIO = 1 / LARGEST_STATE;
constexpr int MOST_DECIMALS = 8;

struct FastRandomState {
    std::uint32_t seed = toUint32(randomUnit() * LARGEST_STATE);
};

// Each of the three steps can be undone, so a non-zero value never becomes zero, while zero stays
// zero.
std::uint32_t xorshift(std::uint32_t x) {
    x ^= x << 21;
    x ^= x >> 3;
    x ^= x << 4;
    return x;
}

} // namespace

double MathEx::fastRandom() {
    auto& seed = service<FastRandomState>().seed;
    seed = xorshift(seed);
    return seed * MAX_RATIO;
}

// Keeps no state, so equal values give equal results: 1 steps to 40108049, which scales to about
// 0.0093.
double MathEx::sRand(std::uint32_t value) {
    return xorshift(value) * MAX_RATIO;
}

double MathEx::randRange(double min, double max) {
    return min + randomUnit() * (max - min);
}

int MathEx::randRangeInt(double min, double max) {
    return toInt32(randRange(min, max + 1));
}

// For -1 to 1 the draw runs from -1 up to 2, and rounding down splits it into three equal parts.
// Cutting toward zero would give 0 for two of them.
int KPS1_MathEx::randRangeInt(double min, double max) {
    return toInt32(std::floor(randRange(min, max + 1)));
}

bool MathEx::randBoolean() {
    return randomUnit() < 0.5;
}

double MathEx::angleBetween(double x1, double y1, double x2, double y2, bool inDegrees) {
    const double radians = std::atan2(y2 - y1, x2 - x1);
    return inDegrees ? radToDeg(radians) : radians;
}

double MathEx::distance(double x1, double y1, double x2, double y2) {
    return std::sqrt(distance2(x1, y1, x2, y2));
}

bool MathEx::isPointWithin(double px, double py, double x, double y, double width, double height) {
    return isInRange(px, x, x + width) && isInRange(py, y, y + height);
}

bool MathEx::isPointWithinCircle(double px, double py, double cx, double cy, double radius) {
    return distance2(px, py, cx, cy) <= radius * radius;
}

Point MathEx::midPoint(Point p, Point q) {
    return {(p.x + q.x) * 0.5, (p.y + q.y) * 0.5};
}

// A point at (1, 0) turned by 90 degrees about the origin lands near (0, -1).
Point& MathEx::rotatePointAround(Point& point, Point centre, double degrees) {
    const double cos = std::cos(degToRad(degrees));
    const double sin = std::sin(degToRad(degrees));
    const double dx = point.x - centre.x;
    const double dy = point.y - centre.y;
    return point = {centre.x + dx * cos + dy * sin, centre.y + dy * cos - dx * sin};
}

std::optional<Point> MathEx::lineIntersectionPoint(Point p1, Point p2, Point p3, Point p4, bool asSegments) {
    const shapes::Segment first(p1, p2, !asSegments);
    const shapes::Segment second(p3, p4, !asSegments);
    const auto crossing = first.lineCrossing(second);
    // A crossing counts only if both segments reach it; otherwise the result is empty.
    return crossing && first.reaches(*crossing) && second.reaches(*crossing) ? crossing : std::nullopt;
}

double MathEx::lerp(double a, double b, double t) {
    if (t < 0)
        return a;
    return t > 1 ? b : (1 - t) * a + t * b;
}

// From 350 to 10 degrees, `b` becomes 370, so halfway gives 360 rather than 180.
double MathEx::lerpAngle(double a, double b, double t, bool inDegrees) {
    // Here `lerp` returns an end as it is, so `b` must not be shifted by turns.
    if (t < 0 || t > 1)
        return lerp(a, b, t);
    const double halfTurn = inDegrees ? 180 : std::numbers::pi;
    const double turn = inDegrees ? 360 : PI2;
    // A turn at a time, each rounded. A turn too small to change `b` ends the search.
    if (b > a) {
        while (b - a > halfTurn && b - turn != b)
            b -= turn;
    } else {
        while (b - a < -halfTurn && b + turn != b)
            b += turn;
    }
    return lerp(a, b, t);
}

// With one place, 2.79 becomes 27.9, then 27, then 2.7. More than 8 places count as 8. The scaled
// value must fit in 32 bits, which at 8 places limits `v` to about 21.4 either way.
double MathEx::roundDecimal(double v, int places) {
    // Fewer than no places leave a factor of 0, and so NaN.
    double factor = places < 0 ? 0 : 1;
    for (int i = 0; i < std::min(places, MOST_DECIMALS); ++i)
        factor *= 10;
    return toInt32(v * factor) / factor;
}

bool MathEx::isEqual(double a, double b, double tolerance) {
    return a + tolerance >= b && a - tolerance <= b;
}

// A fraction such as 2.5 is not even, so `isOdd` is true for it.
bool MathEx::isEven(double n) {
    return std::fmod(n, 2) == 0;
}

bool MathEx::isPrime(double n) {
    if (n < 2 || std::fmod(n, 1) != 0)
        return false;
    // Divisors up to and including the square root are enough: 49 is caught by 7.
    for (double divisor = 2; divisor * divisor <= n; ++divisor) {
        if (std::fmod(n, divisor) == 0)
            return false;
    }
    return true;
}

double MathEx::average(const Value& list) {
    if (!list.isList())
        throw TypeError("Unable to average values. Invalid data type. Must be an Array or Vector of Numbers");
    double sum = 0;
    for (const Value& element : list.items())
        sum += element.numberOr(0);
    // An empty list divides 0 by 0 and gives NaN.
    return sum / static_cast<double>(list.size());
}

} // namespace ks::math
