/*
 * Fetches the texture and derives the bitmap from it, but only with a sprite context. Without one
 * `acquire` returns false, so a later `load` can try again.
 */
#include "engine/assets/TextureAsset.h"

#include "platform/library/Library.h"
#include "platform/sprites/SpriteLayer.h"

namespace ks::engine {

bool TextureAsset::acquire(Kernel&) {
    if (!SpriteLayer::hasContext())
        return false;
    if (findEmbedded(Resource::Picture, url())) {
        texture = Library::main().texture(url());
        bitmapData = texture.toBitmapData();
    }
    return true;
}

void TextureAsset::release() {
    texture = {};
    bitmapData = nullptr;
}

} // namespace ks::engine
