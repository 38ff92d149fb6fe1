/*
 * Checks bitmaps kept in memory: writing and reading single pixels, copying, scrolling, cloning
 * and the round trip through PNG. Colours are ARGB words with alpha in the top byte, so the
 * expected values show what happened to alpha as well as to colour. The tests need no running
 * platform; each builds its own bitmaps.
 */
#include "platform/display/BitmapData.h"
#include "platform/core/Error.h"
#include "platform/display/Texture.h"

#include <gtest/gtest.h>

namespace ks::test {
namespace {

constexpr uint32_t RED = 0xFFFF0000, BLUE = 0xFF0000FF;

TEST(BitmapData, WritesKeepOrSetAlphaAndIgnoreWhatLiesOutside) {
    BitmapData bitmap(4, 4, true, 0x80000000);
    bitmap.setPixel(1, 1, 0xFF00FF);
    bitmap.setPixel32(2, 1, BLUE);
    bitmap.setPixel32(-1, 9, BLUE);
    // The endless width is cut at the bitmap's edge, so of this area only pixel (3, 3) is painted.
    bitmap.fillRect({3, 3, 1e300, 5}, RED);
    EXPECT_EQ(bitmap.getPixel32(1, 1), 0x80FF00FFu);
    EXPECT_EQ(bitmap.getPixel32(2, 1), BLUE);
    EXPECT_EQ(bitmap.getPixel32(3, 3), RED);
    EXPECT_EQ(bitmap.getPixel32(4, 3), 0u);

    BitmapData opaque(1, 1, false, 0);
    // An opaque bitmap takes the colour but forces alpha to 0xFF, hence 0xFF0000FF.
    opaque.setPixel32(0, 0, 0x000000FF);
    EXPECT_EQ(opaque.getPixel32(0, 0), BLUE);
    EXPECT_THROW(BitmapData(-1, 1), RangeError);
}

TEST(BitmapData, CopiesReplaceOrMergeAtAnyDensity) {
    for (const double density : {1.0, 2.0}) {
        const BitmapData faint(2, 2, true, 0x80FF0000, density);
        BitmapData target(6, 2, true, BLUE);
        // Cutting the source at its left edge moves the target along by one, so columns 0 and 1
        // are replaced, alpha included.
        target.copyPixels(faint, {-1, 0, 9, 9}, {-1, 0});
        // Merged, half red over blue gives red 0x80 and blue 0x7F.
        target.copyPixels(faint, faint.rect(), {5, 0}, true);
        EXPECT_EQ(target.getPixel32(1, 1), 0x80FF0000u) << density;
        EXPECT_EQ(target.getPixel32(2, 1), BLUE) << density;
        EXPECT_EQ(target.getPixel32(5, 1), 0xFF80007Fu) << density;
    }
}

TEST(BitmapData, ScrollingLeavesTheUncoveredPartAsItWas) {
    BitmapData bitmap(3, 1, true, BLUE);
    bitmap.setPixel32(0, 0, RED);
    bitmap.scroll(1, 0);
    EXPECT_EQ(bitmap.getPixel32(0, 0), RED);
    EXPECT_EQ(bitmap.getPixel32(1, 0), RED);
    EXPECT_EQ(bitmap.getPixel32(2, 0), BLUE);
}

TEST(BitmapData, ClonesAndCutsLoadLateAndNeverSeeEachOthersChanges) {
    int loads = 0;
    // The comma counts the call before the pixels are returned; one load must serve all three
    // bitmaps.
    const auto page = std::make_shared<BitmapData>(8, 4, 2, [&] { return ++loads, Pixels(8, 4, RED); });
    const auto clone = page->clone();
    const auto cut = Texture(page, {1, 0, 2, 2}).toBitmapData();
    EXPECT_EQ(cut->width(), 2);
    EXPECT_EQ(loads, 0);

    EXPECT_EQ(clone->pixels(), page->pixels());
    page->fillRect(page->rect(), BLUE);
    EXPECT_EQ(clone->getPixel32(1, 1), RED);
    EXPECT_EQ(cut->getPixel32(1, 1), RED);
    EXPECT_EQ(loads, 1);
}

TEST(BitmapData, SurvivesPngAndRefusesHalfOfOne) {
    const std::string png = BitmapData(3, 2, true, 0x80FF00FF).encodePng();
    const auto read = BitmapData::decodePng(png, 2);
    EXPECT_EQ(read->rect(), (Rectangle{0, 0, 3, 2}));
    EXPECT_EQ(read->getPixel32(2, 1), 0x80FF00FFu);
    EXPECT_THROW(BitmapData::decodePng(png.substr(0, png.size() / 2)), ParseError);
}

} // namespace
} // namespace ks::test
