/*
 * Sets Cairo's source from a solid colour, a gradient or a bitmap. Colours pass through the colour
 * transform here, while bitmaps go through setSourcePixels unchanged. Gradients and bitmaps both
 * end in setSourcePattern, which places the pattern on the canvas. A paint that cannot be placed,
 * or has no pixels, becomes a fully transparent source.
 */
#include "platform/render/cpu/CairoPaint.h"

#include "platform/display/BitmapData.h"
#include "platform/render/Outlines.h"

namespace ks::inline platform {
namespace {

void setSourcePattern(cairo_t* cairo, const CairoPattern& pattern, const Matrix& placement, cairo_extend_t extend) {
    if (!isDrawable(placement) || !isDrawable(placement.inverted()))
        return cairo_set_source_rgba(cairo, 0, 0, 0, 0);
    // A Cairo pattern's matrix leads from the canvas to the pattern, the opposite way to
    // `placement`. This is why the inverse is tested above as well.
    const cairo_matrix_t toPattern = toCairo(placement.inverted());
    cairo_pattern_set_matrix(pattern.get(), &toPattern);
    cairo_pattern_set_extend(pattern.get(), extend);
    // Cairo takes its own reference, so the caller may let go of the pattern at once.
    cairo_set_source(cairo, pattern.get());
}

void setSourceGradient(cairo_t* cairo, const GradientPaint& gradient, const Matrix& toPixels,
                       const ColorTransform& colors) {
    // Cairo places a pattern in fixed-point numbers, too coarse for one that is two units across.
    constexpr double RADIUS = 256;
    const CairoPattern pattern(gradient.kind == GradientPaint::Kind::Linear
                                   ? cairo_pattern_create_linear(-RADIUS, 0, RADIUS, 0)
                                   : cairo_pattern_create_radial(0, 0, 0, 0, 0, RADIUS));
    for (const GradientStop& stop : gradient.stops) {
        // Each stop is transformed by itself, and Cairo blends between the results.
        const auto [color, alpha] = transformed({stop.color, stop.alpha}, colors);
        cairo_pattern_add_color_stop_rgba(pattern.get(), stop.position, redOf(color) / 255.0, greenOf(color) / 255.0,
                                          blueOf(color) / 255.0, alpha);
    }
    // The scaling undoes RADIUS: a pattern running from -256 to 256 comes out as -1 to 1, which is
    // where the gradient's matrix expects it. Past the ends, the outermost colours go on.
    setSourcePattern(cairo, pattern, Matrix::scaling(1 / RADIUS, 1 / RADIUS).then(gradient.matrix).then(toPixels),
                     CAIRO_EXTEND_PAD);
}

} // namespace

void setSourcePaint(cairo_t* cairo, const Paint& paint, const Matrix& toPixels, const ColorTransform& colors) {
    if (const auto* solid = std::get_if<SolidPaint>(&paint)) {
        const auto [color, alpha] = transformed(*solid, colors);
        cairo_set_source_rgba(cairo, redOf(color) / 255.0, greenOf(color) / 255.0, blueOf(color) / 255.0, alpha);
    } else if (const auto* gradient = std::get_if<GradientPaint>(&paint)) {
        setSourceGradient(cairo, *gradient, toPixels, colors);
    } else if (const auto& pattern = std::get<BitmapPaint>(paint);
               pattern.bitmap && !pattern.bitmap->rect().isEmpty()) {
        const Pixels& pixels = *pattern.bitmap->pixels();
        // Takes pixels to the bitmap's units: at a density of 2, each pixel is half a unit wide.
        const double unit = 1 / pattern.bitmap->density();
        setSourcePixels(cairo, pixels, pixels.box(), Matrix::scaling(unit, unit).then(pattern.matrix).then(toPixels),
                        pattern.repeat, true);
    } else {
        cairo_set_source_rgba(cairo, 0, 0, 0, 0);
    }
}

void setSourcePixels(cairo_t* cairo, const Pixels& pixels, const PixelBox& part, const Matrix& placement, bool repeat,
                     bool smoothed) {
    // The pattern holds a reference to the surface, so the temporary one may go.
    const CairoPattern pattern(cairo_pattern_create_for_surface(surfaceOver(pixels, part).get()));
    // The better filter is far slower, and only shows in pictures reduced to less than half.
    const cairo_filter_t smoothing = placement.largestScale() < 0.5 ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR;
    cairo_pattern_set_filter(pattern.get(), smoothed ? smoothing : CAIRO_FILTER_NEAREST);
    setSourcePattern(cairo, pattern, placement, repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
}

} // namespace ks::inline platform
