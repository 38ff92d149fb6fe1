/*
 * Lets Cairo draw straight into our pixel memory and translates matrices for it, with a test that
 * callers make before they hand one over.
 */
#include "platform/render/Cairo.h"

#include <cmath>

namespace ks::inline platform {

CairoSurface surfaceOver(const Pixels& pixels, const PixelBox& part) {
    auto* first = const_cast<std::uint32_t*>(pixels.row(part.top) + part.left);
    // The size is that of the part but the stride that of a whole row: in pixels 800 wide, each
    // row starts 3200 bytes after the last, however narrow the part.
    return CairoSurface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(first),
                                                            CAIRO_FORMAT_ARGB32, part.width(), part.height(),
                                                            pixels.width * static_cast<int>(sizeof *first)));
}

CairoContext drawingInto(Pixels& pixels) {
    // The context holds its own reference to the surface, so the temporary handle may go.
    return CairoContext(cairo_create(surfaceOver(pixels, pixels.box()).get()));
}

cairo_matrix_t toCairo(const Matrix& matrix) {
    return {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
}

bool isDrawable(const Matrix& matrix) {
    constexpr double SMALLEST_AREA_SCALE = 1e-12;
    const double determinant = matrix.a * matrix.d - matrix.b * matrix.c;
    // Infinity or NaN in any term spoils the sum, so one test covers all. The absolute value lets
    // mirrored matrices through, whose determinant is negative.
    return std::isfinite(determinant + matrix.tx + matrix.ty) && std::abs(determinant) > SMALLEST_AREA_SCALE;
}

} // namespace ks::inline platform
