#pragma once

#include "engine/assets/Asset.h"
#include "engine/managers/Manager.h"

namespace ks::engine {

/// Owns a kernel's assets, and loads, unloads and finds them. Of two assets with one key, the later is found.
class AssetManager : public Manager {
public:
    using Manager::Manager;

    /// False when the asset is listed already, or fails to load.
    bool add(AssetPtr asset, bool load = true);
    bool remove(AssetPtr asset, bool unload = true);
    void removeAll();
    bool contains(const Asset* asset) const;
    const std::vector<AssetPtr>& assets() const { return _assets; }

    /// Throws `Error` for a key that was never declared.
    virtual AssetPtr find(std::string_view key);
    /// The same, but null for an asset of another kind.
    template <class Kind>
    std::shared_ptr<Kind> findAs(std::string_view key) {
        return std::dynamic_pointer_cast<Kind>(find(key));
    }

    bool loadAsset(Asset& asset);
    bool unloadAsset(Asset& asset);
    bool loadAssetByKey(std::string_view key) { return loadAsset(*find(key)); }
    bool unloadAssetByKey(std::string_view key) { return unloadAsset(*find(key)); }
    // These stop at the first failure.
    bool loadAllAssets();
    bool unloadAllAssets();

protected:
    void tearDown() override;

private:
    void index(const AssetPtr& asset);
    void deindex(const AssetPtr& asset);

    std::vector<AssetPtr> _assets;
    std::map<std::string, AssetPtr, std::less<>> _keyMap;
};

} // namespace ks::engine
