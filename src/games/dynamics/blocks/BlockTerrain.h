#pragma once

#include "games/dynamics/blocks/Block.h"

namespace ks::games {

/// A block that is drawn as the ground of the level's environment.
class BlockTerrain : public Block {
public:
    static void defineClass();

protected:
    RendererKind rendererKind() const override { return RendererKind::BLOCK_TERRAIN; }
};

} // namespace ks::games
