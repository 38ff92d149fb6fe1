#pragma once

#include "platform/core/Geometry.h"
#include "platform/display/Pixels.h"

#include <cairo.h>
#include <memory>

/// Owning handles for Cairo's objects, and the bridges to our own types.
namespace ks::inline platform {

struct CairoRelease {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
};

using CairoContext = std::unique_ptr<cairo_t, CairoRelease>;
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoRelease>;
using CairoPattern = std::unique_ptr<cairo_pattern_t, CairoRelease>;

/// A view of part of `pixels`, which must outlive it.
CairoSurface surfaceOver(const Pixels& pixels, const PixelBox& part);
CairoContext drawingInto(Pixels& pixels);

cairo_matrix_t toCairo(const Matrix& matrix);
/// Cairo refuses to draw for good once it is given a matrix that it cannot invert.
bool isDrawable(const Matrix& matrix);

} // namespace ks::inline platform
