#pragma once

#include "engine/display3d/EffectRenderer.h"
#include "platform/sprites/Image.h"

namespace ks::games {

/// Covers the block that owns the effect with a loose grid of flames or sparks, which turns with it.
class BlockEffectRenderer : public engine::EffectRenderer {
public:
    void activate() override;
    void deserialize(const engine::Bundle& bundle) override;

private:
    void cover(const Rectangle& box);
    /// Null when the asset that was picked is no picture.
    std::shared_ptr<Image> addAnyPicture();

    Point _gridSpace{20, 20};
    std::vector<std::string> _assets;
};

} // namespace ks::games
