#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ks::inline platform {

/// Where a stretch of text departs from its field's format. `begin` and `end` count bytes.
struct TextSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<std::uint32_t> color;
    std::optional<double> size;

    bool operator==(const TextSpan&) const = default;
};

/// Valid UTF-8 whose lines end in '\n', with spans that do not overlap.
struct RichText {
    static RichText plain(std::string_view text);
    /// Reads <b>, <i>, <u>, <font color size>, <br>, <p> and character entities. Other tags are dropped, and
    /// whatever is not well formed stays as text.
    static RichText fromHtml(std::string_view html);

    std::string text;
    std::vector<TextSpan> spans;

    bool operator==(const RichText&) const = default;
};

} // namespace ks::inline platform
