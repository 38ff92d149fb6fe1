/*
 * Acts as a Painter that draws nothing: each object paints itself into the survey, which adds the
 * numbers to a fingerprint and the covered area to the bounds. visit() handles an object's
 * content, then its children in order, then its scroll rectangle and filters. The Painter methods
 * place what they receive by `matrix`, which visit() sets just before it calls paint(). Placements
 * enter the fingerprint relative to the parent, so moving the whole subtree changes the bounds but
 * not the looks.
 */
#include "platform/render/Survey.h"

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"
#include "platform/display/Texture.h"
#include "platform/render/FilterSteps.h"
#include "platform/render/Outlines.h"
#include "platform/text/TextLayout.h"

namespace ks::inline platform {

Survey::Survey(const DisplayObject& object, const Matrix& toPixels, double pixelsPerUnit)
    : pixelsPerUnit(pixelsPerUnit) {
    // Widths and filter steps depend on this scale, so a survey made at another scale must not
    // look the same.
    looks.add(pixelsPerUnit);
    visit(object, toPixels);
}

void Survey::visit(const DisplayObject& object, const Matrix& toPixels) {
    // What the siblings have covered so far is set aside, so that the clipping and inflating below
    // act on this object's area alone. The last line joins the two again.
    const std::optional<Rectangle> others = std::exchange(bounds, std::nullopt);
    // Children overwrite this, which does no harm because the object's own content is painted
    // before they are visited.
    matrix = toPixels;
    object.paint(*this);
    if (const DisplayObjectContainer* container = object.asContainer())
        for (const auto& child : container->children()) {
            // A mask is skipped as a child in its own right and taken in below, with the object
            // that it masks.
            if (!child->visible() || child->isMask())
                continue;
            note(child->contentMatrix());
            note(child->colorTransform());
            looks.add(child->blendMode());
            visit(*child, child->contentMatrix().then(toPixels));
            if (child->mask()) {
                // A mask can only hide, so its area must not enlarge the bounds. Only its looks
                // are wanted, which is why it is visited without a placement.
                const std::optional<Rectangle> withoutMask = bounds;
                note(child->maskMatrix());
                visit(*child->mask(), {});
                bounds = withoutMask;
            }
        }

    // The rectangle is in the object's own units and is noted only if there is something to clip.
    if (const auto& window = object.scrollRect(); window && bounds) {
        note(*window);
        bounds = bounds->intersection(toPixels.transformBounds(*window));
    }
    for (const Filter& filter : object.filters())
        note(filter);
    // Comes after the clipping, so that a blur or shadow may reach past the edge of the scroll
    // rectangle.
    if (const double reach = reachOf(object.filters(), pixelsPerUnit); bounds)
        bounds = bounds->inflated(reach, reach);
    // Marks the end of the object, so that a child differs from a sibling.
    looks.add(object.filters().size());
    extend(bounds, others);
}

void Survey::note(const Matrix& placement) {
    looks.add(placement.a, placement.b, placement.c, placement.d, placement.tx, placement.ty);
}

void Survey::note(const ColorTransform& colors) {
    looks.add(colors.redMultiplier, colors.greenMultiplier, colors.blueMultiplier, colors.alphaMultiplier,
              colors.redOffset, colors.greenOffset, colors.blueOffset, colors.alphaOffset);
}

void Survey::note(const Rectangle& box) {
    looks.add(box.x, box.y, box.width, box.height);
}

void Survey::note(const Filter& filter) {
    // Notes the steps that the filter comes down to at this scale, not its own settings, so
    // filters with equal steps look equal.
    const FilterSteps steps(filter, pixelsPerUnit);
    looks.add(steps.blur.x, steps.blur.y, steps.blurPasses);
    if (const auto& shade = steps.shade)
        looks.add(shade->color, shade->alpha, shade->strength, shade->shift.x, shade->shift.y, shade->inner,
                  shade->showsObject, shade->cutsObjectOut);
    if (steps.colorMatrix)
        for (const double weight : steps.colorMatrix->matrix)
            looks.add(weight);
}

void Survey::note(const BitmapData& bitmap) {
    const std::shared_ptr<const Pixels> pixels = bitmap.pixels();
    // The address tells one set of pixels from another, and the version tells states of the same
    // pixels apart.
    looks.add(pixels.get(), pixels->version);
    bitmaps.push_back(pixels);
}

void Survey::notePaint(const Paint& paint) {
    // The index says which kind of paint the next numbers belong to. A bitmap paint without a
    // bitmap adds nothing more.
    looks.add(paint.index());
    if (const auto* solid = std::get_if<SolidPaint>(&paint)) {
        looks.add(solid->color, solid->alpha);
    } else if (const auto* gradient = std::get_if<GradientPaint>(&paint)) {
        note(gradient->matrix);
        for (const GradientStop& stop : gradient->stops)
            looks.add(gradient->kind, stop.position, stop.color, stop.alpha);
    } else if (const auto& pattern = std::get<BitmapPaint>(paint); pattern.bitmap) {
        note(pattern.matrix);
        note(*pattern.bitmap);
        looks.add(pattern.repeat);
    }
}

void Survey::notePath(const Path& path) {
    for (const PathSegment& segment : path)
        looks.add(segment.verb, segment.to.x, segment.to.y, segment.control.x, segment.control.y);
}

void Survey::noteShape(const Figure& figure) {
    looks.add(figure.index());
    if (const auto* fill = std::get_if<FillFigure>(&figure)) {
        notePath(fill->path);
    } else if (const auto* stroke = std::get_if<StrokeFigure>(&figure)) {
        const LineStyle& line = stroke->style;
        looks.add(line.thickness, line.scales, line.cap, line.join, line.miterLimit);
        notePath(stroke->path);
    } else {
        const auto& triangles = std::get<TriangleFigure>(figure);
        for (const auto* points : {&triangles.corners, &triangles.uvs})
            for (const Point point : *points)
                looks.add(point.x, point.y);
    }
}

/// Goes by what is drawn, because the games clear many drawings every frame only to draw the same again.
void Survey::drawGraphics(const Graphics& graphics) {
    // The one pixel leaves room for smoothed edges.
    double margin = 1;
    for (const Figure& figure : graphics.figures()) {
        notePaint(paintOf(figure));
        noteShape(figure);
        // The drawing's own bounds know nothing of miters, or of lines that keep their width.
        if (const auto* stroke = std::get_if<StrokeFigure>(&figure)) {
            // A miter's tip may lie as far out as the limit times half the line's width.
            const double miter = stroke->style.join == LineStyle::Join::Miter ? stroke->style.miterLimit : 1;
            margin = std::max(margin, pixelWidthOf(stroke->style, matrix, pixelsPerUnit) * miter / 2 + 1);
        }
    }
    // A drawing without bounds still counts in the fingerprint, but covers nothing.
    if (const auto box = graphics.bounds())
        extend(bounds, matrix.transformBounds(*box).inflated(margin, margin));
}

void Survey::fillRect(const Rectangle& box, const SolidPaint& paint) {
    note(box);
    looks.add(paint.color, paint.alpha);
    extend(bounds, matrix.transformBounds(box));
}

void Survey::drawTexture(const Texture& texture, const Matrix& placement, const SolidPaint& tint, bool smoothed) {
    note(*texture.bitmap);
    note(texture.region);
    note(placement);
    looks.add(tint.color, tint.alpha, smoothed);
    // `placement` takes the texture to the object's units and `matrix` takes those to pixels, so
    // the order matters.
    extend(bounds, placement.then(matrix).transformBounds({0, 0, texture.width(), texture.height()}));
}

void Survey::drawText(const TextLayout& text, Point origin, const Rectangle& window) {
    note(window);
    looks.add(text.fingerprint(), origin.x, origin.y);
    // The window is in the text's own coordinates, so it clips the ink before the origin moves it.
    extend(bounds, matrix.transformBounds(text.inkBounds().intersection(window).translated(origin)).inflated(1, 1));
}

} // namespace ks::inline platform
