/*
 * Draws a block and, when it breaks, lets each piece cut its picture out of that of its parent.
 * Activation finds the block, the piston's head and the texture; the updates then move the head,
 * flash the fuse and hide the dead. A crop asks the parent's renderer for a source, and records
 * its own box on it so that the piece can be a parent in turn.
 */
#include "games/display3d/BlockRenderer.h"

#include "debug/Debug.h"
#include "engine/assets/BitmapDataAsset.h"
#include "engine/assets/TextureAsset.h"
#include "engine/assets/TextureAtlasAsset.h"
#include "engine/managers/AssetManager.h"
#include "games/GameKernel.h"
#include "games/dynamics/blocks/BlockPiston.h"
#include "platform/core/Numbers.h"
#include "platform/sprites/Image.h"
#include "shapes/Polygon.h"

namespace ks::games {

namespace {

/// In hundredths of the fuse.
constexpr double FLASH_PERIOD = 40;

} // namespace

// Lit for the first half of each period: shares of 0.10 and 0.45 (45 mod 40 is 5) are lit, and
// 0.30 is not. An unlit fuse, at 0, never flashes.
bool BlockRenderer::flashesAt(double fuseShare) {
    return fuseShare > 0 && std::fmod(fuseShare * 100, FLASH_PERIOD) < FLASH_PERIOD / 2;
}

void BlockRenderer::deserialize(const engine::Bundle& bundle) {
    DisplayObjectRenderer3D::deserialize(bundle);
    bundle.read("assetKey", assetKey);
    bundle.read("rotateToPath", rotateToPath);
}

void BlockRenderer::activate() {
    DisplayObjectRenderer3D::activate();
    block = entity.as<Block>();
    if (block.as<BlockPiston>())
        _pistonHead = getDisplayObjectByName("head");
    if (!block->material().isBreakable)
        return;
    // If the first picture is not an image, a texture that is already set stays.
    if (const auto* image = dynamic_cast<Image*>(displayObject().get()))
        texture = image->texture();
    if (!texture)
        debug::Debug::error("No texture specified for BlockRenderer.", _displayObjects.size(), entity.get());
    if (!patch && assetKey.empty())
        debug::Debug::error("Failed to deserialize BlockRenderer. You must specify an assetKey for breakable blocks.",
                            entity.get());
}

void BlockRenderer::tearDown() {
    patch = nullptr;
    texture = {};
    block = nullptr;
    _pistonHead = nullptr;
    DisplayObjectRenderer3D::tearDown();
}

void BlockRenderer::update(Millis dt, Millis step) {
    DisplayObjectRenderer3D::update(dt, step);
    if (_pistonHead) {
        // The cast holds because the head is looked up only for a piston. The offset is turned
        // with the block, so the head slides along the block's own axis.
        const auto& piston = static_cast<BlockPiston&>(*block);
        _pistonHead->setPosition(Point{x, y} + Point{0, -piston.headYOffset - piston.extension()}.rotated(rotation));
    }
    const double fuseShare = block ? block->explodeTimePercent() : 0;
    if (fuseShare > 0 && block->canExplode())
        for (const auto& object : _displayObjects)
            object->setBlendMode(flashesAt(fuseShare) ? BlendMode::Add : BlendMode::Normal);
}

void BlockRenderer::updateGraphics() {
    // While editing, a dead block's visibility is left alone.
    if (block && !block->gameKernel().isEditing)
        visible = !block->isDead();
    if (visible)
        DisplayObjectRenderer3D::updateGraphics();
}

void BlockRenderer::transformDisplayObject(DisplayObject& object) {
    if (!rotateToPath || !block)
        return DisplayObjectRenderer3D::transformDisplayObject(object);
    const Point velocity = block->body.velocity();
    object.setPosition(x, y);
    object.setRotation(toDegrees(std::atan2(velocity.y, velocity.x)));
}

Texture BlockRenderer::sourceOfPieces() const {
    if (patch)
        return texture;
    if (assetKey.empty())
        return {};
    const engine::AssetPtr asset = kernel->assetManager->find(assetKey);
    // In an atlas the asset covers many pictures, so the block's own region is used rather than
    // the whole asset.
    if (dynamic_cast<engine::TextureAtlasAsset*>(asset.get()))
        return texture;
    if (const auto* single = dynamic_cast<engine::TextureAsset*>(asset.get()))
        return single->bitmapData;
    const auto* bitmap = dynamic_cast<engine::BitmapDataAsset*>(asset.get());
    return bitmap ? bitmap->bitmapData : nullptr;
}

bool BlockRenderer::cropRendererFromPolygon(engine::EntityRenderer& parent, Point pivot, shapes::Polygon polygon,
                                            Point origin) {
    const auto* broken = dynamic_cast<BlockRenderer*>(&parent);
    const Texture source = broken ? broken->sourceOfPieces() : Texture();
    if (!source)
        return false;

    // Undoes the turn of the body, as the source picture is unturned.
    polygon.rotate(-entity.as<Block>()->body.rotation(), pivot);
    // Moves `origin` onto the corner of the source region. With an origin of (100, 50) and a
    // corner of (10, 20), the point (130, 60) lands on (40, 30).
    polygon.offset(source.region.x - origin.x, source.region.y - origin.y);
    const Rectangle box = polygon.getBounds();
    // Put as a negation so that a NaN size is refused as well as one below a pixel. Nothing has
    // been changed yet at this point.
    if (!(box.width >= 1 && box.height >= 1))
        return false;

    patch = make<Patch>(source.bitmap, polygon.verts, polygon.getCenter());
    // The piece's own unturned box lies there, so that its pieces are cut from the same source.
    texture = Texture(source.bitmap, box);
    addDisplayObject(patch);
    return true;
}

} // namespace ks::games
