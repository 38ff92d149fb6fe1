/*
 * Takes the picture named by the url from the main library, once `findEmbedded` confirms it.
 */
#include "engine/assets/BitmapDataAsset.h"

#include "platform/library/Library.h"

namespace ks::engine {

bool BitmapDataAsset::acquire(Kernel&) {
    if (findEmbedded(Resource::Picture, url()))
        bitmapData = Library::main().bitmapData(url());
    return bitmapData != nullptr;
}

} // namespace ks::engine
