/*
 * Keeps a scrolling column of saved castles, with rows in the order of `saved`, so that a row's
 * index is also its entry's place. Filling and removing both end in `arrangeRows`, which restacks
 * the rows and measures the scroll bar anew.
 */
#include "classic/game2/builder/dialogs/SavedDizeroList.h"

#include "classic/game2/builder/controls/EditorScrollBar.h"
#include "platform/library/Library.h"

namespace ks::classic::game2 {

void SavedDizeroList::listDizeros(std::span<const SavedDizero> saved) {
    const auto items = clip("items_mc");
    for (const SavedDizero& dizero : saved) {
        rows.push_back(items->addChild(rowLibrary.createClip("SavePopupItemMC")));
        rows.back()->setFieldText("name_txt", dizero.name);
    }
    // Has to come before `arrangeRows`, which uses the bar.
    scrollBar = EditorScrollBar::install(items, *this);
    arrangeRows();
}

void SavedDizeroList::removeRow(std::size_t index) {
    // The index must be that of an existing row, as it isn't checked here.
    rows[index]->destroy();
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(index));
    arrangeRows();
}

void SavedDizeroList::arrangeRows() {
    // Three rows of height 30 lie at 0, 30 and 60; without the second, the third moves up to 30.
    double y = 0;
    for (const auto& row : rows) {
        row->setY(y);
        y += row->height();
    }
    child("empty_mc")->setVisible(rows.empty());
    scrollBar->measure();
}

} // namespace ks::classic::game2
