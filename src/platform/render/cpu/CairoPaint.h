#pragma once

#include "platform/display/Figure.h"
#include "platform/render/Cairo.h"

namespace ks::inline platform {

/// Makes `paint` Cairo's source. `colors` acts on solid colours and gradients; a bitmap is left as it is, and must
/// not change while it is the source.
void setSourcePaint(cairo_t* cairo, const Paint& paint, const Matrix& toPixels, const ColorTransform& colors);

/// Makes a part of `pixels` the source, with its edges drawn out or repeated, and smoothed or each pixel as it is.
/// `placement` takes that part to the canvas.
void setSourcePixels(cairo_t* cairo, const Pixels& pixels, const PixelBox& part, const Matrix& placement, bool repeat,
                     bool smoothed);

} // namespace ks::inline platform
