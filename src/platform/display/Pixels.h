#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace ks::inline platform {

struct Rectangle;

/// A rectangle of whole pixels. The right and bottom edges lie just outside it.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// Every pixel that `area` touches.
    static PixelBox around(const Rectangle& area);
    /// `area` with each edge moved to the nearest pixel boundary.
    static PixelBox nearest(const Rectangle& area);

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    Rectangle rectangle() const;

    PixelBox moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    PixelBox grown(int margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
    PixelBox within(const PixelBox& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    bool operator==(const PixelBox&) const = default;
};

/// Rows of premultiplied 0xAARRGGBB words, top row first: the layout that Cairo draws into.
struct Pixels {
    Pixels() = default;
    Pixels(int width, int height, std::uint32_t fill = 0)
        : width(width), height(height), words(static_cast<std::size_t>(width) * height, fill) {}

    std::uint32_t* row(int y) { return words.data() + static_cast<std::size_t>(y) * width; }
    const std::uint32_t* row(int y) const { return words.data() + static_cast<std::size_t>(y) * width; }
    PixelBox box() const { return {0, 0, width, height}; }

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> words;
    /// Grows with every change, so that copies on the GPU know when they are stale.
    std::uint64_t version = 0;
};

std::uint32_t premultiplied(std::uint32_t argb);
std::uint32_t unpremultiplied(std::uint32_t pixel);

/// All four channels times `factor` / 255.
inline std::uint32_t faded(std::uint32_t pixel, std::uint32_t factor) {
    constexpr std::uint32_t ALTERNATE_CHANNELS = 0x00FF00FF;
    const auto scalePair = [factor](std::uint32_t pair) {
        const std::uint32_t product = (pair & ALTERNATE_CHANNELS) * factor + 0x00800080;
        return (product + (product >> 8 & ALTERNATE_CHANNELS)) >> 8 & ALTERNATE_CHANNELS;
    };
    return scalePair(pixel) | scalePair(pixel >> 8) << 8;
}

/// `source` laid over `backdrop`.
inline std::uint32_t over(std::uint32_t source, std::uint32_t backdrop) {
    return source + faded(backdrop, 255 - (source >> 24));
}

} // namespace ks::inline platform
