/*
 * Shows items in rows, with a scroll bar and at most one selection. Rows exist only for the places
 * in view: draw updates the scroll range, makes or drops rows to fill the height, then gives each
 * the item at its place plus firstInView. Changes to items, selection or looks ask for that draw,
 * as does the scroll bar's callback. A click goes through setSelectedIndex, which sends
 * Event::SELECT; selectSilently sends nothing.
 */
#include "platform/widgets/List.h"

#include "platform/widgets/ScrollBar.h"

namespace ks::inline platform {

List::List(DisplayObjectContainer* parent, double x, double y, std::vector<ListItem> items)
    : Component(parent, x, y), entries(std::move(items)) {}

void List::addChildren() {
    setSize(100, 100);
    rowHolder = make<Sprite>();
    addChild(rowHolder);
    frame = make<Sprite>();
    frame->setMouseEnabled(false);
    addChild(frame);
    scrollBar = make<ScrollBar>(this, 0, 0, Callback<>{this, &List::invalidate});
    scrollBar->setAutoHide(true);
    addEventListener(MouseEvent::MOUSE_WHEEL, {scrollBar, &ScrollBar::onWheel});
    setRowFactory([] { return make<ListRow>(); });
}

int List::indexOf(std::string_view label) const {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [label](const ListItem& item) { return item.label == label; });
    return found == entries.end() ? NONE : static_cast<int>(found - entries.begin());
}

void List::setItems(std::vector<ListItem> items) {
    entries = std::move(items);
    selectSilently(NONE);
}

void List::addItemAt(ListItem item, int index) {
    index = std::clamp(index, 0, numItems());
    entries.insert(entries.begin() + index, std::move(item));
    // The selection follows its item: at 2 it moves to 3 for an insertion at 2 and stays for one
    // at 3.
    selection += selection >= index;
    invalidate();
}

void List::setItemAt(ListItem item, int index) {
    if (has(index))
        entries[index] = std::move(item);
    invalidate();
}

void List::removeItemAt(int index) {
    if (!has(index))
        return;
    entries.erase(entries.begin() + index);
    // Removing item 2 moves a selection of 4 to 3, removing item 6 leaves it, and removing item 4
    // clears it.
    selection = selection == index ? NONE : selection - (selection > index);
    invalidate();
}

const ListItem* List::selectedItem() const {
    return has(selection) ? &entries[selection] : nullptr;
}

void List::setSelectedIndex(int index) {
    selectSilently(index);
    dispatchEvent(Event(Event::SELECT));
}

void List::selectSilently(int index) {
    selection = has(index) ? index : NONE;
    // Only noted here, since the scroll range may be out of date until updateScrollBar runs.
    revealSelection = true;
    invalidate();
}

void List::setListItemHeight(double height) {
    rowHeight = std::max(1.0, height);
    invalidate();
}

void List::setRowFactory(RowFactory factory) {
    makeRow = std::move(factory);
    // Drops the old factory's rows, so that the next draw makes new ones.
    keepRows(0);
    invalidate();
}

void List::setColors(const ListColors& colors) {
    fills = colors;
    invalidate();
}

void List::setAlternateRows(bool alternate) {
    alternates = alternate;
    invalidate();
}

void List::setAutoHideScrollBar(bool autoHide) {
    scrollBar->setAutoHide(autoHide);
    invalidate();
}

int List::firstInView() const {
    return toInt32(roundHalfUp(scrollBar->value()));
}

void List::updateScrollBar() {
    const double wholeRows = std::max(std::floor(height() / rowHeight), 1.0);
    scrollBar->setPageSize(wholeRows);
    scrollBar->setRange(0, std::max(numItems() - wholeRows, 0.0));
    // Scrolls no further than needed: with 3 whole rows and item 5 selected, a first row of 0
    // becomes 3 and one of 7 becomes 5.
    if (std::exchange(revealSelection, false) && has(selection))
        scrollBar->setValue(std::clamp<double>(firstInView(), selection - wholeRows + 1, selection));
    scrollBar->setX(width() - scrollBar->width());
    scrollBar->setHeight(height());
}

void List::keepRows(std::size_t count) {
    for (; rows.size() > count; rows.pop_back())
        rowHolder->removeChild(rows.back());
    while (rows.size() < count) {
        const int place = static_cast<int>(rows.size());
        const auto& row = rows.emplace_back(makeRow());
        // A row keeps its place, not its item, so the index is worked out at the click: place 2
        // with item 5 first in view is item 7.
        row->addEventListener(MouseEvent::CLICK, {this, [this, place] { onRowClick(firstInView() + place); }});
        rowHolder->addChild(row);
    }
}

void List::onRowClick(int index) {
    setSelectedIndex(deselects && index == selection ? NONE : index);
}

void List::draw() {
    updateScrollBar();
    const Rectangle box{0, 0, width(), height()};
    const double rowWidth = scrollBar->visible() ? scrollBar->x() : width();
    graphics().clear();
    skin::drawPanel(graphics(), box,
                    finish() == skin::Finish::Parchment ? ListColors::ofParchment().normal : fills.normal, {});
    frame->graphics().clear();
    skin::drawFrame(frame->graphics(), box, finish());
    rowHolder->setScrollRect(Rectangle{0, 0, rowWidth, height()});

    const int first = firstInView();
    // Rounded up to include a row cut off at the foot: 100 over 30 gives 4, though only 3 count as
    // whole. The items left from first are the limit, so that no row is without an entry.
    keepRows(static_cast<std::size_t>(std::clamp(toInt32(std::ceil(height() / rowHeight)), 0, numItems() - first)));
    for (int place = 0; place < static_cast<int>(rows.size()); ++place) {
        const int index = first + place;
        ListColors colors = finish() == skin::Finish::Parchment ? ListColors::ofParchment() : fills;
        // By item, not by place, so that the stripes scroll with the items.
        if (alternates && index % 2 == 1)
            colors.normal = colors.alternate;
        rows[place]->setY(place * rowHeight);
        rows[place]->setSize(rowWidth, rowHeight);
        rows[place]->show(entries[index], colors, index == selection);
    }
}

} // namespace ks::inline platform
