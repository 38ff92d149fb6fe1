/*
 * Shows the chosen item's label, or a prompt, on a button and puts a list straight on the stage
 * while it is open. The list keeps the items and the selection even while it is off the stage, so
 * the button reads both from it, and its having a parent is what counts as open. A pick travels
 * from the list's Event::SELECT through onPick, which closes the list and sends the box's own.
 */
#include "platform/widgets/ComboBox.h"

#include "platform/display/Stage.h"
#include "platform/widgets/Label.h"

namespace ks::inline platform {
namespace {

constexpr double ARROW_ROOM = 16;

} // namespace

ComboBox::ComboBox(DisplayObjectContainer* parent, double x, double y, std::string prompt, std::vector<ListItem> items)
    : Pressable(parent, x, y), list(make<List>(nullptr, 0, 0, std::move(items))), prompt(std::move(prompt)) {}

void ComboBox::addChildren() {
    setSize(100, skin::ROW_HEIGHT);
    caption = make<Label>(this, skin::TEXT_INDENT);
    list->addEventListener(Event::SELECT, {this, &ComboBox::onPick});
    // The list is the stage's child and would stay there without the box.
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &ComboBox::close});
}

void ComboBox::tearDown() {
    close();
    Pressable::tearDown();
}

void ComboBox::setItems(std::vector<ListItem> items) {
    list->setItems(std::move(items));
    invalidate();
}

void ComboBox::setSelectedIndex(int index) {
    list->selectSilently(index);
    invalidate();
}

void ComboBox::setPrompt(std::string text) {
    prompt = std::move(text);
    invalidate();
}

void ComboBox::setEnabled(bool enabled) {
    Pressable::setEnabled(enabled);
    if (!enabled)
        close();
}

void ComboBox::draw() {
    caption->setText(selectedItem() ? selectedItem()->label : prompt);
    caption->setY((height() - caption->height()) / 2);
    caption->setScrollRect(Rectangle{0, 0, width() - ARROW_ROOM - caption->x(), caption->height()});
    graphics().clear();
    skin::drawFace(graphics(), {0, 0, width(), height()}, isOpen() ? skin::Look::Over : look(), skin::CORNER_RADIUS,
                   finish());
    skin::drawGlyph(graphics(), {width() - ARROW_ROOM / 2 - 1, height() / 2},
                    isOpen() ? skin::Glyph::Up : skin::Glyph::Down, finish());
}

void ComboBox::clicked(MouseEvent&) {
    isOpen() ? close() : open();
}

void ComboBox::open() {
    Stage* shownOn = stage();
    if (!shownOn || items().empty())
        return;
    list->setSize(width(), std::min(visibleItems, list->numItems()) * list->listItemHeight());
    const Point below = localToGlobal({0, height()}), above = localToGlobal({}) - Point{0, list->height()};
    // Opens downwards unless that passes the foot of the stage and there is room above: on a stage
    // 400 high, a box 20 high at y 350 with a list of 120 would reach 490, so the list goes to
    // 230.
    const Point corner = below.y + list->height() > shownOn->stageHeight() && above.y >= 0 ? above : below;
    list->move(corner.x, corner.y);
    // Selects the same item again, to make the next draw scroll to it.
    list->selectSilently(selectedIndex());
    // On the stage the list has no widget around it to take its finish from.
    list->setFinish(finish());
    list->validate();
    shownOn->addChild(list);
    // The capturing listener hears presses on their way down to other objects, the second one
    // those on the bare stage.
    for (const bool capture : {true, false})
        shownOn->addEventListener(MouseEvent::MOUSE_DOWN, {this, &ComboBox::onStagePress}, {.capture = capture});
    invalidate();
}

void ComboBox::close() {
    DisplayObjectContainer* shownOn = list->parent();
    if (!shownOn)
        return;
    for (const bool capture : {true, false})
        shownOn->removeEventListener(MouseEvent::MOUSE_DOWN, {this, &ComboBox::onStagePress}, {.capture = capture});
    shownOn->removeChild(list);
    invalidate();
}

void ComboBox::onPick() {
    close();
    dispatchEvent(Event(Event::SELECT));
}

void ComboBox::onStagePress(MouseEvent& event) {
    const auto* target = event.targetAs<DisplayObject>();
    // A press on the box is left to clicked: closing here would let the click that follows open
    // the list again.
    if (!contains(target) && !list->contains(target))
        close();
}

} // namespace ks::inline platform
