/*
 * Turns manifest entries into assets through a table from type names to factories. `fromXML` walks
 * the entries, `parseXML` checks one and calls its factory, and the base class takes in the
 * result. `fromXML` itself loads only the prototype files, and `find` loads whatever is still
 * unloaded when it is asked for.
 */
#include "engine/managers/RuntimeAssetManager.h"

#include "debug/Debug.h"
#include "engine/assets/AnimationAsset.h"
#include "engine/assets/BitmapDataAsset.h"
#include "engine/assets/ClipAsset.h"
#include "engine/assets/DisplayObject3DAsset.h"
#include "engine/assets/PrototypeEmbeddedXML.h"
#include "engine/assets/TextureAsset.h"
#include "engine/assets/TextureAtlasAsset.h"
#include "engine/common/BundleXMLSerializer.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace ks::engine {
namespace {

using debug::Debug;

// Each instance is a plain function with the signature of `AssetFactory`, so the table can hold a
// pointer to it.
template <class Kind>
AssetPtr makeAsset(std::string_view key, std::string_view url, BundlePtr params) {
    return make<Kind>(key, url, std::move(params));
}

} // namespace

// The keys are the values that an entry's `type` attribute may have. A subclass can extend the
// table, which is searched anew for each entry.
RuntimeAssetManager::RuntimeAssetManager(Kernel& kernel)
    : AssetManager(kernel), _types{{"texture", makeAsset<TextureAsset>},
                                   {"textureAtlas", makeAsset<TextureAtlasAsset>},
                                   {"bitmap", makeAsset<BitmapDataAsset>},
                                   {"movieclip", makeAsset<ClipAsset>},
                                   {"displayObject", makeAsset<DisplayObjectAsset>},
                                   {"embeddedXML", makeAsset<EmbeddedXMLAsset>},
                                   {"prototypeEmbeddedXML", makeAsset<PrototypeEmbeddedXML>},
                                   {"displayObject3D", makeAsset<DisplayObject3DAsset>},
                                   {"animation", makeAsset<AnimationAsset>}} {}

bool RuntimeAssetManager::fromXML(const Xml& manifest) {
    // The old assets go before anything is parsed. A manifest that fails halfway leaves the
    // entries before the faulty one in place, not the old set.
    removeAll();
    for (const auto entry : manifest.root().children("asset")) {
        const AssetPtr asset = parseXML(entry);
        if (!asset || !add(asset, false))
            return false;
        // Prototype files load in manifest order, each before the next entry is parsed.
        if (dynamic_cast<PrototypeEmbeddedXML*>(asset.get()))
            loadAsset(*asset);
    }
    return true;
}

AssetPtr RuntimeAssetManager::parseXML(pugi::xml_node entry) {
    if (!entry.attribute("type") || !entry.attribute("key")) {
        Debug::error("Failed to parse asset xml. Must have attributes 'type' and 'key'.");
        return nullptr;
    }
    const std::string_view type = entry.attribute("type").value();
    // The table compares with `std::less<>`, so the view is looked up without building a string.
    const auto row = _types.find(type);
    if (row == _types.end()) {
        Debug::error(fmt::format("Failed to create asset '{}'. No asset by that type exists.", type));
        return nullptr;
    }
    const char* key = entry.attribute("key").value();
    // The parser keeps neither comments nor blank text, so any child is content.
    auto params = entry.first_child() ? BundleXMLSerializer::deserialize(entry, makeBundle()) : nullptr;
    // Without a `url` attribute the key serves as the URL: an entry with only the key "Sky" passes
    // "Sky" for both. The parameters are null for an entry without children.
    auto asset = row->second(key, entry.attribute("url").as_string(key), std::move(params));
    if (!asset)
        Debug::error(fmt::format("Failed to create asset '{}'. Asset type may be invalid.", type));
    return asset;
}

AssetPtr RuntimeAssetManager::find(std::string_view key) {
    AssetPtr asset = AssetManager::find(key);
    // The state is checked at each call, so an asset that has been unloaded since is loaded again.
    if (!asset->loaded())
        loadAsset(*asset);
    return asset;
}

} // namespace ks::engine
