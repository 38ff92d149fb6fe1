/*
 * Keeps a number in step with an editable field and two repeating arrows. Each edit goes through
 * `onEdit`, which takes the number over only if it lies within the range and leaves the text
 * alone; Enter or loss of focus goes through `endTyping`, which settles the text. Arrows and
 * settled typing meet in `changeTo`, which reports a change, while `setValue` sends no event
 * itself.
 */
#include "platform/widgets/NumericStepper.h"

#include "platform/text/TextField.h"
#include "platform/widgets/PushButton.h"
#include "platform/widgets/TextWidget.h"

namespace ks::inline platform {
namespace {

constexpr double ARROW_WIDTH = 13;
constexpr int LONGEST_NUMBER = 16;

} // namespace

NumericStepper::NumericStepper(DisplayObjectContainer* parent, double x, double y, Callback<> onChange)
    : Component(parent, x, y), firstListener(std::move(onChange)) {}

void NumericStepper::addChildren() {
    const auto arrow = [this](const char* name, skin::Glyph glyph, double steps) {
        auto button =
            make<PushButton>(this, 0, 0, "", Callback<>{this, [this, steps] { changeTo(current + steps * step); }});
        button->setName(name);
        button->setGlyph(glyph);
        button->setAutoRepeat(true);
        return button;
    };
    setSize(80, skin::ROW_HEIGHT);
    input = make<InputText>(this, 0, 0, "0", Callback<>{this, &NumericStepper::onEdit});
    input->setRestrict("0-9.\\-");
    input->setMaxChars(LONGEST_NUMBER);
    input->addEventListener(FocusEvent::FOCUS_OUT, {this, &NumericStepper::endTyping});
    input->addEventListener(KeyboardEvent::KEY_DOWN, {this, [this](KeyboardEvent& event) {
                                                          if (event.keyCode == Key::ENTER)
                                                              endTyping();
                                                      }});
    upButton = arrow("up_btn", skin::Glyph::Up, 1);
    downButton = arrow("down_btn", skin::Glyph::Down, -1);
    addEventListener(Event::CHANGE, std::exchange(firstListener, {}));
}

void NumericStepper::setValue(double value) {
    value = range.clamped(std::isnan(value) ? 0 : value);
    // Owners often hand back the value they were just told of; that must not turn a half-typed "1." into "1".
    if (typing && value == current)
        return;
    typing = false;
    current = value;
    input->setText(numberText(tidied(current)));
}

void NumericStepper::setRange(double minimum, double maximum) {
    range = {minimum, maximum};
    setValue(current);
}

void NumericStepper::setEditable(bool editable) {
    input->textField().setEditable(editable);
}

void NumericStepper::changeTo(double value) {
    const double before = current;
    // Cleared first, or `setValue` would return early for an unchanged number and leave unfinished
    // text such as "1." in the field.
    typing = false;
    setValue(tidied(value));
    if (current != before)
        dispatchEvent(Event(Event::CHANGE));
}

void NumericStepper::onEdit() {
    typing = true;
    const double typed = parseLeadingNumber(input->text());
    // NaN fails the first test, since it equals nothing, so `current` stays as it was. With a
    // range of 0 to 10, typing "25" takes over 2 and then ignores 25, until `endTyping` pulls it
    // in to 10.
    if (typed == range.clamped(typed) && std::exchange(current, typed) != typed)
        dispatchEvent(Event(Event::CHANGE));
}

void NumericStepper::endTyping() {
    const double typed = parseLeadingNumber(input->text());
    if (typing)
        changeTo(std::isnan(typed) ? current : typed);
}

void NumericStepper::draw() {
    // Neighbours overlap by a unit, so that they share one edge.
    const double middle = std::floor(height() / 2), arrowsX = width() - ARROW_WIDTH;
    // At 80 by 20 the field is 68 wide and the arrows start at 67; the upper one covers 0 to 11
    // and the lower one 10 to 20.
    input->setSize(arrowsX + 1, height());
    upButton->move(arrowsX, 0);
    upButton->setSize(ARROW_WIDTH, middle + 1);
    downButton->move(arrowsX, middle);
    downButton->setSize(ARROW_WIDTH, height() - middle);
}

} // namespace ks::inline platform
