/*
 * Keeps a list of rows in step with entries that derived classes hold, and shows the details of
 * the selected one. Selecting, adding and removing all end in drawSelectedItem(), which clears the
 * details, enables them and REMOVE only while a row is selected, and has the derived class fill
 * them. Handlers of the detail controls rely on this when they use selectedIndex() unchecked.
 */
#include "editors/dialogs/ListDialogBox.h"

#include "editors/Controls.h"
#include "editors/Layout.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/List.h"

namespace ks::editors {

namespace {
constexpr Point SIZE{400, 350};
constexpr double LIST_HEIGHT = 100;
constexpr double DETAIL_SPACING = 3;
} // namespace

ListDialogBox::ListDialogBox(SceneEditor& editor, std::string title, Callback<> onClose)
    : EditorDialogBox(editor, std::move(title), SIZE, std::move(onClose)) {}

void ListDialogBox::addChildren() {
    EditorDialogBox::addChildren();
    const auto column = make<VBox>(window.get(), SPACING, SPACING);

    rows = make<List>(column.get());
    rows->setName("rows");
    rows->setSize(room().width, LIST_HEIGHT);
    rows->addEventListener(Event::SELECT, {this, &ListDialogBox::drawSelectedItem});

    addButton(column.get(), "ADD", {this, &ListDialogBox::handleAddClick});
    removeButton = addButton(column.get(), "REMOVE", {this, &ListDialogBox::handleRemoveClick});

    details = make<VBox>(column.get());
    details->setSpacing(DETAIL_SPACING);
    // The detail controls must exist before drawSelectedItem() has them filled.
    addDetails();
    addMissingRows();
    drawSelectedItem();
}

std::shared_ptr<ComboBox> ListDialogBox::addChoice(std::string prompt, double width, Callback<> onPick) {
    auto choice = make<ComboBox>(details.get(), 0, 0, std::move(prompt));
    choice->setName("choice_box");
    choice->setWidth(width);
    choice->addEventListener(Event::SELECT, onPick);
    return choice;
}

int ListDialogBox::selectedIndex() const {
    return rows->selectedIndex();
}

void ListDialogBox::drawSelectedItem() {
    const bool any = selectedIndex() != List::NONE;
    clearDetails();
    details->setEnabled(any);
    removeButton->setEnabled(any);
    if (any)
        showEntry(selectedIndex());
}

void ListDialogBox::relabelSelectedRow() {
    rows->setItemAt(rowText(selectedIndex()), selectedIndex());
}

void ListDialogBox::addMissingRows() {
    // Rows are only appended, so new entries must be at the end: with 3 rows and 4 entries, only
    // the text of entry 3 is asked for. If addEntry() added nothing, the loop does not run.
    while (rows->numItems() < numEntries())
        rows->addItem(rowText(rows->numItems()));
}

void ListDialogBox::handleAddClick() {
    addEntry();
    addMissingRows();
    drawSelectedItem();
}

void ListDialogBox::handleRemoveClick() {
    // The entry goes first, while the selected row still gives its index.
    removeEntry(selectedIndex());
    rows->removeItemAt(selectedIndex());
    drawSelectedItem();
}

} // namespace ks::editors
