/*
 * Takes a sheet from the library and cuts regions from it on request, by the rectangles of its
 * descriptor. `release` drops the sheet but not the regions, so a reload after a successful read
 * fetches only the picture.
 */
#include "engine/assets/TextureAtlasAsset.h"

#include "debug/Debug.h"
#include "platform/library/Library.h"
#include "platform/sprites/SpriteLayer.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace ks::engine {

Texture TextureAtlasAsset::getTexture(std::string_view region) const {
    const auto found = _regions.find(region);
    // Regions outlive an unload, so the sheet is tested too: an unloaded atlas gives an empty
    // texture even for a known name.
    return _sheet && found != _regions.end() ? _sheet.part(found->second.rect) : Texture();
}

bool TextureAtlasAsset::acquire(Kernel&) {
    if (!SpriteLayer::hasContext())
        return false;
    if (findEmbedded(Resource::Picture, url())) {
        _sheet = Library::main().texture(url());
        bitmapData = _sheet.toBitmapData();
        if (!atlasXML)
            readDescriptor();
    }
    return true;
}

void TextureAtlasAsset::readDescriptor() {
    if (!params())
        return debug::Debug::error(fmt::format("No params specified for TextureAtlasAsset '{}'.", key()));
    const auto name = params()->getString("atlasXML");
    if (!name)
        return debug::Debug::error(fmt::format("Param 'atlasXML' is not specified for TextureAtlasAsset '{}'.", key()));
    if (!findEmbedded(Resource::Text, *name))
        return;
    const Xml descriptor = Xml::parse(Library::main().text(*name));
    readSubTextures(descriptor.root(), _regions);
    // Set last, so that a descriptor that failed to parse is not taken for one already read.
    atlasXML = descriptor;
}

void TextureAtlasAsset::release() {
    _sheet = {};
    bitmapData = nullptr;
}

} // namespace ks::engine
