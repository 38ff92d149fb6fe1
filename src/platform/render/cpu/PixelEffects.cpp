/*
 * Recolours, blurs, shades and blends premultiplied 32-bit pixels in plain loops. Changes of
 * colour run on straight colours: a pixel is unpremultiplied, split into channels, changed, then
 * clamped, packed and premultiplied again. Blurring and blending work on the premultiplied
 * channels directly. `withShade` needs an object and its blurred copy, both of the same size, so
 * the blur has to come first.
 */
#include "platform/render/cpu/PixelEffects.h"

#include "platform/core/Numbers.h"

#include <array>

namespace ks::inline platform {
namespace {

/// Red, green, blue and alpha, from 0 to 255.
using Channels = std::array<double, 4>;
// The shift of each channel in a word laid out as 0xAARRGGBB, in the order of `Channels`.
constexpr std::array<int, 4> SHIFTS{16, 8, 0, 24};
constexpr int ALPHA = 3;

Channels channelsOf(std::uint32_t word) {
    Channels channels;
    for (int i = 0; i < 4; ++i)
        channels[i] = word >> SHIFTS[i] & 255;
    return channels;
}

// Rounds to the nearest byte and clamps: 127.5 gives 128, 300 gives 255, and negative values or
// NaN give 0.
std::uint32_t byteOf(double value) {
    return value > 0 ? static_cast<std::uint32_t>(std::min(value + 0.5, 255.0)) : 0;
}

std::uint32_t wordOf(const Channels& channels) {
    std::uint32_t word = 0;
    for (int i = 0; i < 4; ++i)
        word |= byteOf(channels[i]) << SHIFTS[i];
    return word;
}

// `part` must lie within the pixels, as nothing here clips it. Pixels with alpha 0 are skipped,
// since they hold no colour that unpremultiplying could recover.
template <typename Change>
void changeColors(Pixels& pixels, const PixelBox& part, Change change) {
    for (int y = part.top; y < part.bottom; ++y)
        for (int x = part.left; x < part.right; ++x)
            if (std::uint32_t& word = pixels.row(y)[x]; word >> 24)
                word = premultiplied(wordOf(change(channelsOf(unpremultiplied(word)))));
}

/// One premultiplied colour channel of a blend, all numbers from 0 to 1.
double blended(BlendMode mode, double top, double topAlpha, double under, double underAlpha) {
    // What each side adds where the other does not cover it: with `top` 0.5 and `underAlpha` 0.75,
    // the top adds 0.125.
    const double uncovered = top * (1 - underAlpha) + under * (1 - topAlpha);
    switch (mode) {
    case BlendMode::Add: return under + top;
    case BlendMode::Subtract: return under - top;
    case BlendMode::Screen: return under + top - under * top;
    case BlendMode::Multiply: return top * under + uncovered;
    default:
        // Multiplies over dark backdrops and screens over light ones. With both sides opaque, a
        // `top` of 0.5 changes nothing: an `under` of 0.25 gives 0.25, and 0.75 gives 0.75.
        return uncovered + (2 * under < underAlpha
                                ? 2 * top * under
                                : topAlpha * underAlpha - 2 * (underAlpha - under) * (topAlpha - top));
    }
}

std::uint32_t blended(BlendMode mode, std::uint32_t source, std::uint32_t backdrop) {
    const Channels top = channelsOf(source), under = channelsOf(backdrop);
    Channels result;
    // Set before the loop, which caps the colours at this alpha to keep the word premultiplied.
    // Opaque 200 plus 100 under Add stops at 255; a negative result of Subtract becomes 0 in
    // `byteOf`.
    result[ALPHA] = over(source, backdrop) >> 24;
    for (int i = 0; i < ALPHA; ++i)
        result[i] = std::min(result[ALPHA],
                             255 * blended(mode, top[i] / 255, top[ALPHA] / 255, under[i] / 255, under[ALPHA] / 255));
    return wordOf(result);
}

} // namespace

void transformColors(Pixels& pixels, const PixelBox& part, const ColorTransform& colors) {
    changeColors(pixels, part, [&](const Channels& c) {
        return Channels{
            c[0] * colors.redMultiplier + colors.redOffset, c[1] * colors.greenMultiplier + colors.greenOffset,
            c[2] * colors.blueMultiplier + colors.blueOffset, c[3] * colors.alphaMultiplier + colors.alphaOffset};
    });
}

void applyColorMatrix(Pixels& pixels, const ColorMatrixFilter& filter) {
    changeColors(pixels, pixels.box(), [&](const Channels& c) {
        Channels result;
        for (std::size_t i = 0; i < 4; ++i) {
            // Each row holds four weights and an offset on the scale of 0 to 255, so the row for
            // blue starts at index 10.
            const double* row = &filter.matrix[i * 5];
            result[i] = row[0] * c[0] + row[1] * c[1] + row[2] * c[2] + row[3] * c[3] + row[4];
        }
        return result;
    });
}

Pixels boxBlurred(const Pixels& pixels, double width, bool vertical) {
    // The run is the pixels within `radius`, and a part of the next one on each side.
    const int radius = static_cast<int>((width - 1) / 2);
    // For a width of 4, `radius` is 1 and `endWeight` 0.5: three whole pixels and two halves. A
    // width of 1 gives 0 and 0, a plain copy; below 1 the weight would turn negative.
    const double endWeight = (width - 1) / 2 - radius;
    const int length = vertical ? pixels.height : pixels.width, runs = vertical ? pixels.width : pixels.height;
    // Distances in `words` between neighbours in a run and between runs, so that one loop serves
    // both directions.
    const std::size_t step = vertical ? pixels.width : 1, runStep = vertical ? 1 : pixels.width;

    Pixels result(pixels.width, pixels.height);
    for (int run = 0; run < runs; ++run) {
        const auto at = [&](int i) {
            return channelsOf(i >= 0 && i < length ? pixels.words[run * runStep + i * step] : 0);
        };
        Channels sum{};
        // Starts where the window still lies wholly before the run, so a sum of zero is right.
        // Pixels outside count as clear, which fades the borders.
        for (int i = -radius - 1; i < length; ++i) {
            const Channels before = at(i - radius - 1), last = at(i + radius), after = at(i + radius + 1);
            Channels mean;
            for (int c = 0; c < 4; ++c) {
                // The sum slides along by one pixel entering and one leaving, so the cost does not
                // grow with the width. It adds whole numbers only, hence no rounding error builds
                // up.
                sum[c] += last[c] - before[c];
                mean[c] = (sum[c] + (before[c] + after[c]) * endWeight) / width;
            }
            if (i >= 0)
                result.words[run * runStep + i * step] = wordOf(mean);
        }
    }
    return result;
}

Pixels withShade(const Pixels& object, const Pixels& blurredObject, const Shade& shade) {
    const int dx = toInt32(roundHalfUp(shade.shift.x)), dy = toInt32(roundHalfUp(shade.shift.y));
    // The shade's colour, premultiplied with its alpha.
    const std::uint32_t tint = faded(shade.color | 0xFF000000, byteOf(shade.alpha * 255));
    Pixels result(object.width, object.height);
    for (int y = 0; y < object.height; ++y)
        for (int x = 0; x < object.width; ++x) {
            const std::uint32_t own = object.row(y)[x], shown = shade.showsObject ? own : 0;
            const std::uint32_t density =
                blurredObject.row(std::clamp(y - dy, 0, object.height - 1))[std::clamp(x - dx, 0, object.width - 1)] >>
                24;
            // A strength above 1 hardens the shadow: density 128 at strength 3 is capped at 255.
            // An inner shade is dense where the blurred object is thin.
            const std::uint32_t shadow = faded(tint, byteOf((shade.inner ? 255 - density : density) * shade.strength));
            if (shade.inner)
                result.row(y)[x] =
                    faded(shade.showsObject ? over(shadow, unpremultiplied(own) | 0xFF000000) : shadow, own >> 24);
            else
                result.row(y)[x] = shown + (shade.cutsObjectOut ? faded(shadow, 255 - (own >> 24)) : shadow);
        }
    return result;
}

void blendRow(std::uint32_t* backdrop, const std::uint32_t* source, int count, BlendMode mode) {
    const auto combine = [&](auto blend) { std::transform(source, source + count, backdrop, backdrop, blend); };
    switch (mode) {
    case BlendMode::Normal:
    case BlendMode::Layer: return combine(over);
    case BlendMode::Alpha:
        return combine([](std::uint32_t top, std::uint32_t under) { return faded(under, top >> 24); });
    case BlendMode::Erase:
        return combine([](std::uint32_t top, std::uint32_t under) { return faded(under, 255 - (top >> 24)); });
    default:
        // A source word of 0 leaves the backdrop as it is and spares the arithmetic.
        return combine(
            [mode](std::uint32_t top, std::uint32_t under) { return top ? blended(mode, top, under) : under; });
    }
}

} // namespace ks::inline platform
