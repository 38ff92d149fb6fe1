#pragma once

#include "engine/assets/RuntimeAsset.h"
#include "platform/display/BitmapData.h"

namespace ks::engine {

/// A picture for the display list. A missing one leaves the asset unloaded.
class BitmapDataAsset : public RuntimeAsset {
public:
    using RuntimeAsset::RuntimeAsset;

    std::shared_ptr<BitmapData> bitmapData;

protected:
    bool acquire(Kernel& kernel) override;
    void release() override { bitmapData = nullptr; }
};

} // namespace ks::engine
