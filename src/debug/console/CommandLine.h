#pragma once

#include "platform/core/Value.h"

#include <string>
#include <string_view>

namespace ks::debug {

/// A line of console input, taken apart into a command's name and its typed arguments.
struct CommandLine {
    enum class Dialect {
        Main,
        /// Flags only in lower case, and a quoted run loses the quotes inside it too.
        Classic,
    };

    std::string name;
    /// Numbers, texts and flags.
    Value::List arguments;

    static CommandLine parse(std::string_view line, Dialect dialect = Dialect::Main);

    /// The first argument if it is a text, else the empty text.
    std::string firstText() const { return arguments.empty() ? "" : arguments.front().textOr(""); }
};

} // namespace ks::debug
