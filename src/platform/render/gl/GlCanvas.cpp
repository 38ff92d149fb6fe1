/*
 * Turns figures, textures and texts into textured or solid quads on one `QuadStream`. A frame runs
 * from `beginFrame`, which sets scale, quality and target, to `endFrame`, which flushes the stream
 * and then lets the caches finish. For a figure, `fillFor` yields a brush and a matrix from pixels
 * to texture coordinates, and the brush paints the mesh or triangles with them. Texts are drawn
 * into cached pictures first, which then go out as upright quads.
 */
#include "platform/render/gl/GlCanvas.h"

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Texture.h"
#include "platform/render/Cairo.h"
#include "platform/render/Outlines.h"
#include "platform/text/TextLayout.h"

/// The figures, textures and texts of a `GlCanvas`. Its layers are in GlCanvasLayers.cpp.
namespace ks::inline platform {

void GlCanvas::beginFrame(GLuint framebuffer, const PixelBox& size, double scale, StageQuality drawingQuality) {
    pixelsPerUnit = scale;
    quality = drawingQuality;
    stream.setTarget({framebuffer, size, size});
}

void GlCanvas::fill(const PixelBox& box, Rgb color) {
    const PixelBox outer = clip();
    // `clear` takes no box, so the clip carries it, narrowed to the outer clip. The outer one must
    // come back for the drawing that follows.
    setClip(box.within(outer));
    stream.clear(color | 0xFF000000);
    setClip(outer);
}

void GlCanvas::endFrame() {
    // Goes first because materials name their textures by number only, which keeps nothing alive
    // for quads still waiting. Layers end their frame before the framebuffers, so one dropped
    // there has already let go of its framebuffer when the pool's turn comes.
    stream.flush();
    layers.endFrame();
    textures.endFrame();
    framebuffers.endFrame();
}

void GlCanvas::setClip(const PixelBox& box) {
    // Framebuffer and area stay as they are; an equal box leaves the stream untouched.
    if (box != clip())
        stream.setTarget({stream.target().framebuffer, stream.target().area, box});
}

// Gives nothing when there is nothing to draw: a matrix that is not drawable, or a bitmap that is
// missing or empty. Matrices are tested before they are inverted.
std::optional<GlCanvas::Fill> GlCanvas::fillFor(const Paint& paint) {
    if (const auto* solid = std::get_if<SolidPaint>(&paint))
        return Fill{Brush::solid(transformed(*solid, state.colors), state.blend)};

    if (const auto* gradient = std::get_if<GradientPaint>(&paint)) {
        const Matrix toPixels = gradient->matrix.then(state.matrix);
        const GLuint ramp = textures.of(*gradient).name();
        if (!isDrawable(toPixels))
            return std::nullopt;
        if (gradient->kind == GradientPaint::Kind::Radial)
            return Fill{Brush::with(Shader::Radial, ramp, state.colors, state.blend), toPixels.inverted()};
        // A linear gradient runs from -1 to 1 in its own space, which becomes 0 to 1 along the
        // ramp: -1 gives 0, and 0 gives 0.5. The other coordinate is fixed at the ramp's middle.
        return Fill{Brush::textured(ramp, state.colors, state.blend),
                    toPixels.inverted().scale(0.5, 0).translate(0.5, 0.5)};
    }

    const auto& pattern = std::get<BitmapPaint>(paint);
    const Matrix toPixels = pattern.matrix.then(state.matrix);
    const Rectangle size = pattern.bitmap ? pattern.bitmap->rect() : Rectangle{};
    if (size.isEmpty() || !isDrawable(toPixels))
        return std::nullopt;
    const GLuint texture = textures.of(*pattern.bitmap, toPixels.largestScale(), pattern.repeat).name();
    // From target pixels back to bitmap pixels, then to fractions of the bitmap: column 32 of 64
    // gives 0.5. The check for an empty size above keeps the division valid.
    Fill fill{Brush::textured(texture, state.colors, state.blend),
              toPixels.inverted().scale(1 / size.width, 1 / size.height)};
    fill.brush.material.repeat = pattern.repeat;
    return fill;
}

void GlCanvas::drawFigure(const Figure& figure) {
    const std::optional<Fill> fill = fillFor(paintOf(figure));
    if (!fill)
        return;
    // Triangles must leave here, as the last branch below takes whatever is not a stroke for a
    // fill, and `std::get` would throw.
    if (const auto* triangles = std::get_if<TriangleFigure>(&figure))
        return drawTriangles(*triangles, *fill);

    mesh.clear();
    const double strip = smoothingStripOf(quality);
    if (const auto* stroke = std::get_if<StrokeFigure>(&figure)) {
        const double width = pixelWidthOf(stroke->style, state.matrix, pixelsPerUnit);
        for (const Contour& contour : contours.of(stroke->path, state.matrix))
            appendStroke(mesh, contour, stroke->style, width, strip);
    } else {
        // Takes all contours together, while strokes are added one contour at a time. The matrix
        // is already applied to them, so the mesh is in pixels, as `toUv` expects.
        appendFill(mesh, contours.of(std::get<FillFigure>(figure).path, state.matrix), fillRoom, strip);
    }
    fill->brush.paint(stream, mesh, fill->toUv);
}

void GlCanvas::drawTriangles(const TriangleFigure& triangles, const Fill& fill) {
    // Given coordinates count only for bitmaps and only if there is one per corner; otherwise the
    // position decides, as for other figures.
    const bool mapped =
        std::holds_alternative<BitmapPaint>(triangles.paint) && triangles.uvs.size() == triangles.corners.size();
    // One or two corners left over at the end are ignored: 7 corners make 2 triangles.
    for (std::size_t first = 0; first + 3 <= triangles.corners.size(); first += 3) {
        MeshQuad quad;
        std::array<Point, 4> uvs;
        for (std::size_t i = 0; i < quad.size(); ++i) {
            // The fourth corner repeats the first, which folds the quad into a triangle.
            quad[i].at = state.matrix.transform(triangles.corners[first + i % 3]);
            uvs[i] = mapped ? triangles.uvs[first + i % 3] : fill.toUv.transform(quad[i].at);
        }
        fill.brush.paint(stream, quad, uvs);
    }
}

void GlCanvas::drawTexture(const Texture& texture, const Matrix& placement, const SolidPaint& tint, bool smoothed) {
    const Rectangle& region = texture.region;
    const Rectangle whole = texture.bitmap->rect();
    const Matrix toPixels = placement.then(state.matrix);
    const Matrix quad = Matrix::scaling(region.width, region.height).then(toPixels);
    if (whole.isEmpty() || !isDrawable(quad) || !quad.transformBounds({0, 0, 1, 1}).intersects(clip().rectangle()))
        return;

    // The square root of the area's growth is a mean scale: 2 across and 0.5 down give 1.
    const GLuint name = textures.of(*texture.bitmap, std::sqrt(std::abs(toPixels.determinant())), false).name();
    // The tint applies first, then the colours of the surroundings.
    Brush brush = Brush::textured(name, tinted(tint).then(state.colors), state.blend);
    brush.material.smooth = smoothed;
    brush.paint(
        stream, quad,
        {region.x / whole.width, region.y / whole.height, region.width / whole.width, region.height / whole.height});
}

void GlCanvas::drawText(const TextLayout& text, Point origin, const Rectangle& window) {
    // The picture already contains the matrix, so it goes on an upright box of pixels. Colours
    // come in only here, which lets one picture serve under any colour transform.
    if (const auto picture = textPicture(text, origin, window, state.matrix, true))
        Brush::textured(picture->first->name(), state.colors, state.blend)
            .paint(stream, covering(picture->second), {0, 0, 1, 1});
}

std::optional<std::pair<const GlTexture*, PixelBox>> GlCanvas::textPicture(const TextLayout& text, Point origin,
                                                                           const Rectangle& window,
                                                                           const Matrix& matrix, bool clipped) {
    // Each factor is taken to 24 significant bits, a difference that no picture can show, so that a text whose scale a
    // parent undoes, as a zoom is undone to keep a label's size, has the one picture of an unscaled text.
    const auto even = [](double factor) { return static_cast<double>(static_cast<float>(factor)); };
    // The first baseline keeps to whole pixels, so that text stays sharp and can move without being drawn again.
    const Point baseline{0, text.lines().front().baseline};
    // Where the start of the first baseline lands. The text needs at least one line for this.
    const Point anchor = matrix.transform(origin + baseline);
    const PixelBox at = PixelBox::nearest({anchor.x, anchor.y});
    // Leaves out the matrix's translation and puts the baseline at 0, so the picture does not
    // depend on where the text lies.
    const Matrix fromAnchor =
        Matrix::translation(0, -baseline.y).then({even(matrix.a), even(matrix.b), even(matrix.c), even(matrix.d)});
    if (!isDrawable(fromAnchor))
        return std::nullopt;
    const PixelBox ink = PixelBox::around(fromAnchor.transformBounds(text.inkBounds().intersection(window)));
    // Clipping needs the box in target pixels, hence the move by the anchor; the cache gets it
    // moved back.
    const PixelBox area = clipped ? worthKeeping(ink.moved(at.left, at.top), 0) : ink.moved(at.left, at.top);
    if (area.empty())
        return std::nullopt;
    return std::pair{&textures.of(text, window, fromAnchor, area.moved(-at.left, -at.top)), area};
}

void GlCanvas::drawTextsAhead(const DisplayObject& object, const Matrix& toPixels) {
    // A painter that ignores everything but texts. It asks for their pictures unclipped and drops
    // the result, as the work is kept in `textures`.
    struct Texts : Painter {
        void drawGraphics(const Graphics&) override {}
        void fillRect(const Rectangle&, const SolidPaint&) override {}
        void drawTexture(const Texture&, const Matrix&, const SolidPaint&, bool) override {}
        void drawText(const TextLayout& text, Point origin, const Rectangle& window) override {
            canvas.textPicture(text, origin, window, matrix, false);
        }

        Texts(GlCanvas& canvas, const Matrix& matrix) : canvas(canvas), matrix(matrix) {}

        GlCanvas& canvas;
        Matrix matrix;
    };
    // Hides the children too, since the walk stops here.
    if (!object.visible())
        return;
    // Children start from this matrix, so each level adds its own to those above it.
    Texts texts(*this, object.contentMatrix().then(toPixels));
    object.paint(texts);
    if (const DisplayObjectContainer* container = object.asContainer())
        for (const auto& child : container->children())
            drawTextsAhead(*child, texts.matrix);
}

} // namespace ks::inline platform
