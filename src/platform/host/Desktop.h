#pragma once

#include <filesystem>
#include <string>

namespace ks::inline platform {

/// Opens the real window and makes it the current runtime's `Host`. Throws an `Error` whose message can be shown
/// as it is when there is no display or no OpenGL ES 3.
void openWindow(const std::string& title);

/// Where the system wants an application's saves, made if need be. Throws `Error` when there is no such place.
std::filesystem::path preferenceFolder(const std::string& application);

} // namespace ks::inline platform
