#include "platform/host/Desktop.h"

#include "platform/core/Error.h"
#include "platform/core/Runtime.h"
#include "platform/host/sdl/SdlHost.h"

namespace ks::inline platform {

void openWindow(const std::string& title) {
    Runtime::current().provide<Host>(std::make_shared<SdlHost>(title));
}

std::filesystem::path preferenceFolder(const std::string& application) {
    const SdlText folder(SDL_GetPrefPath(nullptr, application.c_str()));
    if (!folder)
        throw Error(std::string("Cannot make a folder for saved games: ") + SDL_GetError());
    return folder.get();
}

} // namespace ks::inline platform
