/*
 * Checks on each call that the asset is loaded and the library has the symbol, then builds a clip,
 * turning a thrown `Error` into an event and null.
 */
#include "engine/assets/DisplayObjectAsset.h"

#include "platform/core/Error.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"

namespace ks::engine {

std::shared_ptr<MovieClip> DisplayObjectAsset::create() {
    if (!loaded() || !findEmbedded(Resource::Symbol, url()))
        return nullptr;
    try {
        auto object = Library::main().createClip(url());
        // Without the parameter the clip keeps the caching setting it was created with.
        if (bool cached = false; params() && params()->read("cacheAsBitmap", cached))
            object->setCacheAsBitmap(cached);
        return object;
    } catch (const Error& error) {
        fireError(error.what());
        return nullptr;
    }
}

} // namespace ks::engine
