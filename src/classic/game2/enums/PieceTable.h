#pragma once

#include "classic/game2/enums/PieceForm.h"

#include <span>
#include <string_view>

namespace ks::classic::game2 {

/// What a piece is made of. This decides its density, its sounds, and whether it burns or conducts.
enum class PieceClass { None, Wood, Stone, Iron };

/// One kind of building piece.
struct Piece {
    std::string_view code;
    std::string_view name;
    PieceClass pieceClass;
    const PieceForm& form;
    /// Whose fragments the piece leaves when it breaks; empty for none.
    std::string_view debrisOf;
    bool expansionOnly = false;
};

/// The pieces of both editions, in palette order. `BlockMaterial` is one edition's view of them.
struct PieceTable {
    static const std::span<const Piece> blocks;
    static const std::span<const Piece> props;
    static const std::span<const Piece> foundations;
    /// A prop that no palette offers.
    static const Piece headstone;
};

} // namespace ks::classic::game2
