#pragma once

#include "platform/display/Figure.h"
#include "platform/render/Mesh.h"

namespace ks::inline platform {

/// A path in pixels, flattened finely enough for that scale.
std::vector<Contour> contoursOf(const Path& path, const Matrix& toPixels);

/// Makes the contours of path after path, as `contoursOf` does, in room that it keeps from one to the next. Owned by
/// a canvas that draws frame after frame, which then allocates nothing for its outlines.
class ContourMaker {
public:
    /// Good until the next call.
    std::span<const Contour> of(const Path& path, const Matrix& toPixels);

private:
    std::vector<std::vector<Point>> lines;
    std::vector<Contour> contours;
};

const Paint& paintOf(const Figure& figure);

/// At least one pixel.
double pixelWidthOf(const LineStyle& line, const Matrix& toPixels, double pixelsPerUnit);

/// The colour transform that multiplies by a colour and its alpha.
inline ColorTransform tinted(const SolidPaint& tint) {
    ColorTransform colors = ColorTransform::multiply(tint.color);
    colors.alphaMultiplier = tint.alpha;
    return colors;
}

/// `paint` under a colour transform.
SolidPaint transformed(const SolidPaint& paint, const ColorTransform& colors);

} // namespace ks::inline platform
