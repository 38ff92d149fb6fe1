/*
 * Fills a scrolling list with blocks, characters and props, and keeps a ghost of the chosen one in
 * the world. Choosing an entry replaces both `chosen` and the ghost; the panel then calls
 * `showPreview` to move the ghost and `pieceAtPointer` for the entry to add. The choice and the
 * scroll position live in the editor's memory, so they outlast this object.
 */
#include "classic/game2/builder/castle/Palette.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/builder/Editor.h"
#include "classic/game2/builder/EditorPanel.h"
#include "classic/game2/builder/controls/EditorScrollBar.h"
#include "classic/game2/enums/BlockMaterial.h"
#include "classic/game2/enums/CharacterMaterial.h"

#include <fmt/format.h>

namespace ks::classic::game2 {
namespace {

constexpr std::string_view LIST = "placePanel_mc.shapesPanel_mc";
constexpr int COLUMNS = 2;

} // namespace

Palette::Palette(Editor& edit, EditorPanel& panel)
    : edit(edit), panel(panel), grid(edit, panel.clip(LIST), "PaletteSlot", COLUMNS) {}

void Palette::setUp() {
    const BlockMaterial& table = edit.context().rules.blockMaterial();
    // Each material is offered twice in a row, as it is and then at half width turned by 90
    // degrees.
    for (std::size_t i = 0; i < table.blockMaterials.size(); ++i) {
        const std::string code(table.blockMaterials[i]);
        offer('w', i, {.code = code}, table.blockNames[i]);
        offer('f', i, {.code = code, .scaleX = 0.5, .rotation = 90}, table.blockNames[i]);
    }
    for (std::size_t i = 0; i < CharacterMaterial::characters.size(); ++i)
        offer('c', i, {.code = std::string(CharacterMaterial::characters[i])}, CharacterMaterial::names[i]);
    grid.startNewRow();
    for (std::size_t i = 0; i < table.propMaterials.size(); ++i)
        offer('p', i, {.code = std::string(table.propMaterials[i])}, table.propNames[i]);

    // Starts at the remembered position, and the listener below writes each change back for the
    // next opening.
    scrollBar = EditorScrollBar::install(panel.clip(LIST), panel, edit.memory.paletteScrollPosition);
    scrollBar->addEventListener(Event::CHANGE,
                                {this, [this] { edit.memory.paletteScrollPosition = scrollBar->value(); }});
    scrollBar->addEventListener(MouseEvent::MOUSE_DOWN, {this, [this] { isScrolling = true; }});
}

void Palette::tearDown() {
    // The ghost is a child of the world, not of the panel, so it wouldn't go away with the list.
    destroyAndReset(previewBlock);
}

void Palette::offer(char letter, std::size_t index, const CastleEntry& piece, std::string_view name) {
    // Letter 'w' with index 3 gives "w03_btn".
    const std::string button = fmt::format("{}{:02}_btn", letter, index);
    const auto choose = [this, button, piece] {
        // The panel clears its selection here, before the new ghost is made.
        onClick();
        selectShapeBtn(button, piece);
    };
    grid.add(button, piece, name, {this, choose});
    // Restores the remembered choice without calling `onClick`. The first match wins, so of two
    // entries that share a code the 'w' one returns. `showPreview` needs a ghost, so the
    // remembered code must be among those offered.
    if (!previewBlock && piece.code == edit.memory.blockMaterial)
        selectShapeBtn(button, piece);
}

void Palette::selectShapeBtn(const std::string& button, const CastleEntry& piece) {
    grid.highlight(button);
    chosen = piece;
    edit.memory.blockMaterial = piece.code;
    destroyAndReset(previewBlock);
    previewBlock = edit.workArea().world->addChild(edit.castle().createBlock(piece));
    previewBlock->makeGhost();
    // Stays hidden until the panel decides that a click would place it.
    previewBlock->setVisible(false);
}

CastleEntry Palette::pieceAtPointer() const {
    const Point place = edit.workArea().snapped(edit.worldMouse());
    CastleEntry piece = chosen;
    piece.x = place.x;
    piece.y = place.y;
    return piece;
}

void Palette::showPreview(bool shown) {
    previewBlock->setVisible(shown);
    // The terrain adjustment depends on the position, so it comes second.
    previewBlock->setPosition(edit.workArea().snapped(edit.worldMouse()));
    edit.castle().adjustBlockAlongTerrain(*previewBlock);
}

} // namespace ks::classic::game2
