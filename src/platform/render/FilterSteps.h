#pragma once

#include "platform/core/Geometry.h"
#include "platform/display/Filter.h"

#include <optional>

namespace ks::inline platform {

/// Lays a colour under or inside an object, as dense as a blurred copy of the object is, or inside as thin.
struct Shade {
    Rgb color = 0;
    double alpha = 1;
    double strength = 1;
    Point shift;
    bool inner = false;
    bool showsObject = true;
    bool cutsObjectOut = true;
};

/// Any filter as the steps that a canvas can take, with its lengths in pixels: box blurs, and then either a shade
/// made from the blurred picture, or a colour matrix, or nothing more.
struct FilterSteps {
    FilterSteps(const Filter& filter, double pixelsPerUnit);

    /// How far beyond the object the filter reads or draws.
    double reach() const;

    Point blur;
    int blurPasses = 0;
    std::optional<Shade> shade;
    const ColorMatrixFilter* colorMatrix = nullptr;
};

double reachOf(const Filters& filters, double pixelsPerUnit);

} // namespace ks::inline platform
