/*
 * Draws a box with a text and an arrow, and leaves the items and the selection to a List that has
 * a parent only while it is open. A click on the box runs toggle(), which lays the list on the
 * stage beside it. A selection in the list arrives at onPick(), which closes it, takes over the
 * text and sends the event on. While the list is open, a listener on the stage closes it when a
 * click lands elsewhere.
 */
#include "ui/SimpleComboBox.h"

#include "platform/display/Stage.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Style.h"

namespace ks::ui {
namespace {

constexpr double INSET = 3;
/// A long entry is set smaller down to this, rather than run under the arrow.
constexpr double SMALLEST_FONT = 7;
constexpr Point ARROW[] = {{0, 0}, {8, 0}, {4, 6}};

} // namespace

SimpleComboBox::SimpleComboBox(DisplayObjectContainer* parent, double x, double y, std::vector<ListItem> items)
    : Component(parent, x, y), _list(make<List>(nullptr, 0, 0, std::move(items))), _color(Style::current().labelText) {}

void SimpleComboBox::addChildren() {
    setSize(100, 20);
    setButtonMode(true);
    // Makes the box itself the target of clicks on its parts, which onStageClick() relies on.
    setMouseChildren(false);
    _back = addChild(make<Sprite>());
    _label = make<Label>(this);
    // The size that every draw starts from, so the text grows back when a shorter entry follows a
    // long one.
    _fontSize = _label->format().size;
    _arrow = addChild(make<Sprite>());

    _list->addEventListener(Event::SELECT, {this, &SimpleComboBox::onPick});
    addEventListener(MouseEvent::CLICK, {this, &SimpleComboBox::toggle});
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &SimpleComboBox::removeList});
}

void SimpleComboBox::addItemAt(ListItem item, int index) {
    _list->addItemAt(std::move(item), index);
    // Also holds for the first item added after the list was emptied.
    if (_list->numItems() == 1)
        setSelectedIndex(0);
}

const std::string& SimpleComboBox::text() const {
    return _label->text();
}

void SimpleComboBox::setColor(Rgb color) {
    _color = color;
    invalidate();
}

void SimpleComboBox::draw() {
    _back->graphics().clear();
    _back->graphics().beginFill(_color);
    _back->graphics().drawRect(0, 0, width(), height());
    _back->graphics().endFill();
    // With `hideObject` the filled rectangle is not seen itself: it only gives the shape for the
    // inner shadow.
    _back->setFilters(
        {DropShadowFilter{.distance = 2, .blurX = 2, .blurY = 2, .strength = 0.3, .inner = true, .hideObject = true}});

    _arrow->graphics().clear();
    _arrow->graphics().beginFill(_color);
    _arrow->graphics().drawPolygon(ARROW);
    _arrow->graphics().endFill();
    // In a box 100 wide the arrow, 8 wide, stands at 100 - 8 - 3 = 89, which leaves the label 89 -
    // 6 = 83 below.
    _arrow->setPosition(width() - _arrow->width() - INSET, (height() - _arrow->height()) / 2);

    _label->setTextColor(_color);
    _label->setFontSize(_fontSize);
    for (double size = _fontSize; _label->width() > _arrow->x() - 2 * INSET && size > SMALLEST_FONT;)
        _label->setFontSize(--size);
    _label->setPosition(INSET, (height() - _label->height()) / 2);
}

void SimpleComboBox::toggle() {
    // A box that is not on the stage has nowhere to open, so it can only close.
    if (isOpen() || !stage())
        return removeList();
    _list->setSize(width(), numVisibleItems * _list->listItemHeight());
    // The list becomes a child of the stage and so needs stage coordinates. Its size is set first,
    // because opening upwards subtracts its height.
    _list->setPosition(localToGlobal({0, openPosition == OpenPosition::BOTTOM ? height() : -_list->height()}));
    stage()->addChild(_list);
    // The click that opened the list may still bubble up to this listener, which ignores it
    // because its target is the box.
    stage()->addEventListener(MouseEvent::CLICK, {this, &SimpleComboBox::onStageClick});
}

void SimpleComboBox::removeList() {
    // Has to come before the list is detached, since the list then no longer knows its stage. A
    // closed list has none, and nothing happens.
    if (Stage* shownOn = _list->stage())
        shownOn->removeEventListener(MouseEvent::CLICK, {this, &SimpleComboBox::onStageClick});
    _list->removeFromParent();
}

// Closes first, so that listeners of the event find the box closed. With nothing selected the old
// text stays.
void SimpleComboBox::onPick() {
    removeList();
    if (const ListItem* item = selectedItem())
        _label->setText(item->label);
    invalidate();
    dispatchEvent(Event(Event::SELECT));
}

void SimpleComboBox::onStageClick(const MouseEvent& event) {
    // The list lies directly on the stage, so its position compares with the click's stage point.
    // Clicks inside it, such as on its scroll bar, leave it open unless they select something.
    const Rectangle listBox{_list->x(), _list->y(), _list->width(), _list->height()};
    if (event.target() != this && !listBox.contains(event.stagePoint()))
        removeList();
}

} // namespace ks::ui
