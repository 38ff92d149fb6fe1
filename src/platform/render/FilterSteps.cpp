/*
 * Turns a filter into blur sizes, a pass count and a shade measured in pixels, and adds up how far
 * filters spread beyond their object.
 */
#include "platform/render/FilterSteps.h"

#include <algorithm>

namespace ks::inline platform {
namespace {

constexpr int MOST_PASSES = 3;
constexpr double LONGEST_LENGTH = 255;

// NaN fails the comparison and so becomes `least`.
double bounded(double length, double least) {
    return length > least ? std::min(length, LONGEST_LENGTH) : least;
}

} // namespace

// `colorMatrix` points into `filter`, so the filter has to outlive the steps.
FilterSteps::FilterSteps(const Filter& filter, double pixelsPerUnit)
    : colorMatrix(std::get_if<ColorMatrixFilter>(&filter)) {
    const auto blurAs = [&](const auto& source) {
        // Lengths are bounded in stage units and scaled afterwards: a blur of 300 at 2 pixels per
        // unit becomes 510.
        blur = Point{bounded(source.blurX, 0), bounded(source.blurY, 0)} * pixelsPerUnit;
        blurPasses = std::clamp(source.quality, 0, MOST_PASSES);
    };
    if (const auto* plain = std::get_if<BlurFilter>(&filter)) {
        blurAs(*plain);
    } else if (const auto* glow = std::get_if<GlowFilter>(&filter)) {
        blurAs(*glow);
        shade = {glow->color, glow->alpha, glow->strength, {}, glow->inner, !glow->knockout};
    } else if (const auto* shadow = std::get_if<DropShadowFilter>(&filter)) {
        blurAs(*shadow);
        const Point shift = Matrix::rotation(toRadians(shadow->angle))
                                .transform({bounded(shadow->distance, -LONGEST_LENGTH) * pixelsPerUnit, 0});
        shade = {shadow->color,
                 shadow->alpha,
                 shadow->strength,
                 shift,
                 shadow->inner,
                 !shadow->knockout && !shadow->hideObject,
                 shadow->knockout || !shadow->hideObject};
    }
}

double FilterSteps::reach() const {
    // Each box blur spreads by half its width: 6 pixels in 2 passes, without a shade, give 6 + 1 =
    // 7.
    return std::max(blur.x, blur.y) / 2 * blurPasses + (shade ? shade->shift.length() : 0) + 1;
}

double reachOf(const Filters& filters, double pixelsPerUnit) {
    double reach = 0;
    // The reaches add up, since a filter may spread what the one before it drew.
    for (const Filter& filter : filters)
        reach += FilterSteps(filter, pixelsPerUnit).reach();
    return reach;
}

} // namespace ks::inline platform
