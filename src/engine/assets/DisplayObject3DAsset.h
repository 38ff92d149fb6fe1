#pragma once

#include "engine/assets/RuntimeAsset.h"
#include "engine/atlas/TextureAtlas.h"
#include "engine/dynamics/WeakRef.h"
#include "platform/sprites/Image.h"

namespace ks::engine {

class AssetManager;

/// The recipe for an image or a clip of a GPU view. Its parameters:
///
/// - "type": "image" or "movieClip", the latter with "fps" (1 if absent) and "loop";
/// - "assetKeys" and "assetKey": texture assets, or one atlas asset with the regions "atlasKeys" and "atlasKey";
/// - "offset": the pivot, which is otherwise the centre; "scale"; "blendMode".
class DisplayObject3DAsset : public RuntimeAsset {
public:
    using RuntimeAsset::RuntimeAsset;

    /// A new `Image` or `ImageClip`, or null when none can be made.
    std::shared_ptr<Image> create();
    /// An atlas that shows the first region, and draws it with its pivot at the position. It needs one atlas asset.
    std::optional<TextureAtlas> createTextureAtlas2D();

protected:
    bool acquire(Kernel& kernel) override;
    virtual std::shared_ptr<Image> displayObjectFromBundle(const Bundle& recipe);

private:
    /// Empty when any of them cannot be had.
    std::vector<Texture> collectTextures(const Bundle& recipe) const;

    WeakRef<AssetManager> _assets;
};

} // namespace ks::engine
