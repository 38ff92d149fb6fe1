/*
 * Draws a tick box beside a caption and flips it on a click. `fitCaption` derives the widget's
 * size from the caption, and runs when the label changes and again on each `draw`.
 */
#include "platform/widgets/CheckBox.h"

#include "platform/widgets/Label.h"

namespace ks::inline platform {
namespace {

constexpr double CAPTION_GAP = 3;
constexpr double SMALLEST_BOX = 12;

} // namespace

CheckBox::CheckBox(DisplayObjectContainer* parent, double x, double y, std::string label, Callback<> onChange)
    : Pressable(parent, x, y), caption(make<Label>(nullptr, 0, 0, std::move(label))),
      firstListener(std::move(onChange)) {}

void CheckBox::addChildren() {
    addChild(caption);
    // Handed over rather than copied, so the callback is not kept twice.
    addEventListener(Event::CHANGE, std::exchange(firstListener, {}));
    fitCaption();
}

const std::string& CheckBox::label() const {
    return caption->text();
}

void CheckBox::setLabel(std::string_view text) {
    caption->setText(text);
    fitCaption();
}

// Redraws only on a real change and sends no event; that is left to `clicked`.
void CheckBox::setSelected(bool selected) {
    if (std::exchange(ticked, selected) != selected)
        invalidate();
}

// Follows the letters in whole units: size 15.6 gives 15, size 10 gives 12.
double CheckBox::boxSide() const {
    return std::max(SMALLEST_BOX, std::floor(caption->format().size));
}

void CheckBox::fitCaption() {
    setSize(std::ceil(boxSide() + CAPTION_GAP + caption->width()), boxSide());
}

void CheckBox::draw() {
    fitCaption();
    caption->setX(boxSide() + CAPTION_GAP);
    // Negative when the caption is taller than the box: 18 against 12 gives -3. The hit area below
    // starts there too, and covers the gap as well.
    caption->setY((height() - caption->height()) / 2);
    graphics().clear();
    skin::drawHitArea(graphics(), {0, caption->y(), width(), caption->height()});
    skin::drawCheckBox(graphics(), {0, 0, boxSide(), boxSide()}, ticked, look(), finish());
}

void CheckBox::clicked(MouseEvent&) {
    // Changed before the event goes out, so listeners read the new state.
    setSelected(!ticked);
    dispatchEvent(Event(Event::CHANGE));
}

} // namespace ks::inline platform
