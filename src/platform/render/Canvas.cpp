/*
 * Walks a display tree and paints it, passing matrix, colours and blend mode down in state. Each
 * object goes through drawMasked, drawBlended, drawScrolled and drawContent in that order, and
 * drawContent returns to drawChild for the children. A step that cannot paint directly, such as a
 * filter, a slanted window or a shaped mask, paints into a layer of its own and composites that.
 * Whoever changes state or the clip puts it back before returning, since the siblings that follow
 * rely on it.
 */
#include "platform/render/Canvas.h"

#include "platform/core/ScopeExit.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"
#include "platform/render/Cairo.h"
#include "platform/render/Outlines.h"
#include "platform/render/Survey.h"

namespace ks::inline platform {
namespace {

// The limit is 409600 pixels: 800 by 500 counts as small, 1000 by 500 does not.
constexpr double SMALL_PICTURE_PIXELS = 640.0 * 640;

/// Whether the object can be blended piece by piece, because its pieces do not lie on each other.
bool isOnePicture(const DisplayObject& object) {
    const DisplayObjectContainer* container = object.asContainer();
    if (!container || container->children().empty())
        return true;
    const DisplayObject& child = *container->children().front();
    // Looks through wrappers with a single child. Content of the wrapper's own would lie under
    // that child, and a child with its own blend mode has to meet its parent first.
    return container->numChildren() == 1 && !object.contentBounds() && child.blendMode() == BlendMode::Normal &&
           isOnePicture(child);
}

bool needsLayer(const DisplayObject& object, BlendMode blend) {
    switch (blend) {
    // Normal pieces can go straight onto what is below. With most other modes an overlap of two
    // pieces would be blended twice, so they must first be joined in a layer.
    case BlendMode::Normal: return !object.filters().empty();
    case BlendMode::Layer:
    case BlendMode::Overlay:
    case BlendMode::Alpha: return true;
    default: return !object.filters().empty() || !isOnePicture(object);
    }
}

bool isUpright(const Matrix& matrix) {
    // True for turns by 0, 90, 180 or 270 degrees, mirrored or not, with which a rectangle keeps
    // its sides along the pixel rows and columns.
    return std::abs(matrix.b) + std::abs(matrix.c) < 1e-9 || std::abs(matrix.a) + std::abs(matrix.d) < 1e-9;
}

/// The box of a mask that is nothing but a filled rectangle, as most are.
std::optional<Rectangle> plainRectangleOf(const DisplayObject& mask) {
    struct Finder : Painter {
        void drawGraphics(const Graphics& graphics) override {
            const auto* fill =
                graphics.figures().size() == 1 ? std::get_if<FillFigure>(&graphics.figures().front()) : nullptr;
            // Five points, of which the last is the first again, make four sides: (0,0), (100,0),
            // (100,50), (0,50), (0,0).
            if (!fill || fill->path.size() != 5 || fill->path.front().to != fill->path.back().to)
                return;
            for (std::size_t i = 1; i < fill->path.size(); ++i) {
                // Each side has to run along one axis, so one of its two differences is 0.
                const Point way = fill->path[i].to - fill->path[i - 1].to;
                if (fill->path[i].verb != PathSegment::Verb::Line || (way.x != 0 && way.y != 0))
                    return;
            }
            box = graphics.bounds();
        }
        void fillRect(const Rectangle&, const SolidPaint&) override {}
        void drawTexture(const Texture&, const Matrix&, const SolidPaint&, bool) override {}
        void drawText(const TextLayout&, Point, const Rectangle&) override {}

        std::optional<Rectangle> box;
    } finder;
    // A mask with children is not examined. The empty result sends the caller the longer way,
    // through a layer.
    if (!mask.asContainer() || mask.asContainer()->children().empty())
        mask.paint(finder);
    return finder.box;
}

} // namespace

void Canvas::drawTree(const DisplayObject& object, const State& root, const PixelBox& within) {
    const PixelBox outerClip = clip();
    // Puts the clip back even if painting throws.
    const ScopeExit restore([&] { setClip(outerClip); });
    setClip(outerClip.within(within));
    state = root;
    if (const auto& window = object.scrollRect())
        state.matrix = Matrix::translation(-window->x, -window->y).then(root.matrix);

    // Alpha also clears what the object does not cover, so the layer has to span the whole clip
    // and not just the object's bounds.
    if (root.blend == BlendMode::Alpha && !clip().empty())
        composite(*paintLayerWith({state.matrix, root.colors}, clip(), [&] { drawMasked(object); }), clip(), {},
                  root.blend);
    else if (isDrawable(state.matrix))
        drawMasked(object);
}

void Canvas::drawChild(const DisplayObject& child) {
    // A mask is painted through the object that it masks, never as a child.
    if (!child.visible() || child.isMask())
        return;
    const State outer = state;
    state.matrix = child.contentMatrix().then(outer.matrix);
    if (!child.colorTransform().isIdentity())
        state.colors = child.colorTransform().then(outer.colors);
    // A Normal child keeps the mode it inherits. That is how a group which needs no layer passes
    // its blend mode on to its one picture.
    if (child.blendMode() != BlendMode::Normal)
        state.blend = child.blendMode();

    // Zero alpha normally means there is nothing to see, but an offset can bring it back, and
    // under Alpha even a clear object erases.
    const bool shows =
        state.colors.alphaMultiplier > 0 || state.colors.alphaOffset > 0 || state.blend == BlendMode::Alpha;
    if (shows && isDrawable(state.matrix))
        drawMasked(child);
    state = outer;
}

void Canvas::drawMasked(const DisplayObject& object) {
    const DisplayObject* mask = object.mask().get();
    if (!mask)
        return drawBlended(object);

    const Matrix maskToPixels = object.maskMatrix().then(state.matrix);
    // A rectangle needs no mask layer while it is upright, as drawInside then just narrows the
    // clip.
    if (const auto window = plainRectangleOf(*mask))
        return drawInside(*window, maskToPixels, [&] { drawBlended(object); });
    const auto bounds = Survey(*mask, maskToPixels, pixelsPerUnit).bounds;
    // A mask that draws nothing, or is squashed flat, hides the whole object.
    if (!bounds || !isDrawable(maskToPixels))
        return;
    // With cacheAsBitmap the mask keeps its own alpha, so soft edges fade the object out.
    const auto drawMask = [&] {
        // Only the shape of a drawn mask counts, however faint its fill.
        state = {maskToPixels, {.alphaOffset = mask->cacheAsBitmap() ? 0.0 : 255.0}};
        drawScrolled(*mask);
    };
    drawThrough(PixelBox::around(*bounds), drawMask, [&] { drawBlended(object); });
}

void Canvas::drawBlended(const DisplayObject& object) {
    if (needsLayer(object, state.blend))
        drawAsLayer(object);
    else
        drawScrolled(object);
}

void Canvas::drawAsLayer(const DisplayObject& object) {
    // A filtered object keeps to whole pixels, so that it can move without being filtered again.
    State inside{state.matrix};
    if (!object.filters().empty()) {
        // Rounds to the nearest pixel: 10.3 becomes 10 and 10.6 becomes 11.
        inside.matrix.tx = std::floor(state.matrix.tx + 0.5);
        inside.matrix.ty = std::floor(state.matrix.ty + 0.5);
    }
    // An alpha offset has to reach clear fills, which would leave no trace in the layer.
    ColorTransform outside = state.colors;
    // After the swap the colours apply while the layer is painted, and compositing uses the plain
    // ones, so they count once. With filters they stay outside, where the filtered result takes
    // them.
    if (outside.alphaOffset > 0 && object.filters().empty())
        std::swap(inside.colors, outside);

    const Survey survey(object, inside.matrix, pixelsPerUnit);
    const int reach = PixelBox::around({0, 0, reachOf(object.filters(), pixelsPerUnit), 0}).right;
    // The filters' reach is passed on so that a large picture keeps the pixels just outside the
    // clip that a blur would carry into it.
    const PixelBox area = survey.bounds ? worthKeeping(PixelBox::around(*survey.bounds), reach) : PixelBox{};
    if (area.empty())
        return;

    const auto make = [&] {
        LayerPtr layer = paintLayerWith(inside, area, [&] { drawScrolled(object); });
        // Each filter works on the result of the one before.
        for (const Filter& filter : object.filters())
            layer = filtered(layer, {filter, pixelsPerUnit});
        return layer;
    };
    const Matrix& matrix = inside.matrix;
    Fingerprint key = survey.looks;
    // The position is taken relative to the area. If tx goes from 10 to 15 and the area's left
    // edge from 2 to 7, the difference stays 8 and the layer is found again.
    key.add(matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx - area.left, matrix.ty - area.top, area.width(),
            area.height(), quality);
    // The key knows nothing of inside.colors, so a layer that has colours painted in is made anew
    // each time.
    const LayerPtr layer = inside.colors.isIdentity() ? remembered(key.value(), survey, make) : make();
    composite(*layer, area, outside, state.blend);
}

void Canvas::drawScrolled(const DisplayObject& object) {
    if (const auto& window = object.scrollRect())
        drawInside(*window, state.matrix, [&] { drawContent(object); });
    else
        drawContent(object);
}

void Canvas::drawContent(const DisplayObject& object) {
    // The object's own drawing comes first and so lies beneath its children, which follow from
    // back to front.
    object.paint(*this);
    if (const DisplayObjectContainer* container = object.asContainer())
        for (const auto& child : container->children())
            drawChild(*child);
}

void Canvas::drawInside(const Rectangle& window, const Matrix& toPixels, const std::function<void()>& draw) {
    const Rectangle bounds = toPixels.transformBounds(window);
    if (window.isEmpty())
        return;
    // A clip is a box of whole pixels and cannot follow slanted sides, so these are painted as a
    // mask.
    if (!isUpright(toPixels)) {
        const auto drawMask = [&] {
            state = {toPixels};
            fillRect(window, {});
        };
        return drawThrough(PixelBox::around(bounds), drawMask, draw);
    }
    const PixelBox outer = clip();
    const PixelBox inner = outer.within(PixelBox::nearest(bounds));
    if (inner.empty())
        return;
    setClip(inner);
    draw();
    setClip(outer);
}

void Canvas::drawThrough(const PixelBox& bounds, const std::function<void()>& drawMask,
                         const std::function<void()>& draw) {
    const PixelBox area = bounds.within(clip());
    if (area.empty())
        return;
    // Only the matrix goes in. Colours and blend mode wait for the composite at the end, or they
    // would be applied twice.
    const LayerPtr layer = paintLayerWith({state.matrix}, area, [&] {
        draw();
        // Keeps the content where the mask has alpha and clears it elsewhere, before any of it
        // reaches the picture below.
        composite(*paintLayerWith({}, area, drawMask), area, {}, BlendMode::Alpha);
    });
    composite(*layer, area, state.colors, state.blend);
}

Canvas::LayerPtr Canvas::paintLayerWith(const State& inside, const PixelBox& area, const std::function<void()>& paint) {
    const State outside = std::exchange(state, inside);
    LayerPtr layer = paintLayer(area, paint);
    // Whatever paint did to state is dropped here, which is why the mask painters may simply
    // overwrite it.
    state = outside;
    return layer;
}

Canvas::LayerPtr Canvas::filtered(LayerPtr layer, const FilterSteps& steps) {
    LayerPtr soft = layer;
    for (int pass = 0; pass < steps.blurPasses; ++pass) {
        // A width of one pixel or less would change nothing, so that direction is skipped.
        if (steps.blur.x > 1)
            soft = blurred(*soft, steps.blur.x, false);
        if (steps.blur.y > 1)
            soft = blurred(*soft, steps.blur.y, true);
    }
    // A shade needs both the sharp picture and its blurred copy. A colour matrix starts from the
    // sharp one, and a plain blur returns the soft one.
    if (steps.shade)
        return shaded(*layer, *soft, *steps.shade);
    return steps.colorMatrix ? recolored(*layer, *steps.colorMatrix) : soft;
}

PixelBox Canvas::worthKeeping(const PixelBox& whole, int margin) const {
    if (whole.within(clip()).empty())
        return {};
    const bool small = static_cast<double>(whole.width()) * whole.height() <= SMALL_PICTURE_PIXELS;
    // A small picture is kept whole even when it is partly outside the clip, so its layer still
    // fits after it moves. A large one is cut to the clip and the margin.
    return small ? whole : whole.within(clip().grown(margin));
}

void Canvas::drawGraphics(const Graphics& graphics) {
    // Enough for the miters and unscaled lines that the drawing's bounds leave out.
    constexpr double CULLING_MARGIN = 16;
    const auto bounds = graphics.bounds();
    const double margin = CULLING_MARGIN * pixelsPerUnit;
    // Tested in pixels, after the transform, so the margin is scaled as well: at 2 pixels per unit
    // it is 32.
    if (!bounds || !state.matrix.transformBounds(*bounds).inflated(margin, margin).intersects(clip().rectangle()))
        return;
    for (const Figure& figure : graphics.figures()) {
        const auto* solid = std::get_if<SolidPaint>(&paintOf(figure));
        // Alpha is judged after the colour transform, as an offset may make a clear fill visible.
        // Paints that are not solid are drawn without this test.
        if (!solid || transformed(*solid, state.colors).alpha > 0)
            drawFigure(figure);
    }
}

void Canvas::fillRect(const Rectangle& box, const SolidPaint& paint) {
    using enum PathSegment::Verb;
    // Takes the same way as drawn figures, but without the bounds test of drawGraphics.
    drawFigure(FillFigure{paint,
                          {{Move, box.topLeft()},
                           {Line, {box.right(), box.y}},
                           {Line, box.bottomRight()},
                           {Line, {box.x, box.bottom()}}}});
}

} // namespace ks::inline platform
