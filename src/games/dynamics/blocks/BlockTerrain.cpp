/*
 * Registers the terrain block with the engine's metadata as a kind of Block.
 */
#include "games/dynamics/blocks/BlockTerrain.h"

#include "engine/dynamics/MetaData.h"

namespace ks::games {

void BlockTerrain::defineClass() {
    engine::MetaData::beginEntityDef<BlockTerrain, Block>();
}

} // namespace ks::games
