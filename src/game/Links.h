#pragma once

#include <string>
#include <string_view>

namespace ks::inline platform {
class Library;
}

/// A game's web addresses are settings: the JSON record "Links" of its pack. An empty address opens nothing.
namespace ks::game::Links {

/// Throws an `ArgumentError` for a name that the record lacks.
std::string address(const Library& library, std::string_view name);

/// Opens the address, followed by `path`, in the player's browser.
void open(const Library& library, std::string_view name, std::string_view path = {});

} // namespace ks::game::Links
