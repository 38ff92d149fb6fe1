/*
 * Measures and hit-tests vector figures. Paths are first flattened into polylines, one for each
 * part, so that bounds and tests work on straight segments. Fills are tested by the even-odd rule,
 * strokes by the distance to their segments, triangles one by one. The stroke test widens thin
 * lines while the bounds do not, so a caller that rules points out by the bounds must leave a
 * margin.
 */
#include "platform/display/Figure.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <span>

namespace ks::inline platform {
namespace {

constexpr double MEASURING_TOLERANCE = 0.1;
constexpr int MAX_CURVE_PIECES = 64;
constexpr double THINNEST_LINE = 1;

void appendCurve(std::vector<Point>& line, Point control, Point to, double tolerance) {
    const Point from = line.back();
    // A quadratic curve strays from its chord by at most this bulge, and n equal pieces cut that
    // to bulge / (n * n). From (0, 0) over (10, 20) to (20, 0) the bulge is 40 / 4 = 10, which at
    // a tolerance of 0.1 takes sqrt(100) = 10 pieces.
    const double bulge = (from - control * 2 + to).length() / 4;
    const int pieces = std::clamp(toInt32(std::ceil(std::sqrt(bulge / tolerance))), 1, MAX_CURVE_PIECES);
    for (int piece = 1; piece < pieces; ++piece) {
        const double t = static_cast<double>(piece) / pieces;
        line.push_back(from * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + to * (t * t));
    }
    line.push_back(to);
}

std::optional<Rectangle> boundsOfPoints(std::span<const Point> points) {
    if (points.size() < 2)
        return std::nullopt;
    Point low = points[0];
    Point high = low;
    for (const Point point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return Rectangle::between(low, high);
}

std::optional<Rectangle> boundsOfPath(const Path& path) {
    std::optional<Rectangle> bounds;
    for (const auto& line : flatten(path, MEASURING_TOLERANCE))
        extend(bounds, boundsOfPoints(line));
    return bounds;
}

// Counts the edges to the right of the point; an odd number means inside. Starting from the last
// point closes the outline, which must not be empty. Horizontal edges fail the first comparison,
// so the division never meets a height of zero.
bool encloses(std::span<const Point> outline, Point point) {
    bool inside = false;
    Point from = outline.back();
    for (const Point to : outline) {
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y))
            inside = !inside;
        from = to;
    }
    return inside;
}

double distanceToSegment(Point point, Point from, Point to) {
    const Point along = to - from;
    const Point offset = point - from;
    const double lengthSquared = along.x * along.x + along.y * along.y;
    // How far along the segment the nearest point lies. For (13, 4) and a segment from (0, 0) to
    // (10, 0) it is 1.3, clamped to 1, so the distance is that to the end, 5. A segment of no
    // length counts as its starting point.
    const double share = lengthSquared > 0 ? (offset.x * along.x + offset.y * along.y) / lengthSquared : 0;
    return (offset - along * std::clamp(share, 0.0, 1.0)).length();
}

bool figureCovers(const FillFigure& fill, Point point) {
    bool inside = false;
    // Parts combine by exclusive or, so a part inside another cuts a hole.
    for (const auto& outline : flatten(fill.path, MEASURING_TOLERANCE))
        inside ^= encloses(outline, point);
    return inside;
}

bool figureCovers(const StrokeFigure& stroke, Point point) {
    const double reach = std::max(stroke.style.thickness, THINNEST_LINE) / 2;
    for (const auto& line : flatten(stroke.path, MEASURING_TOLERANCE))
        for (size_t index = 1; index < line.size(); ++index)
            if (distanceToSegment(point, line[index - 1], line[index]) <= reach)
                return true;
    return false;
}

bool figureCovers(const TriangleFigure& triangles, Point point) {
    for (size_t first = 0; first + 3 <= triangles.corners.size(); first += 3)
        if (encloses(std::span(triangles.corners).subspan(first, 3), point))
            return true;
    return false;
}

} // namespace

Matrix GradientPaint::fitting(const Rectangle& box, double radians) {
    return Matrix::rotation(radians).scale(box.width / 2, box.height / 2).translate(box.centre().x, box.centre().y);
}

std::vector<std::vector<Point>> flatten(const Path& path, double tolerance) {
    std::vector<std::vector<Point>> lines;
    flatten(path, tolerance, lines);
    return lines;
}

void flatten(const Path& path, double tolerance, std::vector<std::vector<Point>>& lines) {
    std::size_t count = 0;
    for (const PathSegment& segment : path) {
        // The first segment starts a line whatever its verb, so that later ones have a line to go
        // on from.
        if (segment.verb == PathSegment::Verb::Move || count == 0) {
            if (count == lines.size())
                lines.emplace_back();
            // `assign` can reuse the old buffer, and `count` tells used lines from leftovers,
            // which the final `resize` drops.
            lines[count++].assign(1, segment.to);
        } else if (segment.verb == PathSegment::Verb::Line) {
            lines[count - 1].push_back(segment.to);
        } else {
            appendCurve(lines[count - 1], segment.control, segment.to, tolerance);
        }
    }
    lines.resize(count);
}

std::optional<Rectangle> boundsOf(const Figure& figure) {
    if (const auto* fill = std::get_if<FillFigure>(&figure))
        return boundsOfPath(fill->path);
    if (const auto* triangles = std::get_if<TriangleFigure>(&figure))
        return boundsOfPoints(triangles->corners);
    const auto& stroke = std::get<StrokeFigure>(figure);
    const std::optional<Rectangle> spine = boundsOfPath(stroke.path);
    const double reach = stroke.style.thickness / 2;
    return spine ? spine->inflated(reach, reach) : spine;
}

bool covers(const Figure& figure, Point point) {
    return std::visit([point](const auto& shape) { return figureCovers(shape, point); }, figure);
}

} // namespace ks::inline platform
