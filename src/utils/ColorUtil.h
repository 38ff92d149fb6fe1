#pragma once

#include "platform/display/ColorTransform.h"

#include <cstdint>

namespace ks::inline platform {
class DisplayObject;
}

namespace ks::utils {

/// The classic games' helpers for colours, which are 0xRRGGBB or, where a name says 32, 0xAARRGGBB.
struct ColorUtil {
    static constexpr Rgb RED = 0xFF0000;
    static constexpr Rgb GREEN = 0x00FF00;
    static constexpr Rgb BLUE = 0x0000FF;
    static constexpr Rgb CYAN = 0x00FFFF;
    static constexpr Rgb MAGENTA = 0xFF00FF;
    static constexpr Rgb YELLOW = 0xFFFF00;
    static constexpr Rgb WHITE = 0xFFFFFF;
    static constexpr Rgb BLACK = 0x000000;
    static constexpr Rgb GREY = 0x808080;
    static constexpr ColorTransform defaultColorTransform{};

    /// From 0 to 255.
    struct RGB {
        double r, g, b;
    };
    struct ARGB {
        double a, r, g, b;
    };
    /// From 0 to 1; a hue is in turns.
    struct HSL {
        double h, s, l;
    };
    struct CMY {
        double c, m, y;
    };

    static Rgb random();
    static std::uint32_t random32();
    static Rgb randomRed() { return randomShade(RED); }
    static Rgb randomGreen() { return randomShade(GREEN); }
    static Rgb randomBlue() { return randomShade(BLUE); }
    static Rgb randomCyan() { return randomShade(CYAN); }
    static Rgb randomMagenta() { return randomShade(MAGENTA); }
    static Rgb randomYellow() { return randomShade(YELLOW); }
    /// A random grey.
    static Rgb randomWhite();

    /// Channels are cut to whole numbers and not masked: one out of range runs into its neighbours.
    static Rgb rgbToHex(double r, double g, double b) { return argbToHex32(0, r, g, b); }
    static std::uint32_t argbToHex32(double a, double r, double g, double b);
    static Rgb rgbScaleToHex(double r, double g, double b) { return argbScaleToHex32(0, r, g, b); }
    static std::uint32_t argbScaleToHex32(double a, double r, double g, double b);

    static constexpr int hexToR(Rgb colour) { return redOf(colour); }
    static constexpr int hexToG(Rgb colour) { return greenOf(colour); }
    static constexpr int hexToB(Rgb colour) { return blueOf(colour); }
    static constexpr int hex32ToA(std::uint32_t colour) { return static_cast<int>(colour >> 24); }
    static RGB hexToRGB(Rgb colour);
    static ARGB hex32ToARGB(std::uint32_t colour);

    static ColorTransform hexToColorTransformMultipliers(Rgb colour, double scale = 1);
    static ColorTransform hex32ToColorTransformMultipliers(std::uint32_t colour, double scale = 1);
    /// These two paint an object in the solid colour.
    static constexpr ColorTransform hexToColorTransform(Rgb colour) { return tint(colour, 1); }
    static ColorTransform hex32ToColorTransform(std::uint32_t colour);
    static constexpr ColorTransform tint(Rgb colour, double amount) { return ColorTransform::tint(colour, amount); }
    /// Replaces the colour transform of `target`, if any, by these multipliers, or by offsets of 255 times as much.
    static void colorMe(DisplayObject* target, double r = 1, double g = 1, double b = 1, double a = 1,
                        bool multiply = true);

    static RGB HSLtoRGB(double h, double s, double l);
    static HSL RGBtoHSL(int r, int g, int b);
    static double hueToRGB(double p, double q, double t);
    static CMY RGBtoCMY(int r, int g, int b) { return {1 - r / 255.0, 1 - g / 255.0, 1 - b / 255.0}; }
    static RGB CMYtoRGB(double c, double m, double y) { return {(1 - c) * 255, (1 - m) * 255, (1 - y) * 255}; }

    /// From 0 to 1: the luma of ITU-R BT.601, and the perceived brightness of the HSP model.
    static double brightness(Rgb colour);
    static double brightnessHSP(Rgb colour);
    static Rgb adjustBrightness(Rgb colour, double factor);
    /// That fraction of the way to white, or to black.
    static Rgb lighten(Rgb colour, double amount);
    static Rgb darken(Rgb colour, double amount);
    static constexpr Rgb inverse(Rgb colour) { return ~colour & WHITE; }

private:
    /// The channels that `hue` has get one random level, and the others a lower one.
    static Rgb randomShade(Rgb hue);
};

} // namespace ks::utils
