#pragma once

#include "engine/assets/RuntimeAsset.h"

namespace ks::inline platform {
class MovieClip;
}

namespace ks::engine {

/// Makes instances of a library symbol, which belong to the caller. It takes the parameter "cacheAsBitmap".
class DisplayObjectAsset : public RuntimeAsset {
public:
    using RuntimeAsset::RuntimeAsset;

    /// Null when the asset is not loaded, and after firing "error" when the symbol cannot be made.
    virtual std::shared_ptr<MovieClip> create();
};

} // namespace ks::engine
