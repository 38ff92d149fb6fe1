/*
 * Draws figures, textures and texts with Cairo into pixels in memory. Each drawing method hands
 * paint() an area, a colour transform and a callback; paint() runs the callback straight on the
 * target, or on a layer that composite() then recolours and blends in. `target` names the pixels
 * being drawn into, the area of the canvas they stand for and the clip within it. paintLayer()
 * swaps it for the time of one callback, so the same drawing code serves the canvas and its
 * layers.
 */
#include "platform/render/cpu/CpuCanvas.h"

#include "platform/core/ScopeExit.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Texture.h"
#include "platform/render/Outlines.h"
#include "platform/render/cpu/CairoPaint.h"
#include "platform/render/cpu/PixelEffects.h"
#include "platform/text/TextLayout.h"

namespace ks::inline platform {
namespace {

void trace(cairo_t* cairo, const Contour& contour) {
    cairo_move_to(cairo, contour.points.front().x, contour.points.front().y);
    // Goes to the first point again, so that a contour of a single point is still a line of no
    // length, which Cairo shows as a dot when the caps are round.
    for (const Point point : contour.points)
        cairo_line_to(cairo, point.x, point.y);
    if (contour.closed)
        cairo_close_path(cairo);
}

void applyPen(cairo_t* cairo, const LineStyle& style, double width) {
    // Both tables are indexed by the enum's value, so their order must match that of the enums.
    constexpr cairo_line_cap_t CAPS[] = {CAIRO_LINE_CAP_ROUND, CAIRO_LINE_CAP_SQUARE, CAIRO_LINE_CAP_BUTT};
    constexpr cairo_line_join_t JOINS[] = {CAIRO_LINE_JOIN_ROUND, CAIRO_LINE_JOIN_MITER, CAIRO_LINE_JOIN_BEVEL};
    cairo_set_line_width(cairo, width);
    cairo_set_line_cap(cairo, CAPS[static_cast<int>(style.cap)]);
    cairo_set_line_join(cairo, JOINS[static_cast<int>(style.join)]);
    cairo_set_miter_limit(cairo, style.miterLimit);
}

/// Takes the origin and the two unit points to a triangle's corners.
Matrix spanning(const Point* corners) {
    // Corners (10, 20), (30, 20) and (10, 50) give the matrix {20, 0, 0, 30, 10, 20}, which takes
    // (1, 0) to (30, 20) and (0, 1) to (10, 50).
    const Point first = corners[1] - corners[0], second = corners[2] - corners[0];
    return {first.x, first.y, second.x, second.y, corners[0].x, corners[0].y};
}

void applyMatrix(cairo_t* cairo, const Matrix& matrix) {
    const cairo_matrix_t converted = toCairo(matrix);
    // Adds to the matrix in force instead of replacing it, which would lose the shift that
    // paintDirectly() has set.
    cairo_transform(cairo, &converted);
}

/// Draws with hard edges at four points of each pixel and takes their mean, which smooths edges half as finely as
/// Cairo does by itself.
void drawSampled(cairo_t* cairo, const std::function<void(cairo_t*)>& draw) {
    constexpr double QUARTER = 0.25;
    constexpr Point SAMPLES[] = {{-QUARTER, -QUARTER}, {QUARTER, -QUARTER}, {-QUARTER, QUARTER}, {QUARTER, QUARTER}};
    // The samples are summed in a group of their own, apart from what is already on the canvas. A
    // pixel covered in two of the four gets half the paint's alpha.
    cairo_push_group(cairo);
    for (const Point shift : SAMPLES) {
        // Opening a group saves Cairo's state and popping it restores that state, so the shift of
        // one sample does not carry over to the next. In the same way the adding operator ends
        // with the outer group, and the final paint goes over the canvas normally.
        cairo_push_group(cairo);
        cairo_set_antialias(cairo, CAIRO_ANTIALIAS_NONE);
        cairo_translate(cairo, shift.x, shift.y);
        draw(cairo);
        cairo_pop_group_to_source(cairo);
        // The samples add up, where one drawn over another would not.
        cairo_set_operator(cairo, CAIRO_OPERATOR_ADD);
        cairo_paint_with_alpha(cairo, 1.0 / std::size(SAMPLES));
    }
    cairo_pop_group_to_source(cairo);
    cairo_paint(cairo);
}

} // namespace

// Keeps a pointer to `pixels`, which must outlive the canvas.
CpuCanvas::CpuCanvas(Pixels& pixels, double pixelsPerUnit, StageQuality drawingQuality)
    : Canvas(pixelsPerUnit), target{&pixels, pixels.box(), pixels.box()} {
    quality = drawingQuality;
}

void CpuCanvas::paint(const Rectangle& bounds, const ColorTransform& colors,
                      const std::function<void(cairo_t*)>& draw) {
    // Rounded outwards to whole pixels and cut to the clip, so that a layer is no larger than what
    // can show.
    const PixelBox area = PixelBox::around(bounds).within(clip());
    if (area.empty())
        return;
    // Recolouring and blending work on finished pixels, so anything but the plain case needs a
    // layer first.
    if (colors.isIdentity() && state.blend == BlendMode::Normal)
        paintDirectly(draw);
    else
        composite(*paintLayer(area, [&] { paintDirectly(draw); }), area, colors, state.blend);
}

void CpuCanvas::paintDirectly(const std::function<void(cairo_t*)>& draw) const {
    // The surface covers just the clip, so Cairo cannot draw outside it. With the area starting at
    // 100 and the clip at 120, it begins at column 20 of the pixels, and the translation below
    // takes canvas position 120 to its column 0.
    const CairoSurface surface = surfaceOver(*target.pixels, target.clip.moved(-target.area.left, -target.area.top));
    const CairoContext cairo(cairo_create(surface.get()));
    cairo_translate(cairo.get(), -target.clip.left, -target.clip.top);
    draw(cairo.get());
}

void CpuCanvas::drawFigure(const Figure& figure) {
    // setSourcePaint() applies the colours to solid paints and gradients but not to bitmaps. Only
    // for bitmaps are they passed to paint(), since otherwise they would act twice or not at all.
    const bool patterned = std::holds_alternative<BitmapPaint>(paintOf(figure));
    const auto draw = [&](cairo_t* cairo) {
        setSourcePaint(cairo, paintOf(figure), state.matrix, state.colors);
        traceFigure(cairo, figure);
    };
    // The figure's own bounds are not worked out, so a layer made for it spans the whole clip.
    paint(clip().rectangle(), patterned ? state.colors : ColorTransform{}, [&](cairo_t* cairo) {
        // Triangles are left out: fillTriangles() draws them once with hard edges, whatever the
        // quality.
        if (quality == StageQuality::Medium && !std::holds_alternative<TriangleFigure>(figure))
            return drawSampled(cairo, draw);
        if (quality == StageQuality::Low)
            cairo_set_antialias(cairo, CAIRO_ANTIALIAS_NONE);
        draw(cairo);
    });
}

void CpuCanvas::traceFigure(cairo_t* cairo, const Figure& figure) const {
    if (const auto* fill = std::get_if<FillFigure>(&figure)) {
        // The contours are in pixels already, so Cairo's matrix must hold no placement here.
        for (const Contour& contour : contoursOf(fill->path, state.matrix))
            trace(cairo, contour);
        // All contours are filled as one path, so one that lies inside another cuts a hole in it.
        cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cairo);
    } else if (const auto* stroke = std::get_if<StrokeFigure>(&figure)) {
        for (const Contour& contour : contoursOf(stroke->path, state.matrix))
            trace(cairo, contour);
        applyPen(cairo, stroke->style, pixelWidthOf(stroke->style, state.matrix, pixelsPerUnit));
        cairo_stroke(cairo);
    } else {
        fillTriangles(cairo, std::get<TriangleFigure>(figure));
    }
}

