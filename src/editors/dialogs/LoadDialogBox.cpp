/*
 * Lists the saved castles and passes the chosen name to onLoad or onDelete once the user has
 * confirmed. The buttons are enabled only while a row is selected, which is why the click handlers
 * read selectedItem() unchecked. On a deletion the box takes away just the row, and the saved
 * record is left to the callback.
 */
#include "editors/dialogs/LoadDialogBox.h"

#include "editors/Controls.h"
#include "editors/Layout.h"
#include "editors/dialogs/SavedCastleList.h"

namespace ks::editors {

namespace {
constexpr Point SIZE{350, 400};
}

LoadDialogBox::LoadDialogBox(SceneEditor& editor, engine::BundlePtr saves, OnName onLoad, OnName onDelete,
                             Callback<> onClose)
    : EditorDialogBox(editor, "OPEN A SAVED DIZERO", SIZE, std::move(onClose)), saves(std::move(saves)),
      onLoad(std::move(onLoad)), onDelete(std::move(onDelete)) {}

void LoadDialogBox::addChildren() {
    EditorDialogBox::addChildren();
    const double heading = make<Label>(window.get(), SPACING, SPACING, "Select a saved castle:")->height() + SPACING;
    rows = addSavedCastleList(window.get(), *saves);
    rows->addEventListener(Event::SELECT, {this, &LoadDialogBox::handleSelect});
    buttons = addRow(window.get(), SPACING);
    addButton(buttons.get(), "OPEN", {this, &LoadDialogBox::handleOpenClick}, "IconLoad");
    addButton(buttons.get(), "DELETE", {this, &LoadDialogBox::handleDeleteClick}, "IconDelete");

    const Rectangle area = placeFooter(*buttons);
    // The list gets what the footer leaves, with its top edge lowered by the heading's height and
    // spacing.
    fill(*rows, Rectangle::between(area.topLeft() + Point{0, heading}, area.bottomRight()));
    handleSelect();
}

void LoadDialogBox::handleSelect() {
    buttons->setEnabled(rows->selectedItem() != nullptr);
}

void LoadDialogBox::handleOpenClick() {
    // The name is copied, because the callback needs it later, when the question is answered.
    const std::string name = rows->selectedItem()->label;
    confirm("Are you sure you want to load this saved castle '" + name + "'? This will overwrite your current castle.",
            {this, [this, name] { onLoad(name); }});
}

void LoadDialogBox::handleDeleteClick() {
    const std::string name = rows->selectedItem()->label;
    // The selection still points at the right row, since this box takes no input while the
    // question is up. handleSelect() then disables the buttons if nothing is left selected.
    const auto remove = [this, name] {
        rows->removeItemAt(rows->selectedIndex());
        handleSelect();
        onDelete(name);
    };
    confirm("Are you sure you want to delete this saved castle '" + name + "'? This cannot be undone.", {this, remove});
}

} // namespace ks::editors
