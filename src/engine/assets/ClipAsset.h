#pragma once

#include "engine/assets/DisplayObjectAsset.h"

namespace ks::engine {

/// Makes clips for a `DisplayObjectRenderer`. It also takes "mouseChildren", "mouseEnabled" and "buttonMode".
class ClipAsset : public DisplayObjectAsset {
public:
    using DisplayObjectAsset::DisplayObjectAsset;

    std::shared_ptr<MovieClip> create() override;
};

} // namespace ks::engine
