#pragma once

#include "classic/game2/builder/model/EditorBlock.h"
#include "classic/game2/builder/model/WorkArea.h"
#include "classic/game2/enums/DizeroCode.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace ks::classic::game2 {

/// The castle that is being built, and its way to and from a castle code. The builder screen owns it.
class EditedCastle {
public:
    /// Starts as a new castle.
    EditedCastle(const GameContext& context, WorkArea& area);

    void newDizero();
    /// Replaces the castle, allowing every projectile. Changes nothing and gives false if the text is no castle code,
    /// or holds more entries than `mostPieces`.
    bool importCode(std::string name, std::string_view text,
                    std::size_t mostPieces = std::numeric_limits<std::size_t>::max());
    std::string exportCode() const;

    /// In the order of the code's entries, which need not be the order of drawing.
    const EditorBlocks& blocks() const { return pieces; }
    /// Not yet a part of the castle.
    std::shared_ptr<EditorBlock> createBlock(const CastleEntry& entry) const;
    std::shared_ptr<EditorBlock> addBlock(const CastleEntry& entry);
    void deleteBlock(EditorBlock& block);

    /// Lifts a piece straight up until its corners and the middles of its edges are out of the ground.
    void adjustBlockAlongTerrain(EditorBlock& block) const;
    void adjustAllBlocksAlongTerrain() const;

    const Landscape& backgroundLayers() const { return layers; }
    /// Puts the code in the place of its kind.
    void swapBackgroundLayer(std::string_view code);

    std::string dizeroName, playerName;
    /// The codes of those that are allowed.
    std::vector<std::string> projectiles;
    int throws = DizeroCode::NO_GOLD;

    Callback<EditorBlock&> onBlockAdded;

private:
    void storeLayer(std::string_view code);

    const GameContext& context;
    WorkArea& area;
    EditorBlocks pieces;
    Landscape layers;
};

} // namespace ks::classic::game2
