/*
 * Holds the selected pieces by shared pointer and applies moves, alignment, spacing, copying,
 * deletion and material changes to them. A drag takes two steps: `resetSelectionOffsets` notes
 * each piece's distance from the pointer at the press, and `dragTo` then places the pieces from
 * those notes as the pointer moves. Changes to position or membership raise `renderTransform`, so
 * the handles are drawn again.
 */
#include "classic/game2/builder/castle/Selection.h"

#include <algorithm>
#include <cmath>

namespace ks::classic::game2 {
namespace {

constexpr Point DUPLICATE_SHIFT{5, 5};

Point truncated(Point point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

void shift(EditorBlock& block, double Point::*coordinate, double distance) {
    Point centre = block.position();
    centre.*coordinate += distance;
    block.setPosition(centre);
}

} // namespace

bool Selection::isBlockSelected(const EditorBlock& block) const {
    return std::ranges::any_of(selectedBlocks, [&](const auto& selected) { return selected.get() == &block; });
}

// Stays without a value when nothing is selected, so callers must test it.
std::optional<Rectangle> Selection::bounds() const {
    std::optional<Rectangle> box;
    for (const auto& block : selectedBlocks)
        extend(box, block->worldBounds());
    return box;
}

// Doesn't check for duplicates: callers first clear the selection or make sure the piece isn't in
// it. A piece listed twice would take each arrow step twice.
void Selection::addSelectedBlock(EditorBlock& block) {
    selectedBlocks.push_back(shared(&block));
    block.bringToFront();
    renderTransform = true;
}

void Selection::removeSelectedBlock(const EditorBlock& block) {
    std::erase_if(selectedBlocks, [&](const auto& selected) { return selected.get() == &block; });
    renderTransform = true;
}

void Selection::selectSingleBlock(EditorBlock& block) {
    removeAllSelections();
    addSelectedBlock(block);
}

void Selection::selectAllBlocks() {
    selectedBlocks.clear();
    for (const auto& block : castle.blocks())
        addSelectedBlock(*block);
}

void Selection::selectWithin(const Rectangle& box) {
    removeAllSelections();
    for (const auto& block : castle.blocks())
        if (!block->isStatic && block->worldBounds().intersects(box))
            addSelectedBlock(*block);
}

void Selection::removeAllSelections() {
    selectedBlocks.clear();
    // Without offsets, `dragTo` moves nothing until the next press takes new ones.
    selectedBlocksOffsets.clear();
    renderTransform = true;
}

void Selection::resetSelectionOffsets(Point pointer) {
    selectedBlocksOffsets.clear();
    // Both points lose their fractions first, so offsets are whole numbers: a piece at (100.6,
    // 40.2) and a pointer at (90.9, 35.5) give (10, 5).
    for (const auto& block : selectedBlocks)
        selectedBlocksOffsets.emplace_back(block, truncated(block->position()) - truncated(pointer));
}

void Selection::dragTo(Point pointer) {
    for (const auto& [block, offset] : selectedBlocksOffsets) {
        block->setPosition(area.snapped(pointer + offset));
        castle.adjustBlockAlongTerrain(*block);
    }
    renderTransform = true;
}

void Selection::moveSelectedBlocks(Point step) {
    for (const auto& block : selectedBlocks)
        block->setPosition(area.snapped(block->position() + step));
    renderTransform = true;
}

// Orders the pieces by their centres, and those with equal centres keep their order. `align` and
// `space` rely on this to find the pieces at either end.
void Selection::sortAlong(double Point::*coordinate) {
    std::ranges::stable_sort(selectedBlocks, {}, [&](const auto& block) { return block->position().*coordinate; });
    renderTransform = true;
}

bool Selection::align(Side side) {
    if (selectedBlocks.size() < 2)
        return false;
    const auto coordinate = side == Side::Left || side == Side::Right ? &Point::x : &Point::y;
    const bool toFirst = side == Side::Left || side == Side::Top;
    const auto edgeOf = [&](const EditorBlock& block) {
        const Rectangle box = block.worldBounds();
        return (toFirst ? box.topLeft() : box.bottomRight()).*coordinate;
    };
    sortAlong(coordinate);
    // The reference is the edge of the piece whose centre lies furthest to that side. With left
    // edges at 10 and 25 and the first as reference, the second moves by 10 - 25 = -15.
    const double reference = edgeOf(toFirst ? *selectedBlocks.front() : *selectedBlocks.back());
    for (const auto& block : selectedBlocks)
        shift(*block, coordinate, reference - edgeOf(*block));
    return true;
}

// Spreads the centres evenly between the two outer pieces, which stay put. Centres at 0, 10 and
// 100 give a step of 50, so the middle one moves by 0 + 50 - 10 = 40. Fewer than three pieces
// leave nothing in between to move.
bool Selection::space(Axis axis) {
    if (selectedBlocks.size() < 3)
        return false;
    const auto coordinate = axis == Axis::Horizontal ? &Point::x : &Point::y;
    const auto placeOf = [&](std::size_t index) { return selectedBlocks[index]->position().*coordinate; };
    sortAlong(coordinate);
    const std::size_t last = selectedBlocks.size() - 1;
    const double step = (placeOf(last) - placeOf(0)) / static_cast<double>(last);
    for (std::size_t i = 1; i < last; ++i)
        shift(*selectedBlocks[i], coordinate, placeOf(0) + step * static_cast<double>(i) - placeOf(i));
    return true;
}

bool Selection::duplicateSelectedBlocks() {
    // A copy of the list is needed, because the selection is emptied and refilled with the new
    // pieces during the loop.
    const EditorBlocks originals = selectedBlocks;
    removeAllSelections();
    for (const auto& original : originals) {
        const auto copy = castle.addBlock(original->entry());
        // `selectAllBlocks` takes in static pieces as well, and a copy of one must be loose for
        // presses to reach it.
        copy->isStatic = false;
        // The shift keeps a copy from hiding its original: one at (100, 40) is copied to (105,
        // 45).
        copy->setPosition(original->position() + DUPLICATE_SHIFT);
        addSelectedBlock(*copy);
    }
    return !originals.empty();
}

void Selection::deleteSelectedBlocks() {
    for (const auto& block : selectedBlocks)
        castle.deleteBlock(*block);
    // Drops the shared pointers, including those in the drag offsets, so no later edit reaches a
    // deleted piece.
    removeAllSelections();
}

void Selection::setMaterial(std::string_view code) {
    for (const auto& block : selectedBlocks)
        if (block->isBlock())
            block->setMaterial(code);
}

} // namespace ks::classic::game2
