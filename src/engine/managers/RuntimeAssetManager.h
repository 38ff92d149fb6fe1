#pragma once

#include "engine/common/Xml.h"
#include "engine/managers/AssetManager.h"

namespace ks::engine {

/// Makes a kernel's assets from a manifest, and loads each when it is first found. A manifest's entries are
/// `<asset type="texture" key="Sky" url="...">`, with any parameters inside in the XML form of a bundle.
class RuntimeAssetManager : public AssetManager {
public:
    explicit RuntimeAssetManager(Kernel& kernel);

    /// Replaces all assets, and loads the prototype files at once. Stops with false at an entry that it cannot make.
    bool fromXML(const Xml& manifest);
    /// One that fails to load is returned unloaded, and tried again the next time.
    AssetPtr find(std::string_view key) override;

protected:
    using AssetFactory = AssetPtr (*)(std::string_view key, std::string_view url, BundlePtr params);

    /// Null, after logging why, for a faulty entry.
    virtual AssetPtr parseXML(pugi::xml_node entry);

    std::map<std::string, AssetFactory, std::less<>> _types;
};

} // namespace ks::engine
