/*
 * Lays out each bar as three rows and fills them with buttons that call the editor directly. State
 * comes back by two routes: the current tool is announced through onToolChange, while the history
 * is polled in update. The base addChildren has to run first in a subclass, since it makes the
 * rows that the buttons go into.
 */
#include "editors/hud/EditorHudBars.h"

#include "editors/Controls.h"
#include "editors/Layout.h"
#include "editors/scene/SceneEditor.h"

namespace ks::editors {

void EditorHudBar::addChildren() {
    left = addRow(this, SPACING);
    middle = addRow(this, SPACING);
    right = addRow(this, SPACING);
}

void EditorHudBar::draw() {
    const auto place = [this](HBox& row, double share) {
        // The row's width must be current before the free space is worked out from it.
        row.validate();
        // The share is the part of the free width that goes to the left of the row. With a bar of
        // 800, a spacing of 10 and a row of 180, 600 are free, so x is 10, 310 or 610 for shares
        // of 0, 0.5 and 1.
        row.move(SPACING + (width() - 2 * SPACING - row.width()) * share, (height() - row.height()) / 2);
    };
    place(*left, 0);
    place(*middle, 0.5);
    place(*right, 1);
}

EditorHudTop::EditorHudTop(SceneEditor& editor, DisplayObjectContainer* parent, std::vector<ToolButton> tools)
    : EditorHudBar(editor, parent), tools(std::move(tools)) {}

void EditorHudTop::addChildren() {
    EditorHudBar::addChildren();
    addButton(left.get(), "EXIT", {editor.get(), &SceneEditor::leave}, "IconExit");
    undoButton = addButton(left.get(), "UNDO", {editor.get(), &SceneEditor::undo}, "IconUndo");
    undoButton->setName("undo_btn");
    redoButton = addButton(left.get(), "REDO", {editor.get(), &SceneEditor::redo}, "IconRedo");
    redoButton->setName("redo_btn");
    showHistory();

    for (const ToolButton& each : tools) {
        // The lambda keeps a view of the tool's name, so the characters behind it must outlive the
        // button.
        const auto button =
            addIconButton(right.get(), each.icon, {this, [this, tool = each.tool] { editor->changeTool(tool); }});
        button->setName(std::string(each.tool));
        toolButtons.push_back(button);
    }
}

void EditorHudTop::onToolChange(std::string_view tool) {
    // A tool without a button here leaves them all unselected.
    for (const auto& button : toolButtons)
        button->setSelected(button->name() == tool);
}

void EditorHudTop::update() {
    if (isRefreshFrame())
        showHistory();
}

void EditorHudTop::showHistory() {
    undoButton->setEnabled(!editor->history.undoStack().empty());
    redoButton->setEnabled(!editor->history.redoStack().empty());
}

void EditorHudBottom::addChildren() {
    EditorHudBar::addChildren();
    addButton(left.get(), "NEW", {editor.get(), &SceneEditor::newScene}, "IconNew");
    addButton(left.get(), "EXPORT", {editor.get(), &SceneEditor::showExport}, "IconExport");
    addButton(left.get(), "IMPORT", {editor.get(), &SceneEditor::showImport}, "IconImport");
}

} // namespace ks::editors
