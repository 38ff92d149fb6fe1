/*
 * Wraps a TextField, which holds the text, the format and the real size. Width and height are read
 * from that field; the nominal size in Component only catches up in draw, which is when
 * Event::RESIZE goes out. The setters for a single property copy the format, change that property
 * and hand the copy to setFormat.
 */
#include "platform/widgets/Label.h"

#include "platform/text/TextField.h"
#include "platform/widgets/Style.h"

namespace ks::inline platform {
namespace {

template <typename T>
TextFormat with(TextFormat format, T TextFormat::*property, T value) {
    format.*property = std::move(value);
    return format;
}

} // namespace

Label::Label(DisplayObjectContainer* parent, double x, double y, std::string text)
    : Component(parent, x, y), firstText(std::move(text)), field(make<TextField>(Style::current().textFormat())) {}

void Label::addChildren() {
    setMouseEnabled(false);
    setMouseChildren(false);
    field->setAutoSize(TextField::AutoSize::Left);
    field->setText(std::exchange(firstText, {}));
    addChild(field);
}

const std::string& Label::text() const {
    return field->text();
}

void Label::setText(std::string_view text) {
    // Widgets such as ComboBox set the text in each of their draws; an unchanged one asks for no
    // new draw here.
    if (text == field->text())
        return;
    field->setText(text);
    invalidate();
}

const TextFormat& Label::format() const {
    return field->format();
}

void Label::setFormat(const TextFormat& format) {
    if (format == field->format())
        return;
    field->setFormat(format);
    invalidate();
}

void Label::setFont(std::string name) {
    setFormat(with(format(), &TextFormat::font, std::move(name)));
}

void Label::setFontSize(double size) {
    setFormat(with(format(), &TextFormat::size, size));
}

void Label::setTextColor(std::uint32_t color) {
    setFormat(with(format(), &TextFormat::color, color));
}

void Label::setAlign(TextAlign align) {
    setFormat(with(format(), &TextFormat::align, align));
}

void Label::setBold(bool bold) {
    setFormat(with(format(), &TextFormat::bold, bold));
}

void Label::setUnderline(bool underline) {
    setFormat(with(format(), &TextFormat::underline, underline));
}

void Label::setAutoSize(bool autoSize) {
    field->setAutoSize(autoSize ? TextField::AutoSize::Left : TextField::AutoSize::None);
    invalidate();
}

void Label::setWordWrap(bool wrap) {
    field->setWordWrap(wrap);
    invalidate();
}

double Label::width() const {
    return field->width();
}

double Label::height() const {
    return field->height();
}

void Label::setSize(double width, double height) {
    field->setSize(width, height);
    invalidate();
}

/// Tells a box around the label about a size that came from new text.
void Label::draw() {
    // The base setSize, because this class's own would push the size back into the field. It
    // compares with the size of the last draw: text that grew from 40 to 55 wide sends
    // Event::RESIZE, unchanged text sends nothing.
    Component::setSize(width(), height());
}

} // namespace ks::inline platform
