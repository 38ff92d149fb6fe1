#pragma once

#include "engine/assets/Asset.h"

namespace ks::engine {

/// The base of the kinds of asset that a manifest can name. Its url is the name of a resource of the main `Library`.
/// Loading what is loaded, or unloading what is not, does nothing.
class RuntimeAsset : public Asset {
public:
    using Asset::Asset;

    bool load(Kernel& kernel) final;
    bool unload(Kernel& kernel) final;

protected:
    enum class Resource { Picture, Symbol, Text };

    /// Makes what the asset offers. False leaves it unloaded.
    virtual bool acquire(Kernel&) { return true; }
    virtual void release() {}

    /// Whether the library has such a resource. If not, that is logged and "error" is fired.
    bool findEmbedded(Resource sort, const std::string& name);
    void fireError(std::string_view message);
};

/// Logs that the asset under a key is of a kind that its user cannot take.
void reportUnsupportedAsset(std::string_view key);

} // namespace ks::engine
