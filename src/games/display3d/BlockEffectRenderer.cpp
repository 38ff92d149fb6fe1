/*
 * Fills the owning block's box with pictures picked at random from a list of assets. Activation
 * does the work once, after the base class is active, and only if the owner is a block and the
 * list is not empty.
 */
#include "games/display3d/BlockEffectRenderer.h"

#include "common/Global.h"
#include "common/Settings.h"
#include "engine/Kernel.h"
#include "engine/assets/DisplayObject3DAsset.h"
#include "engine/managers/AssetManager.h"
#include "games/dynamics/blocks/Block.h"
#include "math/MathEx.h"
#include "platform/core/Numbers.h"

#include <algorithm>

namespace ks::games {

using math::MathEx;

void BlockEffectRenderer::deserialize(const engine::Bundle& bundle) {
    EffectRenderer::deserialize(bundle);
    bundle.read("gridSpace", _gridSpace);
    if (const auto keys = bundle.getStringArray("assets"))
        _assets = *keys;
}

void BlockEffectRenderer::activate() {
    if (isActive())
        return;
    EffectRenderer::activate();
    if (const auto* block = entity->owner.as<Block>(); block && !_assets.empty())
        cover(block->localBounds());
}

void BlockEffectRenderer::cover(const Rectangle& box) {
    // Part cells are cut off, but at least one remains: a box of 65 by 45 with a spacing of 20
    // gets 3 columns and 2 rows.
    const int columns = std::max(1, toInt32(box.width / _gridSpace.x));
    const int rows = std::max(1, toInt32(box.height / _gridSpace.y));
    if ((columns == 1 && rows == 1) || common::Global::settings().limitEffects) {
        addAnyPicture();
        return;
    }
    const Point jitter = _gridSpace / 4;
    // The cells differ only in their pivots, which is why the grid turns as one. For a width of 60
    // the pivots lie at 30, 10 and -10, each shifted by up to 5.
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row)
            if (const auto picture = addAnyPicture())
                picture->setPivot({box.width / 2 - column * _gridSpace.x + MathEx::randRange(-jitter.x, jitter.x),
                                   box.height / 2 - row * _gridSpace.y + MathEx::randRange(-jitter.y, jitter.y)});
}

std::shared_ptr<Image> BlockEffectRenderer::addAnyPicture() {
    // The list must not be empty, or the size less one would wrap around; activation checks that.
    const std::string& key = _assets[MathEx::randRangeInt(0, static_cast<double>(_assets.size() - 1))];
    const auto asset = kernel->assetManager->findAs<engine::DisplayObject3DAsset>(key);
    auto picture = asset ? asset->create() : nullptr;
    if (picture)
        addDisplayObject(picture);
    return picture;
}

} // namespace ks::games
