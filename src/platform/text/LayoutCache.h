#pragma once

#include "platform/text/TextLayout.h"

#include <memory>
#include <optional>
#include <vector>

namespace ks::inline platform {

/// The layouts made last, kept so that fields showing the same short text alike share one: a collapse floats up
/// dozens of scores at once, most of them the same few numbers, and laying a text out costs far more than drawing its
/// ready picture. Layouts never change, so a shared one looks exactly like a new one.
class LayoutCache {
public:
    /// Longer texts are the editors' and the dialogs', which rarely show twice; they are laid out afresh.
    static constexpr std::size_t LONGEST_SHARED_BYTES = 256;
    static constexpr std::size_t ENTRIES_KEPT = 64;

    /// The layout made for the same text, format, room and wrapping, or a new one, which then replaces the one used
    /// least recently.
    std::shared_ptr<const TextLayout> layout(const RichText& text, const TextFormat& format, std::optional<double> room,
                                             bool wrap);

    /// From the current runtime's cache, which is its thread's, as Pango's layouts belong to one; without a runtime,
    /// laid out afresh.
    static std::shared_ptr<const TextLayout> shared(const RichText& text, const TextFormat& format,
                                                    std::optional<double> room, bool wrap);

    std::size_t size() const { return entries.size(); }

private:
    struct Entry {
        RichText text;
        TextFormat format;
        std::optional<double> room;
        bool wrap = false;
        std::shared_ptr<const TextLayout> layout;
        std::uint64_t lastUse = 0;
    };

    std::vector<Entry> entries;
    std::uint64_t uses = 0;
};

} // namespace ks::inline platform
