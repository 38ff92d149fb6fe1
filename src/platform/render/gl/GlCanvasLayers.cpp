/*
 * Paints layers into borrowed framebuffers, runs them through shaders and draws them back onto the
 * canvas. `paintLayer` is the base: it points the stream at a new picture, lets a callback draw,
 * and points the stream back. `throughShader` uses it to draw one layer through a shader into a
 * new layer, and the blur, shadow and colour filters only work out the parameters for that. Layers
 * are shared pointers, and a framebuffer returns to the pool when the last picture holding it is
 * gone. The order of drawing rests on the stream's flushes, which come before a framebuffer is
 * lent and whenever target or parameters change.
 */
#include "platform/core/ScopeExit.h"
#include "platform/render/Survey.h"
#include "platform/render/gl/GlCanvas.h"

namespace ks::inline platform {
namespace {

/// Framebuffers come in steps of this many pixels, so that they can be used again.
constexpr int SIZE_STEP = 32;
// Wider blurs take longer steps instead of more of them, which bounds the shader's loop.
constexpr double MOST_BLUR_STEPS = 64;

// Sizes already on a step stay as they are: 32 gives 32, 33 gives 64, and 0 gives 0.
int roundedUp(int pixels) {
    return (pixels + SIZE_STEP - 1) / SIZE_STEP * SIZE_STEP;
}

// Numbers that are not given stay zero. The list must not be longer than the twenty that
// `ShaderParameters` holds.
ShaderParameters parametersOf(std::initializer_list<double> values) {
    ShaderParameters parameters{};
    std::transform(values.begin(), values.end(), parameters.begin(),
                   [](double value) { return static_cast<float>(value); });
    return parameters;
}

} // namespace

// Covers the whole framebuffer, padding included, because the viewport is set from this box and
// must match the framebuffer's size. The padding lies right of and below `area`.
DrawTarget GlCanvas::Picture::target() const {
    const PixelBox whole{area.left, area.top, area.left + framebuffer->width, area.top + framebuffer->height};
    return {framebuffer->name(), whole, whole};
}

// Starts at the top row, v = 1, and runs downwards, leaving the padding out. An area of 100 by 40
// in a framebuffer of 128 by 64 gives a width of 0.78125 and a height of -0.625, so its bottom
// edge is at v = 0.375.
Rectangle GlCanvas::Picture::uvs() const {
    return {0, 1, static_cast<double>(area.width()) / framebuffer->width,
            -static_cast<double>(area.height()) / framebuffer->height};
}

// The framebuffer still holds whatever its last borrower drew, so callers have to clear it or
// overwrite what they will read.
std::shared_ptr<GlCanvas::Picture> GlCanvas::newPicture(const PixelBox& area) {
    // Waiting quads may still need what was last in the framebuffer that is about to be lent.
    stream.flush();
    auto picture = std::make_shared<Picture>();
    picture->area = area;
    picture->framebuffer = framebuffers.borrow(roundedUp(area.width()), roundedUp(area.height()));
    return picture;
}

Canvas::LayerPtr GlCanvas::paintLayer(const PixelBox& area, const std::function<void()>& paint) {
    const std::shared_ptr<Picture> picture = newPicture(area);
    // A copy, since `setTarget` overwrites what `target` refers to. Layers can nest, each putting
    // back the target it found.
    const DrawTarget outer = stream.target();
    // Going back also flushes, so the layer's last quads are in its texture before the caller gets
    // to use it.
    const ScopeExit restore([&] { stream.setTarget(outer); });
    stream.setTarget(picture->target());
    // The clip is still the whole framebuffer here, so the padding is wiped too. Smoothing and
    // blurring may read a little beyond the area.
    stream.clear(0);
    setClip(area);
    paint();
    return picture;
}

// The result has the area of `first`. Both textures are read at the uvs of `first`, so `second`
// must cover an area of the same size.
Canvas::LayerPtr GlCanvas::throughShader(Shader shader, const ShaderParameters& parameters, const Layer& first,
                                         const Layer* second) {
    return paintLayer(first.area, [&] {
        Brush brush;
        // Replace, because the shader's output is the finished pixel and nothing beneath it should
        // show through.
        brush.material = {shader, Blending::Replace, pictureOf(first).framebuffer->texture(),
                          second ? pictureOf(*second).framebuffer->texture() : 0};
        // Parameters are not part of the material, so they must be set before the quad is added.
        // They still hold when the end of `paintLayer` flushes that quad.
        stream.setParameters(parameters);
        brush.paint(stream, covering(first.area), pictureOf(first).uvs());
    });
}

// Blurs along one axis, so a blur both ways takes two calls. `width` must be above zero, or the
// step would be 0 / 0. A width of 10 takes 10 steps of one pixel, a width of 128 takes 64 steps of
// two.
Canvas::LayerPtr GlCanvas::blurred(const Layer& layer, double width, bool vertical) {
    const Framebuffer& source = *pictureOf(layer).framebuffer;
    const double steps = std::min(width, MOST_BLUR_STEPS);
    const double step = width / steps;
    // The shader steps in uvs, which span the framebuffer with its padding, hence its size and not
    // the area's.
    return throughShader(Shader::Blur,
                         parametersOf({vertical ? 0 : step / source.width, vertical ? step / source.height : 0, steps}),
                         layer);
}

Canvas::LayerPtr GlCanvas::shaded(const Layer& object, const Layer& blurredObject, const Shade& shade) {
    const Framebuffer& source = *pictureOf(object).framebuffer;
    // Channels go from 0..255 to 0..1 and are premultiplied at once: 255 under an alpha of 0.5
    // becomes 0.5.
    const double alpha = std::clamp(shade.alpha, 0.0, 1.0), scale = alpha / 255;
    const auto flag = [](bool on) { return on ? 1.0 : 0.0; };
    // Each row fills one of the shader's vectors, which is why the second is padded with a zero.
    // The shift's y is negated since v grows upwards: 4 pixels down in a framebuffer 64 high is
    // -0.0625, and the shader, subtracting it, looks 4 pixels higher.
    const ShaderParameters parameters = parametersOf({
        redOf(shade.color) * scale, greenOf(shade.color) * scale, blueOf(shade.color) * scale, alpha, // tint
        shade.shift.x / source.width, -shade.shift.y / source.height, shade.strength, 0, // shift and strength
        flag(shade.inner), flag(shade.showsObject), flag(shade.cutsObjectOut),           // kind
    });
    return throughShader(Shader::Shadow, parameters, object, &blurredObject);
}

Canvas::LayerPtr GlCanvas::recolored(const Layer& layer, const ColorMatrixFilter& filter) {
    constexpr int ROWS = 4, COLUMNS = 5;
    // The filter's matrix is stored by rows of five and the shader wants columns of four, the
    // fifth being the offsets, which go from 0..255 to 0..1. Row 1, column 4 moves from index 9 to
    // index 17 and is divided by 255.
    ShaderParameters columns;
    for (int row = 0; row < ROWS; ++row)
        for (int column = 0; column < COLUMNS; ++column)
            columns[column * ROWS + row] =
                static_cast<float>(filter.matrix[row * COLUMNS + column] / (column == ROWS ? 255 : 1));
    return throughShader(Shader::ColorMatrix, columns, layer);
}

// Copies what has been drawn at `place` so far. `newPicture` has flushed the stream, so the quads
// that were waiting are in the target by the time it is read.
Canvas::LayerPtr GlCanvas::backdropAt(const PixelBox& place) {
    const std::shared_ptr<Picture> copy = newPicture(place);
    // Outside the clip the copy keeps old pixels, which does no harm as long as the copy is only
    // used for drawing under the same clip.
    const PixelBox part = place.within(clip());
    const PixelBox from = stream.target().flipped(part), to = copy->target().flipped(part);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, stream.target().framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy->framebuffer->name());
    // Blits obey the scissor, which may still be set for another target. The stream sets its own
    // again with its next call.
    glScissor(to.left, to.top, to.width(), to.height());
    glBlitFramebuffer(from.left, from.top, from.right, from.bottom, to.left, to.top, to.right, to.bottom,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return copy;
}

void GlCanvas::composite(const Layer& layer, const PixelBox& place, const ColorTransform& colors, BlendMode blend) {
    // Also spares the overlay a copy of an empty part.
    if (place.within(clip()).empty())
        return;
    const Picture& picture = pictureOf(layer);
    Brush brush = Brush::textured(picture.framebuffer->texture(), colors, blend);
    if (blend == BlendMode::Overlay) {
        brush = Brush::with(Shader::Overlay, picture.framebuffer->texture(), colors, blend);
        // The copy goes back to the pool at the end of this statement, before the quad is drawn.
        // That works because `newPicture` flushes before it lends a framebuffer again. The shader
        // reads both textures at the same uvs, so `place` must have the layer's size.
        brush.material.secondTexture = pictureOf(*backdropAt(place)).framebuffer->texture();
    }
    brush.paint(stream, covering(place), picture.uvs());
}

// A kept layer holds on to its framebuffer, so the pool cannot lend that one out for as long as
// the entry lives.
Canvas::LayerPtr GlCanvas::remembered(std::uint64_t key, const Survey& survey, const std::function<LayerPtr()>& make) {
    return layers.get(key, [&] { return Kept{make(), survey.bitmaps}; }).layer;
}

} // namespace ks::inline platform