void CpuCanvas::fillTriangles(cairo_t* cairo, const TriangleFigure& triangles) const {
    const auto* pattern = std::get_if<BitmapPaint>(&triangles.paint);
    // Without a bitmap and one uv for each corner, the triangles keep the source that drawFigure()
    // has set.
    const bool mapped = pattern && pattern->bitmap && triangles.uvs.size() == triangles.corners.size();
    // Smoothed edges would leave seams between neighbours.
    cairo_set_antialias(cairo, CAIRO_ANTIALIAS_NONE);
    // Corners left over are ignored: seven make two triangles.
    for (std::size_t first = 0; first + 3 <= triangles.corners.size(); first += 3) {
        const Point* corners = &triangles.corners[first];
        if (mapped) {
            const Rectangle size = pattern->bitmap->rect();
            BitmapPaint placed = *pattern;
            // The uvs are fractions of the bitmap, so in one of 100 by 50 the uv (0.5, 1) is the
            // point (50, 50). The inverse takes the triangle in the bitmap to the unit triangle,
            // and the second matrix takes that to the corners.
            placed.matrix =
                spanning(&triangles.uvs[first]).scale(size.width, size.height).inverted().then(spanning(corners));
            // No colours are given, because paint() applies them to the finished layer.
            setSourcePaint(cairo, placed, state.matrix, {});
        }
        trace(cairo, {{state.matrix.transform(corners[0]), state.matrix.transform(corners[1]),
                       state.matrix.transform(corners[2])}});
        cairo_fill(cairo);
    }
}

