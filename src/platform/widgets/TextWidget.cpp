/*
 * Wraps a `TextField` with an optional frame and passes the field's edits on as its own
 * `Event::CHANGE`. The subclasses set their size and flags in `addChildren`, around the base call
 * that adds the field and attaches the listeners. Edits, focus changes and scrolling only
 * invalidate; `draw` then lays out the field, the frame and the scroll bar.
 */
#include "platform/widgets/TextWidget.h"

#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/widgets/ScrollBar.h"
#include "platform/widgets/Style.h"

namespace ks::inline platform {
namespace {

/// Keeps text off the edge of its frame.
constexpr double FRAME_PADDING = 1;

} // namespace

TextWidget::TextWidget(DisplayObjectContainer* parent, double x, double y, std::string text, Callback<> onChange)
    : Component(parent, x, y), field(make<TextField>(Style::current().textFormat())),
      firstListener(std::move(onChange)) {
    // Set before any listener is attached, so the initial text never reaches `onChange`.
    field->setText(text);
}

void TextWidget::addChildren() {
    addChild(field);
    if (framed) {
        field->setEditable(true);
        field->setTextColor(skin::typedTextColor());
    }
    field->addEventListener(Event::CHANGE, {this, [this] {
                                                invalidate();
                                                dispatchEvent(Event(Event::CHANGE));
                                            }});
    // `draw` picks the look of the well by focus, so both changes need a redraw.
    field->addEventListener(FocusEvent::FOCUS_IN, {this, &TextWidget::invalidate});
    field->addEventListener(FocusEvent::FOCUS_OUT, {this, &TextWidget::invalidate});
    addEventListener(Event::CHANGE, std::exchange(firstListener, {}));
}

const std::string& TextWidget::text() const {
    return field->text();
}

void TextWidget::setText(std::string_view text) {
    if (text == field->text())
        return;
    field->setText(text);
    invalidate();
}

void TextWidget::setAlign(TextAlign align) {
    // Changes a copy of the present format, so that font, size and colour are kept.
    TextFormat format = field->format();
    format.align = align;
    field->setFormat(format);
}

void TextWidget::setMaxChars(int count) {
    field->setMaxChars(count);
}

void TextWidget::setRestrict(std::optional<std::string> pattern) {
    field->setRestrict(std::move(pattern));
}

bool TextWidget::hasFocus() const {
    // Off the stage there is nothing to ask, and the widget counts as unfocused.
    return stage() && stage()->focus() == field;
}

void TextWidget::draw() {
    const double padding = framed ? FRAME_PADDING : 0;
    field->setX(padding);
    // A framed widget 100 wide with nothing reserved gives its field 98. Only the sides are
    // padded; the height is passed on whole.
    field->setSize(width() - 2 * padding - reservedWidth, height());
    graphics().clear();
    if (framed)
        skin::drawWell(graphics(), {0, 0, width(), height()}, hasFocus(), finish());
}

void InputText::addChildren() {
    setSize(100, skin::ROW_HEIGHT);
    textField().setCenteredVertically(true);
    TextWidget::addChildren();
}

void TextArea::addChildren() {
    setSize(200, 100);
    TextWidget::addChildren();
    textField().setMultiline(true);
    textField().setWordWrap(true);
    textField().addEventListener(Event::SCROLL, {this, &TextArea::invalidate});
    // The bar scrolls the field by whole lines. The other way round, the field's `SCROLL` event
    // leads to `draw`, which sets the bar.
    scrollBar = make<ScrollBar>(
        this, 0, 0, Callback<>{this, [this] { textField().setScrollV(toInt32(roundHalfUp(scrollBar->value()))); }});
    scrollBar->setAutoHide(true);
    // The bar's room is always kept free, so that the text does not wrap anew when the bar appears.
    reservedWidth = scrollBar->width();
}

void TextArea::draw() {
    // Has to come first: the line counts read below depend on the size that it gives the field.
    TextWidget::draw();
    TextField& text = textField();
    scrollBar->setX(width() - scrollBar->width());
    scrollBar->setHeight(height());
    scrollBar->setRange(1, text.maxScrollV());
    scrollBar->setPageSize(text.numLines() - text.maxScrollV() + 1);
    scrollBar->setValue(text.scrollV());
}

void TextBlock::addChildren() {
    // Must precede the base call, which would otherwise make the field editable and give it the
    // colour for typed text.
    framed = false;
    setSize(200, 100);
    setMouseEnabled(false);
    setMouseChildren(false);
    textField().setWordWrap(true);
    TextWidget::addChildren();
}

double TextBlock::neededHeight() {
    // A new width reaches the field only in `draw`, so it is set here first to wrap the text for
    // measuring. Without a frame or reserved room it is the same width that `draw` will use.
    textField().setWidth(width());
    return std::ceil(textField().textHeight() + 2 * TextField::GUTTER);
}

} // namespace ks::inline platform
