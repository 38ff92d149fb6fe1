#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ks::fuzz {

/// One way in which text from outside the program gets read. Both functions need a `Runtime`.
struct Reader {
    const char* name;
    /// A sound input, for the fuzzer to start from.
    std::string (*sample)();
    /// Throws `Error` for an input that is refused, if that is how the reader refuses.
    void (*read)(std::string_view input);
};

std::span<const Reader> readers();

/// Reads in a runtime of its own. Whatever the input, this returns: anything else is a fault.
void feed(const Reader& reader, std::string_view input);

} // namespace ks::fuzz
