#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace ks::utils {

/// Wraps a text in the markup of rich text fields. Nothing is escaped, so that the calls can be nested.
struct HTMLTextUtil {
    static std::string bold(std::string_view text) { return fmt::format("<b>{}</b>", text); }
    static std::string italic(std::string_view text) { return fmt::format("<i>{}</i>", text); }
    static std::string underlined(std::string_view text) { return fmt::format("<u>{}</u>", text); }
    static std::string color(std::string_view text, std::uint32_t colour) {
        return fmt::format(R"(<font color="{}" >{}</font>)", colour, text);
    }
    static std::string link(std::string_view text, std::string_view address) {
        return fmt::format(R"(<a href="{}" target="_blank" >{}</a>)", address, text);
    }
};

} // namespace ks::utils
