/*
 * Converts colours between packed integers, separate channels, HSL and colour transforms, and
 * derives random, lighter or darker ones. Changes to a packed colour go through withEachChannel,
 * which unpacks it, changes each channel as a double and packs it again, cutting fractions.
 * Packing does not mask, so the adjusting functions limit their results themselves.
 */
#include "utils/ColorUtil.h"

#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

namespace ks::utils {
namespace {

constexpr double FULL = 255;

Rgb withEachChannel(Rgb colour, auto change) {
    const auto [r, g, b] = ColorUtil::hexToRGB(colour);
    return ColorUtil::rgbToHex(change(r), change(g), change(b));
}

// Corrects by one turn at most, so the hue must lie between -1 and 2. The callers here stray by a
// third of a turn or less from a hue in range.
double withinOneTurn(double hue) {
    if (hue < 0)
        hue += 1;
    return hue > 1 ? hue - 1 : hue;
}

} // namespace

Rgb ColorUtil::random() {
    return toUint32(randomUnit() * WHITE);
}

std::uint32_t ColorUtil::random32() {
    return toUint32(randomUnit() * 0xFFFFFFFF);
}

Rgb ColorUtil::randomWhite() {
    const double level = randomUnit() * FULL;
    return rgbToHex(level, level, level);
}

Rgb ColorUtil::randomShade(Rgb hue) {
    const double strong = randomUnit() * FULL;
    // A fraction of the strong level, so the wanted hue is not outshone. Both levels are drawn
    // once, before the channels are visited: cyan gets equal green and blue.
    const double weak = randomUnit() * strong;
    return withEachChannel(hue, [&](double channel) { return channel > 0 ? strong : weak; });
}

// A red of 256 would become 0x1000000 and set the lowest bit of alpha.
std::uint32_t ColorUtil::argbToHex32(double a, double r, double g, double b) {
    return toUint32(a) << 24 | toUint32(r) << 16 | toUint32(g) << 8 | toUint32(b);
}

std::uint32_t ColorUtil::argbScaleToHex32(double a, double r, double g, double b) {
    return argbToHex32(a * FULL, r * FULL, g * FULL, b * FULL);
}

ColorUtil::RGB ColorUtil::hexToRGB(Rgb colour) {
    return {static_cast<double>(hexToR(colour)), static_cast<double>(hexToG(colour)),
            static_cast<double>(hexToB(colour))};
}

ColorUtil::ARGB ColorUtil::hex32ToARGB(std::uint32_t colour) {
    const auto [r, g, b] = hexToRGB(colour);
    return {static_cast<double>(hex32ToA(colour)), r, g, b};
}

ColorTransform ColorUtil::hexToColorTransformMultipliers(Rgb colour, double scale) {
    ColorTransform transform = hex32ToColorTransformMultipliers(colour, scale);
    // A plain 0xRRGGBB has no alpha byte, so the multiplier would come out as 0 and make the
    // target invisible.
    transform.alphaMultiplier = 1;
    return transform;
}

// The scale applies to alpha too. At scale 1, 0x80FF0000 gives red 1, green and blue 0, and alpha
// 128 / 255, about 0.5.
ColorTransform ColorUtil::hex32ToColorTransformMultipliers(std::uint32_t colour, double scale) {
    const auto [a, r, g, b] = hex32ToARGB(colour);
    return {r / FULL * scale, g / FULL * scale, b / FULL * scale, a / FULL * scale};
}

ColorTransform ColorUtil::hex32ToColorTransform(std::uint32_t colour) {
    const auto [a, r, g, b] = hex32ToARGB(colour);
    // Zero multipliers wipe out the target's own colours and alpha, and the offsets alone make the
    // result.
    return {0, 0, 0, 0, r, g, b, a};
}

void ColorUtil::colorMe(DisplayObject* target, double r, double g, double b, double a, bool multiply) {
    if (target) {
        target->setColorTransform(multiply ? ColorTransform{r, g, b, a}
                                           : ColorTransform{1, 1, 1, 1, r * FULL, g * FULL, b * FULL, a * FULL});
    }
}

ColorUtil::RGB ColorUtil::HSLtoRGB(double h, double s, double l) {
    const double q = l < 0.5 ? l * (1 + s) : l + s - s * l;
    const double p = 2 * l - q;
    return {FULL * hueToRGB(p, q, h + 1.0 / 3), FULL * hueToRGB(p, q, h), FULL * hueToRGB(p, q, h - 1.0 / 3)};
}

ColorUtil::HSL ColorUtil::RGBtoHSL(int red, int green, int blue) {
    const double r = red / FULL;
    const double g = green / FULL;
    const double b = blue / FULL;
    const auto [min, max] = std::minmax({r, g, b});
    const double range = max - min;
    const double lightness = (max + min) / 2;
    // A grey has no hue, and the divisions below would be by zero.
    if (range == 0)
        return {0, 0, lightness};

    // The classic games' own form, which rounds differently from (g - b) / range / 6 in the last bit.
    const auto distance = [&](double channel) { return ((max - channel) / 6 + range / 2) / range; };
    const double dr = distance(r);
    const double dg = distance(g);
    const double db = distance(b);
    // The strongest channel picks the third of the circle, and the other two shift the hue by up
    // to a sixth either way. For (255, 0, 128) that is 0.583 - 0.667, about -0.084, which
    // withinOneTurn turns into 0.916.
    const double hue = r == max ? db - dg : g == max ? 1.0 / 3 + dr - db : 2.0 / 3 + dg - dr;
    return {withinOneTurn(hue), range / (lightness < 0.5 ? max + min : 2 - max - min), lightness};
}

// Over one turn the level climbs from p to q in the first sixth, holds until a half, falls back by
// two thirds and then stays at p.
double ColorUtil::hueToRGB(double p, double q, double t) {
    t = withinOneTurn(t);
    if (6 * t < 1)
        return p + (q - p) * 6 * t;
    if (2 * t < 1)
        return q;
    return 3 * t < 2 ? p + (q - p) * (2.0 / 3 - t) * 6 : p;
}

double ColorUtil::brightness(Rgb colour) {
    const auto [r, g, b] = hexToRGB(colour);
    return (0.299 * r + 0.587 * g + 0.114 * b) / FULL;
}

double ColorUtil::brightnessHSP(Rgb colour) {
    const auto [r, g, b] = hexToRGB(colour);
    return std::sqrt(0.241 * (r * r) + 0.691 * (g * g) + 0.068 * (b * b)) / FULL;
}

Rgb ColorUtil::adjustBrightness(Rgb colour, double factor) {
    // The cap keeps a channel from spilling into its neighbour, but can shift the hue: 0x804020
    // times 4 becomes 0xFFFF80.
    return withEachChannel(colour, [&](double c) { return std::min(c * factor, FULL); });
}

Rgb ColorUtil::lighten(Rgb colour, double amount) {
    return withEachChannel(colour, [&](double c) { return std::min(c + amount * (FULL - c), FULL); });
}

Rgb ColorUtil::darken(Rgb colour, double amount) {
    return withEachChannel(colour, [&](double c) { return std::max(c - amount * c, 0.0); });
}

} // namespace ks::utils
