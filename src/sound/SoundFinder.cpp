/*
 * Looks a name up in the library loaded at run time and then in the caller's own, so a loaded
 * sound wins over one of the same name. Both methods keep this order, so `prepareSound` readies
 * the sound that `findSound` will return.
 */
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

void SoundFinder::prepareSound(std::string_view name, Library* own) const {
    for (Library* library : {loadedLibrary(), own}) {
        if (library && library->hasSound(name)) {
            library->sound(name);
            return;
        }
    }
}

} // namespace ks::sound
