#pragma once

#include "engine/dynamics/MetaData.h"
#include "maps/dynamics/Node.h"

namespace ks::maps {

/// A plain stop on the way, which takes the pointer and opens nothing.
class MapAreaNode : public Node {
public:
    static void defineClass() { engine::MetaData::beginEntityDef<MapAreaNode, Node>(); }
};

} // namespace ks::maps
