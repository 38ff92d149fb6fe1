/*
 * Checks when two requests for a text layout get the same object back and when they do not. The
 * first test varies one part of a request at a time; the second fills the cache past its bound to
 * see which layouts are let go, and asks for a text too long to be shared.
 */
#include "platform/text/LayoutCache.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace ks::test {
namespace {

// The format that the requests start from; the variants are copies with one field changed.
const TextFormat SCORE{.font = "Cardo", .size = 18, .color = 0xFFFFFF, .bold = true, .align = TextAlign::Center};

TEST(LayoutCache, TheSameTextFormatAndRoomShareALayoutAndAnyDifferenceGetsItsOwn) {
    LayoutCache cache;
    const auto first = cache.layout(RichText::plain("+1100"), SCORE, 156, false);
    EXPECT_EQ(cache.layout(RichText::plain("+1100"), SCORE, 156, false), first);

    TextFormat grey = SCORE;
    grey.color = 0x808080;
    TextFormat larger = SCORE;
    // A billionth more than 18, so a cache that compared rounded sizes would wrongly hand out the
    // first layout.
    larger.size = 18.000000001;
    RichText bold = RichText::plain("+1100");
    // The text stays the same and only its first letter turns bold, so the spans must count in the
    // comparison too.
    bold.spans.push_back({.begin = 0, .end = 1, .bold = true});
    const struct {
        RichText text;
        TextFormat format;
        std::optional<double> room;
        bool wrap;
        const char* what;
    } others[] = {
        {RichText::plain("+1101"), SCORE, 156, false, "another text"},
        {bold, SCORE, 156, false, "another span"},
        {RichText::plain("+1100"), grey, 156, false, "another colour"},
        {RichText::plain("+1100"), larger, 156, false, "another size"},
        {RichText::plain("+1100"), SCORE, 155, false, "another room"},
        {RichText::plain("+1100"), SCORE, std::nullopt, false, "no room"},
        {RichText::plain("+1100"), SCORE, 156, true, "wrapping"},
    };
    for (const auto& other : others) {
        const auto layout = cache.layout(other.text, other.format, other.room, other.wrap);
        EXPECT_NE(layout, first) << other.what;
        // The fingerprint must tell the layouts apart as well, not just their addresses.
        EXPECT_NE(layout->fingerprint(), first->fingerprint()) << other.what;
    }
    // The first layout is still served after seven others have come in.
    EXPECT_EQ(cache.layout(RichText::plain("+1100"), SCORE, 156, false), first);
}

TEST(LayoutCache, KeepsABoundedNumberOfTheLayoutsUsedLastAndNoLongTexts) {
    LayoutCache cache;
    const auto text = [](int number) { return RichText::plain(fmt::format("+{}", number)); };
    const auto kept = cache.layout(text(0), SCORE, 156, false);
    const auto dropped = cache.layout(text(1), SCORE, 156, false);
    // Adds ENTRIES_KEPT + 8 texts to the two above, ten more than fit. Text 0 is asked for after
    // each one and so stays recent, while text 1 is never used again and is the first to go.
    for (int number = 2; number < static_cast<int>(LayoutCache::ENTRIES_KEPT) + 10; ++number) {
        cache.layout(text(number), SCORE, 156, false);
        EXPECT_EQ(cache.layout(text(0), SCORE, 156, false), kept) << "used again after " << number;
    }
    EXPECT_EQ(cache.size(), LayoutCache::ENTRIES_KEPT);
    // Text 1 has to be laid out anew, and its return must not push the size over the bound.
    EXPECT_NE(cache.layout(text(1), SCORE, 156, false), dropped);
    EXPECT_EQ(cache.size(), LayoutCache::ENTRIES_KEPT);

    // One byte past the longest text that is shared, so two equal requests get two layouts.
    const RichText longText = RichText::plain(std::string(LayoutCache::LONGEST_SHARED_BYTES + 1, 'x'));
    EXPECT_NE(cache.layout(longText, SCORE, 156, false), cache.layout(longText, SCORE, 156, false));
    EXPECT_EQ(cache.size(), LayoutCache::ENTRIES_KEPT);
}

} // namespace
} // namespace ks::test
