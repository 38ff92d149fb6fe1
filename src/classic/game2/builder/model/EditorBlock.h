#pragma once

#include "classic/game2/enums/CastleEntry.h"
#include "classic/game2/utils/TextureRect.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace ks::classic::game2 {

class GameContext;

/// A block, prop, person or foundation as the builder shows it: a picture without physics. The castle owns it.
class EditorBlock : public TextureRect {
public:
    /// The entry's code must be one that the edition knows.
    EditorBlock(const GameContext& context, const CastleEntry& entry);

    const std::string& material() const { return code; }
    /// The factors stay, so the size follows the new texture's.
    void setMaterial(std::string_view newCode);
    /// Only these can be scaled, or given another material.
    bool isBlock() const;

    /// In the world: top left, top right, bottom right, bottom left.
    std::array<Point, 4> corners() const;
    /// The middles of the top, right, bottom and left edges, in the world.
    std::array<Point, 4> edges() const;
    Rectangle worldBounds() const { return matrix().transformBounds(box()); }
    bool contains(Point worldPoint) const;

    CastleEntry entry() const;
    std::string toString() const { return entry().toString(); }

    /// Makes it the faint preview of a piece, through which the pointer passes.
    void makeGhost();

    /// A foundation, which stays where it was laid.
    bool isStatic;

private:
    Rectangle box() const;

    const GameContext& context;
    std::string code;
};

using EditorBlocks = std::vector<std::shared_ptr<EditorBlock>>;

} // namespace ks::classic::game2
