#include "platform/host/Desktop.h"

#include "platform/core/Runtime.h"
#include "platform/host/sdl/SdlHost.h"

#include <cstdlib>

namespace ks::inline platform {
namespace {

std::filesystem::path fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

void openWindow(const std::string& title) {
    Runtime::current().provide<Host>(std::make_shared<SdlHost>(title));
}

std::filesystem::path preferenceFolder(const std::string& application) {
    // The base directory rules have a relative XDG_DATA_HOME ignored, and an empty one taken as unset: saves under
    // it would be found only from the folder that the game was started from, or in the root folder. SDL takes it as
    // it stands, so it is asked only where the variable is absolute or unset.
    const std::filesystem::path data = fromEnvironment("XDG_DATA_HOME");
    if (data.is_absolute() || !std::getenv("XDG_DATA_HOME"))
        if (const SdlText folder(SDL_GetPrefPath(nullptr, application.c_str())); folder)
            return folder.get();
    // SDL names no folder that it could not make. These are the places it takes on Linux.
    if (data.is_absolute())
        return data / application;
    if (const std::filesystem::path home = fromEnvironment("HOME"); !home.empty())
        return home / ".local" / "share" / application;
    return {};
}

bool showMessageBox(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) == 0;
}

} // namespace ks::inline platform