void CpuCanvas::drawTexture(const Texture& texture, const Matrix& placement, const SolidPaint& tint, bool smoothed) {
    const Matrix toPixels = placement.then(state.matrix);
    const Rectangle box{0, 0, texture.width(), texture.height()};
    if (!isDrawable(toPixels))
        return;
    // The tint acts first and the canvas's colours on its result.
    paint(toPixels.transformBounds(box), tinted(tint).then(state.colors), [&](cairo_t* cairo) {
        const std::shared_ptr<const Pixels> pixels = texture.bitmap->pixels();
        const PixelBox part = texture.bitmap->pixelBox(texture.region).within(pixels->box());
        if (part.empty())
            return;
        const double unit = 1 / texture.bitmap->density();
        // Takes the part's pixels to the canvas by way of the bitmap's units and the region's
        // corner. With a density of 2, a region at x = 10 and a part at column 20, column 0
        // becomes 20, then 10, then 0. Starting from the part keeps the picture in place where the
        // part was cut or rounded.
        const Matrix partToPixels = Matrix::translation(part.left, part.top)
                                        .scale(unit, unit)
                                        .translate(-texture.region.x, -texture.region.y)
                                        .then(toPixels);
        // Must come before applyMatrix(): Cairo fixes a source to the matrix in force when it is
        // set, so afterwards the placement would count twice.
        setSourcePixels(cairo, *pixels, part, partToPixels, false, smoothed);
        applyMatrix(cairo, partToPixels);
        cairo_rectangle(cairo, 0, 0, part.width(), part.height());
        cairo_fill(cairo);
    });
}

void CpuCanvas::drawText(const TextLayout& text, Point origin, const Rectangle& window) {
    const Matrix toPixels = Matrix::translation(origin.x, origin.y).then(state.matrix);
    // The text draws in its own colours, so any transform of them is left to paint().
    paint(toPixels.transformBounds(text.inkBounds().intersection(window)), state.colors, [&](cairo_t* cairo) {
        applyMatrix(cairo, toPixels);
        text.draw(cairo, window);
    });
}

Canvas::LayerPtr CpuCanvas::layerOf(Pixels pixels, const PixelBox& area) {
    auto picture = std::make_shared<Picture>();
    picture->area = area;
    picture->pixels = std::move(pixels);
    return picture;
}

Canvas::LayerPtr CpuCanvas::paintLayer(const PixelBox& area, const std::function<void()>& paint) {
    Pixels pixels(area.width(), area.height());
    // The layer's clip is its whole area, not the outer clip, so its content is complete even
    // where the canvas would not show it.
    const Target outer = std::exchange(target, {&pixels, area, area});
    // Restores the target even if the callback throws; otherwise it would point to pixels that are
    // gone.
    const ScopeExit restore([&] { target = outer; });
    paint();
    return layerOf(std::move(pixels), area);
}

Canvas::LayerPtr CpuCanvas::blurred(const Layer& layer, double width, bool vertical) {
    // The area stays as it was, so a blur spreads only into room that the layer already has.
    return layerOf(boxBlurred(pixelsOf(layer), width, vertical), layer.area);
}

Canvas::LayerPtr CpuCanvas::shaded(const Layer& object, const Layer& blurredObject, const Shade& shade) {
    return layerOf(withShade(pixelsOf(object), pixelsOf(blurredObject), shade), object.area);
}

Canvas::LayerPtr CpuCanvas::recolored(const Layer& layer, const ColorMatrixFilter& filter) {
    // Works on a copy, so the layer passed in stays as it was.
    Pixels pixels = pixelsOf(layer);
    applyColorMatrix(pixels, filter);
    return layerOf(std::move(pixels), layer.area);
}

void CpuCanvas::composite(const Layer& layer, const PixelBox& place, const ColorTransform& colors, BlendMode blend) {
    // `place` is where the layer's first pixel lands, and need not be the layer's own area.
    const PixelBox changed = place.within(clip());
    if (changed.empty())
        return;
    // One row is copied at a time, so that recolouring leaves the layer itself unchanged.
    Pixels row(changed.width(), 1);
    for (int y = changed.top; y < changed.bottom; ++y) {
        // Source and target count from different corners. With `place` starting at 100 and the
        // clip at 120, reading begins at the layer's column 20; the target's column is counted
        // from its own area.
        std::copy_n(pixelsOf(layer).row(y - place.top) + changed.left - place.left, row.width, row.row(0));
        if (!colors.isIdentity())
            transformColors(row, row.box(), colors);
        blendRow(target.pixels->row(y - target.area.top) + changed.left - target.area.left, row.row(0), row.width,
                 blend);
    }
}

} // namespace ks::inline platform
