#pragma once

#include "classic/game2/enums/PieceTable.h"
#include "classic/physics/shapes/GeometricShape.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace ks::classic::game2 {

struct CastleEntry;
struct Edition;

/// What the physics needs to know of a piece: its size, strength and shapes.
struct Blueprint {
    double width, height;
    std::int32_t hitPoints;
    PieceClass pieceClass;
    physics::ShapeList shapes;

    /// None for a code that the edition cannot build. `person` is whose body part it is, if it is one.
    static std::optional<Blueprint> of(const CastleEntry& entry, const Edition& edition, std::string_view person);
};

} // namespace ks::classic::game2
