#pragma once

#include <string_view>

namespace ks::debug {

/// The script console of a page that embeds the game. The stand-alone application has none; a host that does
/// provides one to the `Runtime`.
class PageConsole {
public:
    virtual ~PageConsole() = default;

    /// Calls the page's "console.log". False when the page refuses.
    virtual bool log(std::string_view line) = 0;
};

} // namespace ks::debug
