/*
 * Draws one row of a list from what `show` last gave it: `show` stores copies and asks for a
 * redraw, and `draw` then paints the fill and calls `drawItem`, so an override of `drawItem`
 * changes only what lies on the fill.
 */
#include "platform/widgets/ListRow.h"

#include "platform/widgets/Label.h"
#include "platform/widgets/Style.h"

namespace ks::inline platform {

ListColors ListColors::ofStyle() {
    const Style& style = Style::current();
    return {style.listDefault, style.listAlternate, style.listSelected, style.listRollover};
}

ListColors ListColors::ofParchment() {
    const skin::RowFills fills = skin::parchmentRows();
    return {fills.normal, fills.alternate, fills.selected, fills.rollover};
}

void ListRow::addChildren() {
    caption = make<Label>(this, skin::TEXT_INDENT);
}

void ListRow::show(const ListItem& item, const ListColors& colors, bool selected) {
    shown = item;
    fills = colors;
    isSelected = selected;
    invalidate();
}

void ListRow::draw() {
    graphics().clear();
    // Selection wins over hovering, so a selected row keeps its fill under the pointer.
    skin::drawPanel(graphics(), {0, 0, width(), height()},
                    isSelected    ? fills.selected
                    : isHovered() ? fills.rollover
                                  : fills.normal,
                    {});
    drawItem();
}

void ListRow::drawItem() {
    if (!caption)
        return;
    caption->setText(shown.label);
    caption->setY((height() - caption->height()) / 2);
}

} // namespace ks::inline platform
