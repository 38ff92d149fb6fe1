/*
 * Lets the user choose a name for a castle and hands it to a callback. Selecting a row copies its
 * label into the name field, and the save button reads only that field, so the list is just a
 * quick way to fill it in. The saves serve both to build the list and to detect a name that is
 * taken.
 */
#include "editors/dialogs/SaveDialogBox.h"

#include "editors/Controls.h"
#include "editors/Layout.h"
#include "editors/dialogs/CastleNameField.h"
#include "editors/dialogs/SavedCastleList.h"

namespace ks::editors {

namespace {
constexpr Point SIZE{350, 250};
}

SaveDialogBox::SaveDialogBox(SceneEditor& editor, engine::BundlePtr saves, std::string currentName,
                             Callback<const std::string&> onSave, Callback<> onClose)
    : EditorDialogBox(editor, "SAVE YOUR DIZERO", SIZE, std::move(onClose)), saves(std::move(saves)),
      currentName(std::move(currentName)), onSave(std::move(onSave)) {}

void SaveDialogBox::addChildren() {
    EditorDialogBox::addChildren();
    const auto footer = addRow(window.get(), SPACING);
    footer->setAlignment(Box::Alignment::End);
    // Made without a parent at first, because the field takes the width that the button leaves;
    // adding it later puts it after the field.
    const auto save = addButton(nullptr, "SAVE", {this, &SaveDialogBox::handleSaveClick}, "IconSave");
    nameField = make<CastleNameField>(footer.get(), room().width - save->width() - SPACING);
    footer->addChild(save);

    rows = addSavedCastleList(window.get(), *saves);
    rows->setAllowDeselect(true);
    // handleSelect writes to the name field, so the field has to exist before this.
    rows->addEventListener(Event::SELECT, {this, &SaveDialogBox::handleSelect});
    rows->setSelectedIndex(rows->indexOf(currentName));
    fill(*rows, placeFooter(*footer));
}

void SaveDialogBox::handleSelect() {
    nameField->setText(rows->selectedItem() ? rows->selectedItem()->label : "");
}

void SaveDialogBox::handleSaveClick() {
    const std::optional<std::string> name = nameField->requireName();
    if (!name)
        return;
    // A taken name reaches onSave only through the confirmation. The lambda holds its own copy of
    // the name and does not rely on this function's local.
    if (saves->contains(*name))
        confirm("Are you sure you want to overwrite this saved castle '" + *name + "'? This cannot be undone.",
                {this, [this, name] { onSave(*name); }});
    else
        onSave(*name);
}

} // namespace ks::editors
