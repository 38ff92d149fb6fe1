#pragma once

#include <source_location>
#include <string>
#include <string_view>

namespace ks::debug {

/// The code that logged a message.
struct CallSite {
    std::string package;   ///< Dot-separated, without the application's own namespace.
    std::string className; ///< The file's name for a free function.
    std::string method;    ///< Empty for a constructor.
    unsigned line = 0;

    /// Which parts a location shows.
    struct Format {
        bool package = true;
        bool className = true;
        bool method = true;
        bool line = true;
    };

    static CallSite from(const std::source_location& location);

    /// package::Class/method:line
    std::string text(Format format) const;
    /// The classic games' form: "[ package::Class/method : line ]".
    std::string classicTag() const;
};

} // namespace ks::debug
