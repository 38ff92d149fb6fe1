#include "sound/SoundFinder.h"

#include "platform/library/Library.h"

namespace ks::sound {

std::shared_ptr<Sound> SoundFinder::findSound(std::string_view name, Library* own) {
    for (Library* library : {loadedLibrary(), own}) {
        if (library && library->hasSound(name))
            return library->sound(name);
    }
    missing.emplace(name);
    return nullptr;
}

} // namespace ks::sound
