/*
 * Finds a layout already made for equal inputs, or makes one and remembers it for the next caller.
 * `shared` picks the current runtime's cache, and `layout` compares its entries one by one,
 * stamping the one it uses with a rising count. Once the cache is full, the entry with the lowest
 * stamp gives way.
 */
#include "platform/text/LayoutCache.h"

#include "platform/core/Runtime.h"

#include <algorithm>
#include <bit>

namespace ks::inline platform {
namespace {

/// Bit for bit, so that no two rooms that Pango could tell apart are taken for one.
bool sameRoom(std::optional<double> a, std::optional<double> b) {
    // Unlike ==, this tells 0.0 from -0.0 and lets a NaN match its own bits; two absent rooms
    // match.
    return a.has_value() == b.has_value() &&
           (!a || std::bit_cast<std::uint64_t>(*a) == std::bit_cast<std::uint64_t>(*b));
}

} // namespace

std::shared_ptr<const TextLayout> LayoutCache::shared(const RichText& text, const TextFormat& format,
                                                      std::optional<double> room, bool wrap) {
    if (!Runtime::exists())
        return std::make_shared<const TextLayout>(text, format, room, wrap);
    return service<LayoutCache>().layout(text, format, room, wrap);
}

std::shared_ptr<const TextLayout> LayoutCache::layout(const RichText& text, const TextFormat& format,
                                                      std::optional<double> room, bool wrap) {
    if (text.text.size() > LONGEST_SHARED_BYTES)
        return std::make_shared<const TextLayout>(text, format, room, wrap);
    ++uses;
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) {
        return entry.wrap == wrap && sameRoom(entry.room, room) && entry.text == text && entry.format == format;
    });
    if (found != entries.end()) {
        found->lastUse = uses;
        return found->layout;
    }
    auto made = std::make_shared<const TextLayout>(text, format, room, wrap);
    Entry entry{text, format, room, wrap, made, uses};
    // The order of entries means nothing, so the old one is overwritten in place; whoever still
    // holds its layout keeps it alive.
    if (entries.size() < ENTRIES_KEPT)
        entries.push_back(std::move(entry));
    else
        *std::min_element(entries.begin(), entries.end(),
                          [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; }) = std::move(entry);
    return made;
}

} // namespace ks::inline platform
