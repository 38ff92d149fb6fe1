/*
 * Lays out square buttons row by row and keeps them for highlighting by name. A button's place
 * follows from `nextCell` alone, which also counts the places that `startNewRow` skips.
 */
#include "classic/game2/builder/controls/PieceGrid.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/builder/Editor.h"
#include "classic/game2/builder/controls/Controls.h"
#include "platform/library/Library.h"

#include <algorithm>

namespace ks::classic::game2 {
namespace {

/// The share of a button's side that its picture may take.
constexpr double PICTURE_SHARE = 0.78;

} // namespace

PieceGrid::PieceGrid(Editor& edit, std::shared_ptr<MovieClip> holder, std::string slot, int columns)
    : edit(edit), holder(std::move(holder)), slot(std::move(slot)), columns(columns) {}

void PieceGrid::add(std::string name, const CastleEntry& piece, std::string_view rollOver, const Callback<>& onClick) {
    Library& library = edit.context().library();
    const auto cell = holder->addChild(library.createClip(slot));
    const double side = cell->width();
    // With 4 columns, cell 6 goes to column 2 of row 1, both counted from zero.
    const int column = nextCell % columns, row = nextCell / columns;
    cell->setPosition(column * side, row * side);
    ++nextCell;

    const auto& button = buttons.emplace_back(cell->clip("button"));
    button->setName(std::move(name));
    button->addEventListener(MouseEvent::CLICK, onClick);
    edit.addButtonRollOver(button, rollOver);

    std::shared_ptr<Sprite> picture;
    if (piece.code.empty())
        picture = library.createClip("RemovalSign");
    else
        picture = edit.castle().createBlock(piece);
    // Pictures are shrunk but never enlarged. A side of 50 leaves 39 for the picture, so one of 78
    // by 40 is halved, and one of 20 by 20 keeps its size.
    picture->setScale(std::min(1.0, side * PICTURE_SHARE / std::max(picture->width(), picture->height())));
    picture->setPosition(side / 2, side / 2);
    // The picture lies above the button and would otherwise take its clicks.
    picture->setMouseEnabled(false);
    cell->addChild(picture);
}

void PieceGrid::startNewRow() {
    // Rounds up to a full row: with 4 columns, 5 becomes 8, while 8 stays, so a second call adds
    // no empty row.
    nextCell = (nextCell + columns - 1) / columns * columns;
}

void PieceGrid::highlight(std::string_view name) {
    // A name that matches no button clears the highlight.
    for (const auto& button : buttons)
        markButton(*button, button->name() == name);
}

} // namespace ks::classic::game2
