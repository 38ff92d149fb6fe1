#pragma once

#include "utils/LibraryLoader.h"

#include <set>
#include <string>
#include <string_view>

namespace ks::inline platform {
class Sound;
}

namespace ks::sound {

/// The base of the sound engines: finds sounds by name, first in a library loaded at run time.
class SoundFinder : public utils::LibraryLoader {
public:
    /// Names that were asked for in vain. To the player these are silence; tests expect none.
    const std::set<std::string>& missingSounds() const { return missing; }

protected:
    /// Null where neither the loaded library nor `own`, which may be null, has it.
    std::shared_ptr<Sound> findSound(std::string_view name, Library* own);
    /// Has the library that `findSound` would ask read the sound now, without counting a name that none has.
    void prepareSound(std::string_view name, Library* own) const;

private:
    std::set<std::string> missing;
};

} // namespace ks::sound
