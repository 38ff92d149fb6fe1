#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace ks::inline platform {

/// The stretch of a text between where selecting began and where the caret is. Positions count bytes.
struct TextSelection {
    std::size_t begin() const { return std::min(anchor, caret); }
    std::size_t end() const { return std::max(anchor, caret); }
    bool empty() const { return anchor == caret; }

    std::size_t anchor = 0;
    std::size_t caret = 0;
};

/// Whether a field's `restrict` pattern lets `character` in. The pattern lists characters and ranges ("0-9a-f"); a
/// '^' switches between listing what is allowed and what is refused, and a backslash takes the next one literally.
bool allowedBy(std::string_view pattern, char32_t character);

/// The start of the word before `position`, and the end of the word after it.
std::size_t previousWordEdge(std::string_view text, std::size_t position);
std::size_t nextWordEdge(std::string_view text, std::size_t position);

} // namespace ks::inline platform
