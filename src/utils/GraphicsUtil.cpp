/*
 * Builds shapes from the moves, lines and quadratic curves of `Graphics`. Straight-sided shapes
 * compute their corners around the origin and leave turning, moving and closing to drawPolygon.
 * Round ones are joined from curves of at most 30 degrees, which stay close to a true arc. The
 * gradient functions draw nothing and only set a paint that evenGradient makes.
 */
#include "utils/GraphicsUtil.h"

#include "math/MathEx.h"
#include "platform/core/Numbers.h"

#include <cmath>
#include <numbers>

namespace ks::utils {
namespace {

/// The most that one quadratic curve spans, 30 degrees, and the tangent of half of that.
constexpr double CURVE_STEP = 0.523598775;
constexpr double HALF_STEP_TANGENT = 0.26794919;
constexpr int CURVES_TO_A_TURN = 12;
constexpr double QUARTER_TURN = math::MathEx::PI_2;
constexpr double ELLIPSE_QUARTER_TURN = 1.57079632;
constexpr double EIGHTH_TURN = 0.785398163395;
constexpr double WHOLE_TURN = 6.2831853;

Point polar(double radius, double angle) {
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

// Turns first and moves second; the other way round, the shape would swing about the surface's
// origin.
Matrix placed(double x, double y, double rotation) {
    return Matrix::rotation(rotation).then(Matrix::translation(x, y));
}

GradientPaint evenGradient(const Rectangle& box, const std::vector<Rgb>& colours, const std::vector<double>& alphas,
                           double rotation, bool linear) {
    GradientPaint paint{.kind = linear ? GradientPaint::Kind::Linear : GradientPaint::Kind::Radial,
                        .matrix = GradientPaint::fitting(box, rotation)};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // Three colours land at 0, 0.5 and 1. The first is set apart because a single colour would
        // divide 0 by 0.
        const double position = i == 0 ? 0 : static_cast<double>(i) / static_cast<double>(colours.size() - 1);
        paint.stops.push_back({position, colours[i], i < alphas.size() ? alphas[i] : 1});
    }
    return paint;
}

} // namespace

// The outline runs from the centre to the rim, along the arc and back. An arc of 1.3 takes two
// full steps of 0.5236 and one curve for the remaining 0.253. The arc has to be positive for a
// curve to appear.
void GraphicsUtil::drawCircleWedge(Graphics& surface, double x, double y, double radius, double arc,
                                   double startAngle) {
    const Point centre{x, y};
    const auto curveTo = [&](double angle, double tangent) {
        const Point end = centre + polar(radius, angle);
        // The control point must lie where the tangents at both ends of the curve meet. That is
        // back from the end, at right angles to its radius, by the radius times the tangent of
        // half the span.
        surface.curveTo(end + polar(radius * tangent, angle - QUARTER_TURN), end);
    };
    surface.moveTo(centre);
    surface.lineTo(centre + polar(radius, startAngle));
    const int steps = toInt32(arc / CURVE_STEP);
    for (int i = 1; i <= steps; ++i)
        curveTo(i * CURVE_STEP + startAngle, HALF_STEP_TANGENT);
    // Usually the arc is no multiple of the step, and the shorter last curve needs a tangent of
    // its own.
    if (const double rest = arc - steps * CURVE_STEP; rest > 0)
        curveTo(arc + startAngle, std::tan(rest / 2));
    surface.lineTo(centre);
}

void GraphicsUtil::drawEllipse(Graphics& surface, double x, double y, double radiusX, double radiusY, double rotation) {
    // Scaling comes first, so the radii lie along the ellipse's own axes before it is turned. Such
    // a matrix carries a quadratic curve over exactly through its end and control points, so the
    // unit circle's curves serve any ellipse.
    const Matrix fromUnitCircle = Matrix::scaling(radiusX, radiusY).then(placed(x, y, rotation));
    surface.moveTo(fromUnitCircle.transform({1, 0}));
    for (int k = 1; k <= CURVES_TO_A_TURN; ++k) {
        const Point end = polar(1, k * CURVE_STEP);
        const Point control = end + polar(HALF_STEP_TANGENT, k * CURVE_STEP - ELLIPSE_QUARTER_TURN);
        surface.curveTo(fromUnitCircle.transform(control), fromUnitCircle.transform(end));
    }
}

void GraphicsUtil::drawRect(Graphics& surface, double x, double y, double width, double height, double rotation) {
    const double right = width / 2;
    const double bottom = height / 2;
    // Clockwise from the top right. Half sizes put the centre on the origin, which is what the
    // rotation turns about.
    const Point corners[] = {{right, -bottom}, {right, bottom}, {-right, bottom}, {-right, -bottom}};
    drawPolygon(surface, x, y, corners, rotation);
}

void GraphicsUtil::drawStar(Graphics& surface, double x, double y, double radius, int points, double rotation,
                            double innerRatio) {
    std::vector<Point> corners;
    // Tips and notches alternate, so a star with 5 points has 10 corners, 36 degrees apart. Taking
    // off a quarter turn moves the first from the right to the top, as y grows downwards.
    for (int k = 0; k < 2 * points; ++k)
        corners.push_back(polar(k % 2 ? innerRatio * radius : radius, k * std::numbers::pi / points - QUARTER_TURN));
    drawPolygon(surface, x, y, corners, rotation);
}

void GraphicsUtil::drawPolygonBlob(Graphics& surface, double x, double y, int sides, double radius, double rotation) {
    std::vector<Point> corners;
    for (int k = 0; k < sides; ++k)
        corners.push_back(polar(radius, WHOLE_TURN * k / sides));
    drawPolygon(surface, x, y, corners, rotation);
}

void GraphicsUtil::drawPolygon(Graphics& surface, double x, double y, std::span<const Point> points, double rotation) {
    // `front` and `subspan(1)` need at least one point. Stars and regular polygons with a count of
    // zero also end here.
    if (points.empty())
        return;
    const Matrix placement = placed(x, y, rotation);
    surface.moveTo(placement.transform(points.front()));
    for (const Point point : points.subspan(1))
        surface.lineTo(placement.transform(point));
    // Drawn explicitly, so that the line style strokes the last side as well.
    surface.lineTo(placement.transform(points.front()));
}

void GraphicsUtil::drawArrow(Graphics& surface, double x, double y, double length, double headSize, double angle) {
    const Point tip = Point{x, y} + polar(length, angle);
    surface.moveTo(x, y);
    surface.lineTo(tip);
    // The barbs lie 45 degrees to either side of the shaft and are taken from the tip, so they
    // point backwards. With length 50, head size 10 and angle 0 they end near (42.9, -7.1) and
    // (42.9, 7.1) from the start.
    for (const double barb : {angle + EIGHTH_TURN, angle + EIGHTH_TURN - QUARTER_TURN}) {
        surface.moveTo(tip);
        surface.lineTo(tip - polar(headSize, barb));
    }
}

void GraphicsUtil::drawDashedLine(Graphics& surface, Point start, double angle, double dashLength, double gapLength,
                                  int count) {
    // Each length is added to the running distance in turn, rounding and all.
    double distance = 0;
    // Dashes of 4 with gaps of 2 cover 0 to 4, 6 to 10 and 12 to 16 for a count of 3. A count of
    // zero or less draws nothing.
    for (int i = 0; i < count; ++i) {
        surface.moveTo(start + polar(distance, angle));
        distance += dashLength;
        surface.lineTo(start + polar(distance, angle));
        distance += gapLength;
    }
}

void GraphicsUtil::simpleGradientFill(Graphics& surface, double width, double height, const std::vector<Rgb>& colours,
                                      const std::vector<double>& alphas, double rotation, double tx, double ty,
                                      bool linear) {
    // The box only decides where the colours fall; the area filled is whatever path the caller
    // draws next.
    surface.beginFill(evenGradient({tx, ty, width, height}, colours, alphas, rotation, linear));
}

void GraphicsUtil::simpleLineGradientFill(Graphics& surface, double width, double height,
                                          const std::vector<Rgb>& colours, const std::vector<double>& alphas,
                                          double rotation, double tx, double ty, bool linear) {
    surface.linePaint(evenGradient({tx, ty, width, height}, colours, alphas, rotation, linear));
}

} // namespace ks::utils
