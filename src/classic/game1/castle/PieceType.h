#pragma once

#include "classic/physics/math/Vector2D.h"

#include <span>

namespace ks::classic::game1 {

/// What a piece sounds like when it is struck, or when it dies.
enum class PieceKind { WOOD, STONE, IRON, MAN, WOMAN };

/// One of the 23 kinds of piece that castles are built from.
struct PieceType {
    /// Its name in castle codes, and that of its clip.
    std::string_view code;
    physics::VertexList outline;
    /// The density decides only how hard the piece is to turn; its mass is set apart.
    double density;
    double mass;
    PieceKind kind;

    bool isRoyalty() const { return kind == PieceKind::MAN || kind == PieceKind::WOMAN; }

    /// Walls, floors, props, then royalty, in the order of the editor's palettes.
    static std::span<const PieceType> all();
    /// Null for an unknown code.
    static const PieceType* find(std::string_view code);
    /// Picked by its index in `all`. An index outside the list gives the first.
    static const PieceType& randomType(int least = 0, int greatest = 22);
};

} // namespace ks::classic::game1
