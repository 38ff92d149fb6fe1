/*
 * Builds the list of saved castles, with the date at the right of each row. Each record travels as
 * its item's data from addSavedCastleList to drawItem, so both must use the same pointer type.
 */
#include "editors/dialogs/SavedCastleList.h"

#include "editors/Layout.h"
#include "platform/widgets/Label.h"

namespace ks::editors {

namespace {
constexpr double ROW_HEIGHT = 25;
constexpr ListColors COLORS{.normal = 0xFFFFFF, .alternate = 0xFFFFFF, .selected = 0xDDDDDD, .rollover = 0xEEEEEE};
} // namespace

void SaveListItem::addChildren() {
    ListRow::addChildren();
    date = make<Label>(this);
}

void SaveListItem::drawItem() {
    ListRow::drawItem();
    // The pointer form of any_cast gives null instead of throwing when the type does not match,
    // and the date then stays blank.
    const auto* record = std::any_cast<engine::BundlePtr>(&item().data);
    date->setText(record ? (*record)->getString("date").value_or("") : "");
    // The text is set first, since aligning to the right needs the label's width.
    date->move(width() - date->width() - SPACING, (height() - date->height()) / 2);
}

std::shared_ptr<List> addSavedCastleList(Component* parent, const engine::Bundle& saves) {
    auto list = make<List>(parent);
    list->setName("rows");
    list->setRowFactory([] { return make<SaveListItem>(); });
    list->setListItemHeight(ROW_HEIGHT);
    list->setColors(COLORS);
    // A key without a record gets no row, and a record without a name shows its key.
    for (const std::string& key : saves.getAllKeys())
        if (const engine::BundlePtr record = saves.getBundle(key))
            list->addItem({record->getString("name").value_or(key), record});
    return list;
}

} // namespace ks::editors
