/*
 * Fixes the order of loading for the derived assets: `load` runs `acquire` and goes on to
 * `Asset::load` only if that succeeds, while `unload` runs `release` before `Asset::unload`. The
 * helpers look up library resources and report failures.
 */
#include "engine/assets/RuntimeAsset.h"

#include "debug/Debug.h"
#include "platform/library/Library.h"

#include <fmt/format.h>

namespace ks::engine {

bool RuntimeAsset::load(Kernel& kernel) {
    return loaded() || (acquire(kernel) && Asset::load(kernel));
}

bool RuntimeAsset::unload(Kernel& kernel) {
    if (!loaded())
        return true;
    release();
    return Asset::unload(kernel);
}

bool RuntimeAsset::findEmbedded(Resource sort, const std::string& name) {
    const Library& library = Library::main();
    // Text is the fallback, so a new `Resource` value would be looked up as text until it has a
    // branch here.
    const bool found = sort == Resource::Picture  ? library.hasPicture(name)
                       : sort == Resource::Symbol ? library.hasSymbol(name)
                                                  : library.hasText(name);
    if (!found) {
        fireError(fmt::format("Resource '{}' is not defined.", name));
        debug::Debug::error(fmt::format("Failed to initlialize embedded asset '{}'.", name));
    }
    return found;
}

void RuntimeAsset::fireError(std::string_view message) {
    fireOutputEvent(AssetEvent::ERROR, nullptr, {{"message", message}});
}

void reportUnsupportedAsset(std::string_view key) {
    debug::Debug::error(fmt::format("Asset '{}' is invalid or unsupported.", key));
}

} // namespace ks::engine
