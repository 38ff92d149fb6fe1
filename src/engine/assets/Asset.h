#pragma once

#include "engine/dynamics/Dispatcher.h"
#include "engine/events/EngineEvents.h"

namespace ks::engine {

class Kernel;

/// A resource that a world needs, found by its key. The `AssetManager` owns it.
class Asset : public Dispatcher {
public:
    Asset(std::string_view key, std::string_view url, BundlePtr params = nullptr);

    virtual bool load(Kernel& kernel);
    virtual bool unload(Kernel& kernel);

    const std::string& key() const { return _key; }
    const std::string& url() const { return _url; }
    /// Null when the asset was given none.
    const BundlePtr& params() const { return _params; }
    bool loaded() const { return _loaded; }

private:
    std::string _key;
    std::string _url;
    BundlePtr _params;
    bool _loaded = false;
};

using AssetPtr = std::shared_ptr<Asset>;

} // namespace ks::engine
