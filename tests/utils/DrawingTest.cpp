/*
 * Checks the drawing and colour helpers by their results: shapes by asking the recorded surface
 * whether it covers a point, gradients and dashes by the recorded figures, a bitmap line by its
 * pixels and colours by their values. Some expected numbers are exact to the last bit, so
 * reordering the arithmetic in a helper can fail a test though the picture looks the same.
 */
#include "platform/core/Runtime.h"
#include "platform/display/BitmapData.h"
#include "shapes/Polygon.h"
#include "utils/BitmapDataUtil.h"
#include "utils/ColorUtil.h"
#include "utils/GraphicsUtil.h"

#include <gtest/gtest.h>

namespace ks::test {
using utils::ColorUtil;
using utils::GraphicsUtil;

namespace {

constexpr double PI = std::numbers::pi;

// A shape is tested by its fill, or by a stroke 1 wide for open lines such as the arrow and the
// dashes.
Graphics drawn(const std::function<void(Graphics&)>& draw, bool filled = true) {
    Graphics surface;
    filled ? surface.beginFill(0) : surface.lineStyle(1);
    draw(surface);
    surface.endFill();
    return surface;
}

} // namespace

TEST(GraphicsUtil, ShapesCoverWhatTheyShould) {
    // The wedge's points lie 0.8 radians past a quarter turn, at 99.5 and 100.7 from its centre,
    // on either side of the radius of 100. The rectangle, turned upright about 5, 5, spans x from
    // 3 to 7 and y from -15 to 25, so 6, 24 is in and 8, 5 is out. Dashes of 5 with gaps of 3
    // cover 0 to 5 and 8 to 13, so 12 is on a dash and 6.5 in a gap.
    const struct {
        const char* name;
        Graphics surface;
        Point inside, outside;
    } cases[] = {
        {"wedge rim", drawn([](Graphics& g) { GraphicsUtil::drawCircleWedge(g, 10, 0, 100, 1, PI / 2); }),
         Point{10, 0} + Point{-std::sin(0.8), std::cos(0.8)} * 99.5,
         Point{10, 0} + Point{-std::sin(0.8), std::cos(0.8)} * 100.7},
        {"ellipse",
         drawn([](Graphics& g) { GraphicsUtil::drawEllipse(g, 5, 5, 50, 10, PI / 4); }),
         {40, 40},
         {20, -10}},
        {"rect", drawn([](Graphics& g) { GraphicsUtil::drawRect(g, 5, 5, 40, 4, PI / 2); }), {6, 24}, {8, 5}},
        {"star", drawn([](Graphics& g) { GraphicsUtil::drawStar(g, 0, 0, 100); }), {0, -98}, {0, 40}},
        {"triangle", drawn([](Graphics& g) { GraphicsUtil::drawPolygonBlob(g, 0, 0, 3, 100); }), {98, 0}, {-52, 0}},
        {"polygon", drawn([](Graphics& g) { shapes::Polygon(shapes::Polygon::box(4, 8)).draw(g); }), {1, 3}, {3, 1}},
        {"arrow", drawn([](Graphics& g) { GraphicsUtil::drawArrow(g, 0, 0); }, false), {44, -6}, {56, 6}},
        {"dashes",
         drawn([](Graphics& g) { GraphicsUtil::drawDashedLine(g, {}, 0, 5, 3, 2); }, false),
         {12, 0},
         {6.5, 0}},
    };
    for (const auto& row : cases) {
        EXPECT_TRUE(row.surface.covers(row.inside)) << row.name;
        EXPECT_FALSE(row.surface.covers(row.outside)) << row.name;
    }
}

TEST(GraphicsUtil, GradientStopsAreEvenlySpacedAcrossTheBox) {
    Graphics surface;
    surface.lineStyle(1);
    GraphicsUtil::simpleLineGradientFill(surface, 300, 300, {1, 2, 3}, {0.5}, 0, -100, -100, false);
    // The paint is read from a stroke figure, so a line has to be drawn first.
    surface.lineTo(10, 10);
    const auto& paint = std::get<GradientPaint>(std::get<StrokeFigure>(surface.figures().back()).style.paint);
    EXPECT_EQ(paint.kind, GradientPaint::Kind::Radial);
    // The box starts at -100 and is 300 wide, so its middle is at -100 + 150 = 50.
    EXPECT_EQ(paint.matrix.transform({}), Point(50, 50));
    EXPECT_EQ(paint.stops.at(0).alpha, 0.5);
    EXPECT_EQ(paint.stops.at(1).position, 0.5);
    // One alpha was given for three colours; the last falls back to opaque.
    EXPECT_EQ(paint.stops.at(2).alpha, 1);
}

TEST(GraphicsUtil, DashesAddTheirLengthsOneByOne) {
    Graphics surface;
    surface.lineStyle(1);
    GraphicsUtil::drawDashedLine(surface, {}, 0, 0.1, 0.2, 9);
    const Path& path = std::get<StrokeFigure>(surface.figures().back()).path;
    // Two points for each of nine dashes, so point 16 starts the ninth.
    ASSERT_EQ(path.size(), 18u);
    // 0.1 + 0.2 + 0.1 + ... reaches a hair beyond 8 times 0.3.
    EXPECT_EQ(path[16].to.x, 2.4000000000000008);
    EXPECT_EQ(path[17].to.x, 2.5000000000000009);
}

TEST(BitmapDataUtil, ALineLeavesOutItsEndPoint) {
    const struct {
        Point from, to;
        const char* pixels;
    } cases[] = {{{0, 0}, {3, 0}, "00 10 20 "},
                 {{0, 2}, {0, 0}, "01 02 "},
                 {{0, 0}, {2, 4}, "00 01 12 13 "},
                 {{1, 1}, {1.9, 1.9}, ""}};
    for (auto [from, to, expected] : cases) {
        BitmapData bitmap(5, 5, true, 0);
        utils::BitmapDataUtil::drawLine(bitmap, from.x, from.y, to.x, to.y, 0x22FFFFFF, true);
        std::string set;
        // Reads column by column, so the pixels are not listed in drawing order: the line up from
        // 0, 2 gives 01 02.
        for (int i = 0; i < 25; ++i)
            set += bitmap.getPixel32(i / 5, i % 5) >> 24 == 0x22 ? fmt::format("{}{} ", i / 5, i % 5) : "";
        EXPECT_EQ(set, expected);
    }
}

TEST(ColorUtil, ChannelsAreCutAndNotMasked) {
    Runtime runtime;
    // Fixes the random number, so that randomCyan has one answer.
    runtime.random.script([] { return 0.5; });
    // A blue of 256 is not masked to a byte but carries into green, and 1.5 becomes 1, hence
    // 0x010100. Brightening does stop at the top: 0x80 doubled gives 0xFF.
    const std::pair<std::uint32_t, std::uint32_t> cases[] = {{ColorUtil::rgbToHex(1.5, 0, 256), 0x010100},
                                                             {ColorUtil::argbScaleToHex32(1, 1, 0.5, 0), 0xFFFF7F00},
                                                             {ColorUtil::darken(0x808080, 0.2), 0x666666},
                                                             {ColorUtil::lighten(0x808080, 0.4), 0xB2B2B2},
                                                             {ColorUtil::adjustBrightness(0x3380FF, 2), 0x66FFFF},
                                                             {ColorUtil::inverse(0xFF123456), 0xEDCBA9},
                                                             {ColorUtil::randomCyan(), 0x3F7F7F}};
    for (auto [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    EXPECT_EQ(ColorUtil::hexToColorTransformMultipliers(0xFF0033, 0.5), ColorTransform(0.5, 0, 0.1, 1));
}

TEST(ColorUtil, HueSaturationAndLightnessLeadBackToTheColour) {
    EXPECT_DOUBLE_EQ(ColorUtil::RGBtoHSL(255, 0, 255).h, 5.0 / 6);
    // To the last bit, as the classic games compute them.
    EXPECT_EQ(ColorUtil::RGBtoHSL(51, 102, 153).h, std::nextafter(7.0 / 12, 0));
    EXPECT_EQ(ColorUtil::RGBtoHSL(0, 0, 17).h, std::nextafter(2.0 / 3, 1));
    EXPECT_EQ(ColorUtil::brightnessHSP(0x050000), std::sqrt(0.241 * 25) / 255);
    for (const Rgb colour : {0x336699, 0xFF00FF, 0x808080, 0x20C040, 0xFFEEDD}) {
        const auto [h, s, l] = ColorUtil::RGBtoHSL(redOf(colour), greenOf(colour), blueOf(colour));
        const auto [r, g, b] = ColorUtil::HSLtoRGB(h, s, l);
        // The fractions are cut off in rgbToHex, so the half added here rounds to the nearest.
        EXPECT_EQ(ColorUtil::rgbToHex(r + 0.5, g + 0.5, b + 0.5), colour);
    }
}

} // namespace ks::test
