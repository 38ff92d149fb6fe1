/*
 * Turns vector paths into polylines in pixels, and works out the pen widths and colours that go
 * with them. ContourMaker flattens a path in its own units, moves the points to pixels, drops
 * repeated ones and marks the contours that end where they began. The remaining functions are
 * stateless.
 */
#include "platform/render/Outlines.h"

#include <algorithm>

namespace ks::inline platform {
namespace {

constexpr double CURVE_TOLERANCE_PIXELS = 0.1;

bool coincide(Point a, Point b) {
    constexpr double NEAREST_PIXELS = 0.01;
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) < NEAREST_PIXELS;
}

// Clamps to the range from 0 to `most`. NaN fails the comparison and gives 0.
double within(double value, double most) {
    return value > 0 ? std::min(value, most) : 0;
}

} // namespace

std::vector<Contour> contoursOf(const Path& path, const Matrix& toPixels) {
    ContourMaker maker;
    const std::span<const Contour> contours = maker.of(path, toPixels);
    return {contours.begin(), contours.end()};
}

std::span<const Contour> ContourMaker::of(const Path& path, const Matrix& toPixels) {
    // Flattening comes before the transform, so the tolerance is converted to the path's units: at
    // a scale of 4 it is 0.1 / 4 = 0.025.
    flatten(path, CURVE_TOLERANCE_PIXELS / toPixels.largestScale(), lines);
    std::size_t count = 0;
    for (std::vector<Point>& points : lines) {
        if (points.size() < 2)
            continue;
        for (Point& point : points)
            point = toPixels.transform(point);
        points.erase(std::unique(points.begin(), points.end(), coincide), points.end());
        // Three corners and the repeated first one make four points, so a closed contour keeps at
        // least three after the pop.
        const bool closed = points.size() > 3 && coincide(points.front(), points.back());
        if (closed)
            points.pop_back();
        // Contours are added but never removed; `count` says how many belong to this path.
        if (count == contours.size())
            contours.emplace_back();
        // The contour's old room goes to the line, for the next path.
        contours[count].points.swap(points);
        contours[count++].closed = closed;
    }
    return std::span(contours).first(count);
}

const Paint& paintOf(const Figure& figure) {
    if (const auto* stroke = std::get_if<StrokeFigure>(&figure))
        return stroke->style.paint;
    if (const auto* fill = std::get_if<FillFigure>(&figure))
        return fill->paint;
    return std::get<TriangleFigure>(figure).paint;
}

double pixelWidthOf(const LineStyle& line, const Matrix& toPixels, double pixelsPerUnit) {
    return std::max(1.0, line.thickness * (line.scales ? std::sqrt(std::abs(toPixels.determinant())) : pixelsPerUnit));
}

SolidPaint transformed(const SolidPaint& paint, const ColorTransform& colors) {
    const auto channel = [](int value, double multiplier, double offset) {
        // Adding 0.5 before the cast rounds to the nearest: 101 * 0.5 + 0.5 is 51, and 255 * 2 +
        // 0.5 is cut to 255.
        return static_cast<Rgb>(within(value * multiplier + offset + 0.5, 255));
    };
    return {channel(redOf(paint.color), colors.redMultiplier, colors.redOffset) << 16 |
                channel(greenOf(paint.color), colors.greenMultiplier, colors.greenOffset) << 8 |
                channel(blueOf(paint.color), colors.blueMultiplier, colors.blueOffset),
            within(within(paint.alpha, 1) * colors.alphaMultiplier + colors.alphaOffset / 255, 1)};
}

} // namespace ks::inline platform
