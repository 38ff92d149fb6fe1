#pragma once

#include "engine/assets/RuntimeAsset.h"
#include "engine/atlas/AtlasDescriptor.h"
#include "platform/display/Texture.h"

namespace ks::engine {

/// Many pictures on one sheet, by name. The parameter "atlasXML" names the descriptor. Like a `TextureAsset`, it loads
/// only once a GPU view is ready, and what is missing is logged and leaves it loaded without regions.
class TextureAtlasAsset : public RuntimeAsset {
public:
    using RuntimeAsset::RuntimeAsset;

    /// Empty when there is no such region.
    Texture getTexture(std::string_view region) const;

    /// The whole sheet.
    std::shared_ptr<BitmapData> bitmapData;
    /// Kept through an unload.
    std::optional<Xml> atlasXML;

protected:
    bool acquire(Kernel& kernel) override;
    void release() override;

private:
    void readDescriptor();

    Texture _sheet;
    AtlasFrames _regions;
};

} // namespace ks::engine
