#pragma once

#include "engine/assets/EmbeddedXMLAsset.h"
#include "engine/common/Animation.h"

namespace ks::engine {

/// A part-animation file, read once. It takes the parameters "fps" (1 if absent), "loop", "offsetX" and "offsetY".
class AnimationAsset : public EmbeddedXMLAsset {
public:
    using EmbeddedXMLAsset::EmbeddedXMLAsset;

    /// A new animation over the shared frames; null when the asset is not loaded.
    AnimationPtr create() const;

    std::vector<AnimationFramePtr> frames;

protected:
    bool acquire(Kernel& kernel) override;
    void release() override;
};

} // namespace ks::engine
