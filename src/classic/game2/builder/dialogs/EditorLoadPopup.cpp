/*
 * Lets one saved castle be picked and hands its index to the callbacks for loading or deleting. A
 * click on a row goes to `select`, which records the index and unlocks the two buttons; a deletion
 * clears the choice and locks them again.
 */
#include "classic/game2/builder/dialogs/EditorLoadPopup.h"

#include "classic/game2/builder/controls/Controls.h"

namespace ks::classic::game2 {
namespace {

constexpr ColorTransform DARKENED = ColorTransform::tint(0x000000, 0.5);

} // namespace

void EditorLoadPopup::init(std::span<const SavedDizero> saved, const Callback<std::size_t>& onLoad,
                           const Callback<std::size_t>& onDelete) {
    listDizeros(saved);
    // The row itself is captured and not its index, since deletions shift the indexes. Once row 1
    // is gone, a click on the former row 2 makes `select` find it at 1.
    for (const auto& row : rows)
        row->addEventListener(MouseEvent::CLICK, {this, [this, row = row.get()] { select(row); }});

    const auto load = [this, onLoad] {
        if (selectedItem)
            onLoad(*selectedItem);
    };
    const auto remove = [this, onDelete] {
        if (!selectedItem)
            return;
        // The callback runs before the row goes, while the index still fits the list on screen.
        // The choice is cleared last, as both calls read it.
        onDelete(*selectedItem);
        removeRow(*selectedItem);
        select(nullptr);
    };
    child("load_btn")->addEventListener(MouseEvent::CLICK, {this, load});
    child("delete_btn")->addEventListener(MouseEvent::CLICK, {this, remove});
    select(nullptr);
}

void EditorLoadPopup::select(const MovieClip* row) {
    selectedItem.reset();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        markButton(*rows[i]->clip("back_btn"), rows[i].get() == row);
        if (rows[i].get() == row)
            selectedItem = i;
    }
    for (const auto& button : {clip("load_btn"), clip("delete_btn")}) {
        button->setMouseEnabled(selectedItem.has_value());
        button->setColorTransform(selectedItem ? ColorTransform{} : DARKENED);
    }
}

} // namespace ks::classic::game2
