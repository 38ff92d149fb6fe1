/*
 * Records drawing commands as a list of figures and answers for their bounds and shape. The first
 * segment drawn under the current settings makes `trace` open a fill figure, a stroke figure or
 * both, and later segments join them through indices into the list. Changing a setting drops the
 * index, so the next segment opens a new figure and earlier ones keep their look. A fill's outline
 * is closed by a move, a new fill or the end of the fill.
 */
#include "platform/display/Graphics.h"

#include "platform/core/Error.h"

#include <algorithm>

namespace ks::inline platform {
namespace {

using Verb = PathSegment::Verb;

/// With four quadratic curves to a quarter, a circle is true to one part in five thousand.
constexpr int CURVES_PER_QUARTER = 4;
constexpr double CURVE_ANGLE = std::numbers::pi / 2 / CURVES_PER_QUARTER;

bool isFinite(Point point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

// Makes the path start with a Move, as `Path` demands: if the first segment is a line or curve,
// the pen's place goes in before it. Of several moves in a row the last one stays, since the
// others draw nothing.
void append(Path& path, Point from, const PathSegment& segment) {
    if (path.empty() && segment.verb != Verb::Move)
        path.push_back({Verb::Move, from});
    if (!path.empty() && segment.verb == Verb::Move && path.back().verb == Verb::Move)
        path.pop_back();
    path.push_back(segment);
}

/// The point of an ellipse that lies `steps` curves clockwise from its right end.
Point onEllipse(Point centre, Point radii, double steps) {
    return centre + Point{radii.x * std::cos(steps * CURVE_ANGLE), radii.y * std::sin(steps * CURVE_ANGLE)};
}

} // namespace

Graphics::Graphics() = default;
Graphics::Graphics(const Graphics&) = default;
Graphics& Graphics::operator=(const Graphics&) = default;
Graphics::~Graphics() = default;

void Graphics::clear() {
    drawn.clear();
    pen = outlineStart = {};
    fill.reset();
    openFill.reset();
    noLine();
    measured = false;
}

void Graphics::lineStyle(double thickness, Rgb color, double alpha) {
    lineStyle({.thickness = thickness, .paint = SolidPaint{color, alpha}});
}

void Graphics::lineStyle(LineStyle style) {
    noLine();
    if (std::isfinite(style.thickness)) {
        style.thickness = std::max(style.thickness, 0.0);
        line = std::move(style);
    }
}

void Graphics::noLine() {
    line.reset();
    openStroke.reset();
}

void Graphics::linePaint(Paint paint) {
    if (line)
        line->paint = std::move(paint);
    openStroke.reset();
}

void Graphics::beginFill(Rgb color, double alpha) {
    beginFill(SolidPaint{color, alpha});
}

void Graphics::beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& matrix, bool repeat, bool smooth) {
    if (!bitmap)
        throw TypeError("A bitmap fill needs a bitmap.");
    beginFill(BitmapPaint{std::move(bitmap), matrix, repeat, smooth});
}

void Graphics::beginFill(Paint paint) {
    endFill();
    fill = std::move(paint);
    outlineStart = pen;
    // The outline's stroke must come after the fill, to lie above it.
    openStroke.reset();
}

void Graphics::endFill() {
    // Must come first: the closing edge goes into the open fill, and with a line set into a stroke
    // too, so `openFill` must still be set.
    closeOutline();
    fill.reset();
    openFill.reset();
}

void Graphics::closeOutline() {
    if (openFill && pen != outlineStart)
        lineTo(outlineStart);
}

void Graphics::moveTo(Point to) {
    if (!isFinite(to))
        return;
    closeOutline();
    // Without an open figure the pen alone remembers the move, and `append` writes it once a
    // segment is drawn. The measured bounds stay valid, as a move by itself draws nothing.
    if (openFill)
        append(std::get<FillFigure>(drawn[*openFill]).path, pen, {Verb::Move, to});
    if (openStroke)
        append(std::get<StrokeFigure>(drawn[*openStroke]).path, pen, {Verb::Move, to});
    pen = outlineStart = to;
}

void Graphics::lineTo(Point to) {
    trace({Verb::Line, to});
}

void Graphics::curveTo(Point control, Point to) {
    trace({Verb::Curve, to, control});
}

void Graphics::trace(const PathSegment& segment) {
    if (!isFinite(segment.to) || !isFinite(segment.control))
        return;
    // The fill is opened before the stroke, so it lies beneath. Indices are kept rather than
    // pointers because the list may move its figures as it grows.
    if (fill && !openFill) {
        openFill = drawn.size();
        drawn.emplace_back(FillFigure{*fill});
    }
    if (line && !openStroke) {
        openStroke = drawn.size();
        drawn.emplace_back(StrokeFigure{*line});
    }
    if (openFill)
        append(std::get<FillFigure>(drawn[*openFill]).path, pen, segment);
    if (openStroke)
        append(std::get<StrokeFigure>(drawn[*openStroke]).path, pen, segment);
    pen = segment.to;
    measured = false;
}

void Graphics::drawRect(double x, double y, double width, double height) {
    const Point corners[] = {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}};
    drawPolygon(corners);
}

