/*
 * Keeps an asset's identity and loaded flag; loading and unloading here only set the flag and
 * announce it.
 */
#include "engine/assets/Asset.h"

namespace ks::engine {

Asset::Asset(std::string_view key, std::string_view url, BundlePtr params)
    : _key(key), _url(url), _params(std::move(params)) {
    for (const auto name : {AssetEvent::LOADED, AssetEvent::UNLOADED, AssetEvent::ERROR})
        createOutputEvent(name);
}

bool Asset::load(Kernel&) {
    // Set before the event, so listeners already find `loaded` true.
    _loaded = true;
    fireOutputEvent(AssetEvent::LOADED);
    return true;
}

bool Asset::unload(Kernel&) {
    _loaded = false;
    fireOutputEvent(AssetEvent::UNLOADED);
    return true;
}

} // namespace ks::engine
