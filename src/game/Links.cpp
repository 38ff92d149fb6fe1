/*
 * Looks up a named address in the library's JSON text and opens it, parsing the text again on each
 * call.
 */
#include "game/Links.h"

#include "platform/core/Error.h"
#include "platform/core/Value.h"
#include "platform/host/Host.h"
#include "platform/library/Library.h"

#include <fmt/format.h>

namespace ks::game::Links {

std::string address(const Library& library, std::string_view name) {
    const Value links = Value::fromJson(library.text("Links"));
    // An empty text passes this check, and open then skips it.
    if (!links[name].isText())
        throw ArgumentError(fmt::format("There is no link named \"{}\".", name));
    return links[name].toText();
}

void open(const Library& library, std::string_view name, std::string_view path) {
    // The path is appended as it is, so any separator must come with it.
    if (const std::string start = address(library, name); !start.empty())
        Host::current().openUrl(start + std::string(path));
}

} // namespace ks::game::Links
