/*
 * Turns fractional rectangles into whole pixels and converts colours to and from premultiplied
 * form.
 */
#include "platform/display/Pixels.h"

#include "platform/core/Geometry.h"

#include <cmath>

namespace ks::inline platform {
namespace {

/// Far beyond any picture, yet small enough to add and subtract without overflow.
constexpr double FARTHEST_PIXEL = 1 << 24;
/// Rounding noise must not make an edge spill into the next pixel.
constexpr double SLACK = 1e-6;

// Casting a double outside the range of int is undefined, so NaN becomes 0 and the rest is clamped
// first.
int whole(double coordinate) {
    return std::isnan(coordinate) ? 0 : static_cast<int>(std::clamp(coordinate, -FARTHEST_PIXEL, FARTHEST_PIXEL));
}

} // namespace

PixelBox PixelBox::around(const Rectangle& area) {
    // With the slack, a right edge at 10.0000001 ends the box at 10 and not at 11.
    return {whole(std::floor(area.x + SLACK)), whole(std::floor(area.y + SLACK)),
            whole(std::ceil(area.x + area.width - SLACK)), whole(std::ceil(area.y + area.height - SLACK))};
}

PixelBox PixelBox::nearest(const Rectangle& area) {
    const auto round = [](double coordinate) { return whole(std::floor(coordinate + 0.5)); };
    return {round(area.x), round(area.y), round(area.x + area.width), round(area.y + area.height)};
}

Rectangle PixelBox::rectangle() const {
    return {static_cast<double>(left), static_cast<double>(top), static_cast<double>(width()),
            static_cast<double>(height())};
}

std::uint32_t premultiplied(std::uint32_t argb) {
    // Setting alpha to 255 first makes the scaling leave the real alpha in its place: 0x80FF0000
    // becomes 0x80800000.
    return faded(argb | 0xFF000000, argb >> 24);
}

std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255)
        return alpha == 0 ? 0 : pixel;
    const auto channel = [&](int shift) {
        // Half of alpha rounds to nearest; the cap stops a channel above its alpha from spilling
        // into its neighbour.
        return std::min(255u, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

} // namespace ks::inline platform
