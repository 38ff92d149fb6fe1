/*
 * Describes linear changes of colour as a multiplier and an offset for each channel, and combines
 * them without touching pixels. Results are not clamped here, so values may leave 0 to 255 in
 * between.
 */
#pragma once

#include <cstdint>

namespace ks::inline platform {

/// 0xRRGGBB.
using Rgb = uint32_t;

constexpr int redOf(Rgb color) {
    return static_cast<int>(color >> 16 & 0xFF);
}
constexpr int greenOf(Rgb color) {
    return static_cast<int>(color >> 8 & 0xFF);
}
constexpr int blueOf(Rgb color) {
    return static_cast<int>(color & 0xFF);
}

/// Each channel, from 0 to 255 and not premultiplied, becomes channel * multiplier + offset.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    /// Mixes `amount` (0 to 1) of a colour in.
    static constexpr ColorTransform tint(Rgb color, double amount = 1) {
        const double rest = 1 - amount;
        // With amount 0.25 and a red of 200, the multiplier is 0.75 and the offset 50, so a red of
        // 100 becomes 125. Alpha stays as it was.
        return {rest, rest, rest, 1, redOf(color) * amount, greenOf(color) * amount, blueOf(color) * amount};
    }

    static constexpr ColorTransform multiply(Rgb color) {
        // The alpha multiplier and the offsets keep their defaults, so black stays black and alpha
        // is unchanged.
        return {redOf(color) / 255.0, greenOf(color) / 255.0, blueOf(color) / 255.0};
    }

    /// This transform first, then `next`: a child's, then its parent's.
    constexpr ColorTransform then(const ColorTransform& next) const {
        // The first offset passes through the second multiplier too. Channel * 0.5 + 10 followed
        // by * 2 + 5 gives * 1 + 25: 100 becomes 60, then 125. Swapping the order gives another
        // result.
        return {redMultiplier * next.redMultiplier,
                greenMultiplier * next.greenMultiplier,
                blueMultiplier * next.blueMultiplier,
                alphaMultiplier * next.alphaMultiplier,
                redOffset * next.redMultiplier + next.redOffset,
                greenOffset * next.greenMultiplier + next.greenOffset,
                blueOffset * next.blueMultiplier + next.blueOffset,
                alphaOffset * next.alphaMultiplier + next.alphaOffset};
    }

    /// The transform `share` (0 to 1) of the way from this one to `other`.
    constexpr ColorTransform towards(const ColorTransform& other, double share) const {
        const auto mix = [&](double ColorTransform::*part) { return this->*part * (1 - share) + other.*part * share; };
        return {mix(&ColorTransform::redMultiplier),  mix(&ColorTransform::greenMultiplier),
                mix(&ColorTransform::blueMultiplier), mix(&ColorTransform::alphaMultiplier),
                mix(&ColorTransform::redOffset),      mix(&ColorTransform::greenOffset),
                mix(&ColorTransform::blueOffset),     mix(&ColorTransform::alphaOffset)};
    }

    // Compares exactly, so a transform that rounding left slightly off does not count as identity.
    constexpr bool isIdentity() const { return *this == ColorTransform{}; }
    constexpr bool operator==(const ColorTransform&) const = default;
};

} // namespace ks::inline platform
