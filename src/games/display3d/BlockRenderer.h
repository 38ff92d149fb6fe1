#pragma once

#include "engine/display3d/DisplayObjectRenderer3D.h"
#include "games/Presentation.h"
#include "platform/display/Texture.h"
#include "platform/sprites/Patch.h"

namespace ks::games {

class Block;

/// Shows a block, a projectile, or a piece of one. A piece has no picture of its own: it shows its patch of the
/// picture of what broke, drawn straight from that picture's bitmap.
class BlockRenderer : public engine::DisplayObjectRenderer3D, public PieceRenderer {
public:
    /// Whether an explosive is lit up at that share of its fuse.
    static bool flashesAt(double fuseShare);

    void activate() override;
    void update(Millis dt, Millis step) override;
    void deserialize(const engine::Bundle& bundle) override;
    bool cropRendererFromPolygon(engine::EntityRenderer& parent, Point pivot, shapes::Polygon polygon,
                                 Point origin) override;

    /// The picture of a piece; null for a whole block.
    std::shared_ptr<Patch> patch;
    /// The atlas, texture or bitmap that pieces are cut from.
    std::string assetKey;
    /// That of the first picture of a block that can break. For a piece, the box of its patch on the source.
    Texture texture;
    engine::WeakRef<Block> block;
    /// Points the pictures along the flight.
    bool rotateToPath = false;

protected:
    void tearDown() override;
    void updateGraphics() override;
    void transformDisplayObject(DisplayObject& object) override;

private:
    /// What pieces are cut from; the corner of its region is that of the block's unturned box.
    Texture sourceOfPieces() const;

    /// The picture "head" of a piston, which slides out of the block.
    engine::DisplayObjectPtr _pistonHead;
};

} // namespace ks::games
