#pragma once

#include <filesystem>
#include <string>

namespace ks::inline platform {

/// Opens the real window and makes it the current runtime's `Host`. Throws an `Error` whose message can be shown
/// as it is when there is no display or no OpenGL ES 3.
void openWindow(const std::string& title);

/// Where the system wants an application's saves, made if need be. When it cannot be made, this is still the place
/// where it was wanted, for `SaveFolder::claim` to tell why; empty when the system names none.
std::filesystem::path preferenceFolder(const std::string& application);

/// Shows a message in a box of the system's own, before or without the game's window, until the user closes it.
/// False when there is no display to show it on.
bool showMessageBox(const std::string& title, const std::string& text);

} // namespace ks::inline platform
