/*
 * Keeps a vector of display objects, places them in a grid or in rows, and attaches to a holder
 * sprite only those that meet the visible height. A change to the items or the size, or an item's
 * resize event, clears `_arranged` and asks for a redraw; draw() then arranges, sets the scroll
 * range and attaches what is in view. Scrolling skips the arrangement and runs
 * displayDisplayObjects() alone. Clicks and calls from code both select through
 * selectDisplayObject(), and highlight() is where `_selected` changes.
 */
#include "ui/DisplayObjectList.h"

#include "engine/managers/ListOperations.h"
#include "platform/core/Numbers.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollBar.h"
#include "platform/widgets/Style.h"

#include <limits>

namespace ks::ui {
namespace {

/// A widget's own size is nominal, and leaves out its scale.
Point shownSize(const DisplayObject& item) {
    if (dynamic_cast<const Component*>(&item))
        return {item.width() * item.scaleX(), item.height() * item.scaleY()};
    return {item.width(), item.height()};
}

// An item that already fits keeps its scale, so one that was shrunk before does not grow back in a
// larger cell. Otherwise the longer side sets the factor: 80 by 60 in a cell of 40 by 40 gets 40 /
// 80 = 0.5 and shows as 40 by 30.
void shrinkToFit(DisplayObject& item, Point cell) {
    if (const Point size = shownSize(item); size.x <= cell.x && size.y <= cell.y)
        return;
    // The factor below replaces the scale and does not multiply it, so the item has to be measured
    // at full size.
    item.setScale(1);
    const Point size = shownSize(item);
    item.setScale(size.x > size.y ? cell.x / size.x : cell.y / size.y);
}

} // namespace

void DisplayObjectList::addChildren() {
    _panel = make<Panel>(this);
    _panel->setOutline(false);
    _holder = _panel->content()->addChild(make<Sprite>());
    // Composes the items as a group, so that the Screen blend of the selected one mixes within the
    // list.
    _holder->setBlendMode(BlendMode::Layer);
    _scrollBar = make<ScrollBar>(this, 0, 0, Callback<>(this, &DisplayObjectList::displayDisplayObjects));
    _glow = {.color = Style::current().listSelected, .blurX = 5, .blurY = 5, .strength = 10};
    setSize(100, 100);
    addEventListener(MouseEvent::MOUSE_WHEEL, {this, &DisplayObjectList::onWheel});
}

void DisplayObjectList::addDisplayObjectAt(Item item, int index) {
    if (auto* sprite = dynamic_cast<Sprite*>(item.get()))
        sprite->setButtonMode(true);
    item->addEventListener(MouseEvent::CLICK, {this, &DisplayObjectList::onItemClick});
    item->addEventListener(Event::RESIZE, {this, &DisplayObjectList::redrawIcons});
    engine::moveTo(_items, std::move(item), index);
    redrawIcons();
}

void DisplayObjectList::removeDisplayObjectAt(int index) {
    if (index < 0 || index >= numItems())
        return;
    // A copy of the pointer, since the lines after the erase still use the item.
    const Item item = _items[index];
    if (item == _selected)
        highlight(nullptr);
    item->removeEventListener(MouseEvent::CLICK, {this, &DisplayObjectList::onItemClick});
    item->removeEventListener(Event::RESIZE, {this, &DisplayObjectList::redrawIcons});
    _items.erase(_items.begin() + index);
    // Items out of view have no parent here, and another container may have taken the item
    // meanwhile.
    if (item->parent() == _holder.get())
        item->removeFromParent();
    redrawIcons();
}

void DisplayObjectList::removeAll() {
    while (!_items.empty())
        removeDisplayObjectAt(0);
}

int DisplayObjectList::indexOf(const DisplayObject* item) const {
    return engine::indexIn(_items, item);
}

// With `allowDeselect` off, selecting the selected item again keeps it and still sends the event.
void DisplayObjectList::selectDisplayObject(Item item) {
    if (!allowSelect || indexOf(item.get()) < 0)
        return;
    highlight(item == _selected && allowDeselect ? nullptr : item);
    dispatchEvent(Event(Event::SELECT));
}

void DisplayObjectList::setSelectedIndex(int index) {
    if (_items.empty())
        return;
    // With three items, -1 selects item 0 and 7 selects item 2. The clamp needs the check for an
    // empty list above, or its upper bound would be -1. As with a click, the index already
    // selected is deselected if that is allowed.
    selectDisplayObject(_items[std::clamp(index, 0, numItems() - 1)]);
    invalidate();
}

// Replaces filters and blend mode outright: whatever an item had of its own is gone once it has
// been selected and deselected.
void DisplayObjectList::highlight(Item item) {
    if (_selected) {
        _selected->setFilters({});
        _selected->setBlendMode(BlendMode::Normal);
    }
    _selected = std::move(item);
    if (_selected) {
        _selected->setFilters({_glow});
        _selected->setBlendMode(BlendMode::Screen);
    }
}

void DisplayObjectList::onItemClick(const MouseEvent& event) {
    // The current target is the item that holds the listener, even if the click hit one of its
    // children.
    selectDisplayObject(shared(event.currentTargetAs<DisplayObject>()));
}

void DisplayObjectList::onWheel(const MouseEvent& event) {
    _scrollBar->scrollTo(_scrollBar->value() - event.delta);
}

void DisplayObjectList::redrawIcons() {
    _arranged = false;
    invalidate();
}

void DisplayObjectList::setSize(double width, double height) {
    Component::setSize(width, height);
    redrawIcons();
}

void DisplayObjectList::draw() {
    // An icon may take its real size on first reaching the stage, which moves the others and brings new ones into view.
    for (int round = 0; round == 0 || (!_arranged && round <= numItems()); ++round) {
        // The flag is set before arranging, so a resize event sent during this round clears it
        // again and causes another. The bound of numItems() + 1 rounds ends the loop even if an
        // item resizes every time.
        if (!std::exchange(_arranged, true))
            arrangeDisplayObjects();
        _scrollBar->setRange(0, std::max(0.0, _contentHeight - height()));
        displayDisplayObjects();
    }
    const bool scrolls = _contentHeight > height();
    _panel->setSize(width() - (scrolls ? _scrollBar->width() : 0), height());
    _panel->setShadow(scrolls);
    _scrollBar->setX(width() - _scrollBar->width());
    _scrollBar->setHeight(height());
    _scrollBar->setPageSize(_pageSize);
    if (scrolls)
        _scrollBar->setThumbFraction(height() / _contentHeight);
    _scrollBar->setVisible(scrolls);
}

void DisplayObjectList::arrangeDisplayObjects() {
    alignment == Alignment::GRID ? arrangeGrid() : arrangeShelf();
}

void DisplayObjectList::arrangeGrid() {
    // At the first sizes the pitch is 45, so a width of 100 holds 2 columns; 5 items then take (5
    // + 1) / 2 = 3 rows, 135 high. A list narrower than one pitch still gets one column.
    const Point pitch = cellSize + Point{spacing, spacing};
    const int columns = std::max(toInt32(width() / pitch.x), 1);
    _contentHeight = (numItems() + columns - 1) / columns * pitch.y;
    _pageSize = toInt32(cellSize.y);
    for (int i = 0; i < numItems(); ++i) {
        DisplayObject& item = *_items[i];
        shrinkToFit(item, cellSize);
        const Point cell{gap + pitch.x * (i % columns), gap + pitch.y * (i / columns)};
        // Centres the item in its cell: one of 40 by 30 in 40 by 40 starts 5 below the cell's top.
        item.setPosition(cell + (cellSize - shownSize(item)) / 2);
    }
}

// Fills rows from the left, and measures each one when it closes. Rows 30 and 20 high with a
// spacing of 5 and no gap give a content height of 35 + 25 = 60 and a page size of 20.
void DisplayObjectList::arrangeShelf() {
    Point cursor{gap, gap};
    // Empty while the row has no item yet, so that an item wider than the list is placed in a row
    // of its own and closes no empty one before it.
    std::optional<double> rowHeight;
    _pageSize = std::numeric_limits<int>::max();
    const auto closeRow = [&] {
        _pageSize = std::min(_pageSize, toInt32(*rowHeight));
        cursor = {gap, cursor.y + *std::exchange(rowHeight, std::nullopt) + spacing};
    };
    for (const Item& item : _items) {
        const Point size = shownSize(*item);
        // The scroll bar's width is kept free even while the bar is hidden. With 85 left, a
        // spacing of 5 and no gap, a second item 40 wide reaches 45 + 40 + 5 = 90 and starts a new
        // row.
        if (rowHeight && cursor.x + size.x + spacing >= width() - _scrollBar->width())
            closeRow();
        item->setPosition(cursor);
        cursor.x += size.x + spacing;
        rowHeight = std::max(rowHeight.value_or(0), size.y);
    }
    if (rowHeight)
        closeRow();
    _contentHeight = cursor.y;
}

void DisplayObjectList::displayDisplayObjects() {
    _holder->setY(-_scrollBar->value());
    // Iterates over a copy, because attaching or detaching an item can run listeners that change
    // `_items`.
    for (const Item& item : std::vector(_items)) {
        const double top = item->y() + _holder->y();
        const bool inView = top + shownSize(*item).y >= 0 && top <= height();
        // Touches only items whose state changes, so those that stay in view are not attached anew
        // at each scroll step.
        if (inView != (item->parent() == _holder.get()))
            inView ? void(_holder->addChild(item)) : item->removeFromParent();
    }
}

} // namespace ks::ui