void Graphics::drawPolygon(std::span<const Point> corners) {
    if (corners.empty() || !std::ranges::all_of(corners, isFinite))
        return;
    moveTo(corners.front());
    for (const Point corner : corners.subspan(1))
        lineTo(corner);
    lineTo(corners.front());
}

void Graphics::drawRoundRect(const Rectangle& box, double cornerRadius) {
    const Rectangle outer = Rectangle::between(box.topLeft(), box.bottomRight());
    // At most half of the shorter side, so that the corners do not overlap: a box of 100 by 40
    // with a radius of 30 gets 20.
    const double radius = std::min({cornerRadius, outer.width / 2, outer.height / 2});
    const Rectangle inner = outer.inflated(-radius, -radius);
    const Point centres[] = {
        inner.bottomRight(), {inner.left(), inner.bottom()}, inner.topLeft(), {inner.right(), inner.top()}};
    const Point radii{radius, radius};
    const Point start = onEllipse(centres[0], radii, 0);
    moveTo(start);
    for (int quarter = 0; quarter < 4; ++quarter) {
        drawArc(centres[quarter], radii, quarter, 1);
        lineTo(quarter == 3 ? start : onEllipse(centres[quarter + 1], radii, (quarter + 1) * CURVES_PER_QUARTER));
    }
}

void Graphics::drawCircle(double x, double y, double radius) {
    drawEllipse({x - radius, y - radius, 2 * radius, 2 * radius});
}

void Graphics::drawEllipse(const Rectangle& box) {
    const Point radii{box.width / 2, box.height / 2};
    // The arc's last point comes from the same calculation, so the pen ends exactly on the
    // outline's start and closing adds no extra edge.
    moveTo(onEllipse(box.centre(), radii, 0));
    drawArc(box.centre(), radii, 0, 4);
}

// Expects the pen at the arc's start. Each curve spans 22.5 degrees, and its control point lies
// where the tangents at its two ends meet, halfway round at radius / cos(11.25 degrees): about
// 101.96 for a radius of 100.
void Graphics::drawArc(Point centre, Point radii, int firstQuarter, int quarters) {
    const Point controlRadii = radii / std::cos(CURVE_ANGLE / 2);
    for (int curve = firstQuarter * CURVES_PER_QUARTER; curve < (firstQuarter + quarters) * CURVES_PER_QUARTER;
         ++curve) {
        // Wrapping the count makes a full turn end exactly where it began.
        const int end = (curve + 1) % (4 * CURVES_PER_QUARTER);
        curveTo(onEllipse(centre, controlRadii, curve + 0.5), onEllipse(centre, radii, end));
    }
}

void Graphics::drawTriangles(std::span<const Point> vertices, std::span<const int> indices,
                             std::span<const Point> uvs) {
    if (!uvs.empty() && uvs.size() != vertices.size())
        throw ArgumentError("Triangles need one texture coordinate for each vertex.");
    if (!fill || !std::ranges::all_of(vertices, isFinite))
        return;
    TriangleFigure triangles{*fill};
    const size_t count = indices.empty() ? vertices.size() : indices.size();
    for (size_t corner = 0; corner < count - count % 3; ++corner) {
        // A negative index turns into a huge one here and fails the range check. The throw comes
        // before the figure is recorded, so the drawing stays as it was.
        const size_t vertex = indices.empty() ? corner : static_cast<size_t>(indices[corner]);
        if (vertex >= vertices.size())
            throw RangeError("A triangle names a vertex that does not exist.");
        triangles.corners.push_back(vertices[vertex]);
        if (!uvs.empty())
            triangles.uvs.push_back(uvs[vertex]);
    }
    drawn.emplace_back(std::move(triangles));
    openStroke.reset();
    measured = false;
}

std::optional<Rectangle> Graphics::bounds() const {
    // `clear`, `trace` and `drawTriangles` reset this flag, and so must whatever else alters the
    // extent, or the old box would be returned.
    if (!measured) {
        extent.reset();
        for (const Figure& figure : drawn)
            extend(extent, boundsOf(figure));
        measured = true;
    }
    return extent;
}

bool Graphics::covers(Point point) const {
    const std::optional<Rectangle> box = bounds();
    // The margin lets in points beside a hairline: its bounds have no thickness, but
    // `figureCovers` accepts points up to 0.5 away.
    return box && box->inflated(1, 1).contains(point) &&
           std::ranges::any_of(drawn, [point](const Figure& figure) { return platform::covers(figure, point); });
}

} // namespace ks::inline platform
