#pragma once

#include "classic/game2/builder/model/EditedCastle.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ks::classic::game2 {

/// The selected pieces of the castle, and the edits that act on all of them. The castle panel owns it.
class Selection {
public:
    enum class Side { Left, Right, Top, Bottom };
    enum class Axis { Horizontal, Vertical };

    Selection(EditedCastle& castle, const WorkArea& area) : castle(castle), area(area) {}

    const EditorBlocks& blocks() const { return selectedBlocks; }
    bool empty() const { return selectedBlocks.empty(); }
    /// None unless exactly one piece is selected.
    EditorBlock* single() const { return selectedBlocks.size() == 1 ? selectedBlocks.front().get() : nullptr; }
    bool isBlockSelected(const EditorBlock& block) const;
    /// In the world.
    std::optional<Rectangle> bounds() const;

    /// Also draws the piece over its neighbours.
    void addSelectedBlock(EditorBlock& block);
    void removeSelectedBlock(const EditorBlock& block);
    void selectSingleBlock(EditorBlock& block);
    void selectAllBlocks();
    /// Exactly the loose pieces whose bounds overlap a box of the world.
    void selectWithin(const Rectangle& box);
    void removeAllSelections();

    /// Notes where each piece lies from the pointer, for `dragTo`.
    void resetSelectionOffsets(Point pointer);
    /// Pieces that were selected after the offsets were taken stay behind.
    void dragTo(Point pointer);
    void moveSelectedBlocks(Point step);

    /// These give false when too few pieces are selected.
    bool align(Side side);
    bool space(Axis axis);
    bool duplicateSelectedBlocks();
    void deleteSelectedBlocks();
    /// Props and people stay as they are.
    void setMaterial(std::string_view code);

    /// Set by every change; cleared by whoever draws the selection.
    bool renderTransform = false;

private:
    void sortAlong(double Point::*coordinate);

    EditedCastle& castle;
    const WorkArea& area;
    EditorBlocks selectedBlocks;
    std::vector<std::pair<std::shared_ptr<EditorBlock>, Point>> selectedBlocksOffsets;
};

} // namespace ks::classic::game2
