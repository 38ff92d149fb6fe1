/*
 * Fills square cells of the world with the chosen foundation, or empties them. The choice lives in
 * `previewBlock`, a ghost in the world that is not part of the castle; without a ghost the tool
 * removes. Each frame `updateToolPlace` moves the ghost to the cell under the pointer, and during
 * a press `fillCell` copies it into the castle.
 */
#include "classic/game2/builder/terrain/FoundationTool.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/builder/Editor.h"
#include "classic/game2/builder/EditorPanel.h"
#include "classic/game2/builder/controls/EditorScrollBar.h"
#include "classic/game2/enums/BlockMaterial.h"

#include <cmath>
#include <fmt/format.h>

namespace ks::classic::game2 {
namespace {

constexpr std::string_view LIST = "placePanel_mc.shapesPanel_mc";
constexpr int COLUMNS = 2;
constexpr double CELL_SIZE = 40;

double cellCentre(double coordinate) {
    // A coordinate of 95 lies in cell 2, whose centre is 100. Truncation goes towards zero, so -10
    // counts as cell 0, with centre 20.
    return (std::trunc(coordinate / CELL_SIZE) + 0.5) * CELL_SIZE;
}

} // namespace

FoundationTool::FoundationTool(Editor& edit, EditorPanel& panel)
    : edit(edit), panel(panel), grid(edit, panel.clip(LIST), "PaletteSlot", COLUMNS) {}

void FoundationTool::setUp() {
    const auto offer = [this](std::size_t number, std::string_view code, std::string_view name) {
        const std::string button = fmt::format("f{}", number);
        // The click handler keeps a view of the code, so the table's strings must outlive the
        // buttons.
        grid.add(button, {.code = std::string(code)}, name,
                 {this, [this, button, code] { selectShapeBtn(button, code); }});
    };
    const BlockMaterial& table = edit.context().rules.blockMaterial();
    offer(0, "", "Remove foundation blocks");
    // Button 0 is taken by removal, so the foundation at index 2 becomes "f3".
    for (std::size_t i = 0; i < table.foundationMaterials.size(); ++i)
        offer(i + 1, table.foundationMaterials[i], table.foundationNames[i]);
    selectShapeBtn("f1", table.foundationMaterials.front());

    scrollBar = EditorScrollBar::install(panel.clip(LIST), panel, edit.memory.foundationScrollPosition);
    scrollBar->addEventListener(Event::CHANGE,
                                {this, [this] { edit.memory.foundationScrollPosition = scrollBar->value(); }});
}

void FoundationTool::tearDown() {
    // The ghost is a child of the world, so it must be destroyed here.
    destroyAndReset(previewBlock);
}

void FoundationTool::selectShapeBtn(const std::string& button, std::string_view code) {
    grid.highlight(button);
    destroyAndReset(previewBlock);
    if (code.empty())
        return;
    previewBlock =
        edit.workArea().world->addChild(edit.castle().createBlock({.code = std::string(code), .fixed = true}));
    previewBlock->makeGhost();
    // It stays hidden until `updateToolPlace` has given it a cell.
    previewBlock->setVisible(false);
}

void FoundationTool::updateToolPlace(bool showsGhost, bool acts) {
    const Point centre{cellCentre(edit.worldMouse().x), cellCentre(edit.worldMouse().y)};
    if (previewBlock) {
        previewBlock->setPosition(centre);
        previewBlock->setVisible(showsGhost);
    }
    if (acts)
        fillCell(centre);
}

void FoundationTool::fillCell(Point centre) {
    EditedCastle& castle = edit.castle();
    // Deleting changes the castle's own list, so the loop runs over a copy, which also keeps each
    // deleted block alive.
    for (const EditorBlocks before = castle.blocks(); const auto& block : before) {
        if (!block->isStatic || !block->contains(centre))
            continue;
        // A held press comes here every frame; stopping at a tile of the same material avoids
        // laying it anew each time.
        if (previewBlock && block->material() == previewBlock->material())
            return;
        castle.deleteBlock(*block);
    }
    if (previewBlock)
        castle.addBlock(previewBlock->entry());
}

} // namespace ks::classic::game2
