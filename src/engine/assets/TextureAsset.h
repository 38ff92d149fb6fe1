#pragma once

#include "engine/assets/RuntimeAsset.h"
#include "platform/display/Texture.h"

namespace ks::engine {

/// A picture for a GPU view. It loads only once a view is ready; a missing picture is logged and still counts as
/// loaded.
class TextureAsset : public RuntimeAsset {
public:
    using RuntimeAsset::RuntimeAsset;

    Texture texture;
    /// The same picture as a bitmap of its own.
    std::shared_ptr<BitmapData> bitmapData;

protected:
    bool acquire(Kernel& kernel) override;
    void release() override;
};

} // namespace ks::engine
