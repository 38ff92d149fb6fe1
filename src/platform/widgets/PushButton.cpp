/*
 * Lays out a caption and an icon on a drawn face and turns a held press into repeated clicks.
 * Changes to the content pass through `contentChanged`, which refits the width if asked and
 * requests a redraw; `draw` paints the face and then places the content. With auto-repeat,
 * `pressed` starts a timer that `repeat` renews until `released` clears it, and `clicked` drops
 * the click that ends a run of repeats.
 */
#include "platform/widgets/PushButton.h"

#include "platform/core/Numbers.h"
#include "platform/widgets/Label.h"

namespace ks::inline platform {
namespace {

constexpr double SIDE_PADDING = 6;
constexpr double TOP_PADDING = 2;
constexpr double ICON_GAP = 2;
constexpr Millis FIRST_REPEAT_DELAY = 400;
constexpr Millis REPEAT_PERIOD = 70;

} // namespace

PushButton::PushButton(DisplayObjectContainer* parent, double x, double y, std::string label, Callback<> onClick)
    : Pressable(parent, x, y), caption(make<Label>(nullptr, 0, 0, std::move(label))),
      firstListener(std::move(onClick)) {}

void PushButton::init() {
    setSize(100, skin::ROW_HEIGHT);
    Pressable::init();
    addEventListener(MouseEvent::CLICK, std::exchange(firstListener, {}));
}

void PushButton::addChildren() {
    showCaption();
}

void PushButton::showCaption() {
    // An empty caption is left out of the button, so that its text field's box neither takes clicks nor widens the
    // button's bounds over whatever lies next to it, such as a scroll bar's track beside its arrow.
    const bool shown = caption->parent() == this;
    if (!label().empty() && !shown)
        addChildAt(caption, 0);
    else if (label().empty() && shown)
        removeChild(caption);
}

const std::string& PushButton::label() const {
    return caption->text();
}

void PushButton::setLabel(std::string_view text) {
    caption->setText(text);
    showCaption();
    contentChanged();
}

void PushButton::setIcon(std::shared_ptr<DisplayObject> newIcon, IconPlace place) {
    // The old icon may have been given another parent since, and is then left there.
    if (icon && icon->parent() == this)
        removeChild(icon);
    icon = std::move(newIcon);
    iconPlace = place;
    if (icon)
        addChild(icon);
    contentChanged();
}

void PushButton::setGlyph(skin::Glyph newGlyph) {
    glyph = newGlyph;
    invalidate();
}

void PushButton::setSelected(bool selected) {
    if (std::exchange(isSelected, selected) != selected)
        invalidate();
}

void PushButton::setAutoWidth(bool autoWidth) {
    fitsContent = autoWidth;
    contentChanged();
}

Point PushButton::iconSize() const {
    return icon ? Point{icon->width(), icon->height()} : Point{};
}

Point PushButton::captionSize() const {
    return label().empty() ? Point{} : Point{caption->width(), caption->height()};
}

Point PushButton::contentSize() const {
    const Point picture = iconSize(), text = captionSize();
    if (iconPlace == IconPlace::Above)
        return {std::max(picture.x, text.x), picture.y + text.y};
    return {picture.x + text.x + (icon && text.x > 0 ? ICON_GAP : 0), std::max(picture.y, text.y)};
}

void PushButton::contentChanged() {
    if (fitsContent) {
        const Point size = contentSize();
        // A content width of 40.5 gives 41 + 12 = 53. The height never shrinks here, and a caption
        // without an icon leaves it as it is.
        setSize(std::ceil(size.x) + 2 * SIDE_PADDING,
                std::max(height(), icon ? std::ceil(size.y) + 2 * TOP_PADDING : 0));
    }
    invalidate();
}

void PushButton::draw() {
    contentChanged();
    const bool down = isSelected || look() == skin::Look::Down;
    const Rectangle box{0, 0, width(), height()};
    const Point centre = box.centre() + Point{0, down ? 0.5 : 0};
    graphics().clear();
    skin::drawFace(graphics(), box, down ? skin::Look::Down : look(), skin::CORNER_RADIUS, finish());
    skin::drawGlyph(graphics(), centre, glyph, finish());
    placeContent(centre);
}

void PushButton::placeContent(Point centre) {
    // Offsets are from the centre. Side by side, a 16 by 16 icon and a 30 by 12 caption make 48 by
    // 16: the icon spans -24 to -8 across and the caption -6 to 24, which leaves the gap of 2
    // between them.
    const Point half = contentSize() / 2, picture = iconSize(), text = captionSize();
    const bool stacked = iconPlace == IconPlace::Above;
    caption->setX(centre.x + (stacked ? -text.x / 2 : half.x - text.x));
    caption->setY(centre.y + (stacked ? half.y - text.y : -text.y / 2));
    if (icon) {
        const Point corner = centre - (stacked ? Point{picture.x / 2, half.y} : Point{half.x, picture.y / 2});
        const Rectangle bounds = icon->getBounds(this);
        // Shifts the icon by the distance from its visible corner to the wanted one. An icon at x
        // 0 whose bounds start at -8 goes to 18 for a corner at 10.
        icon->setX(icon->x() - bounds.x + corner.x);
        icon->setY(icon->y() - bounds.y + corner.y);
    }
}

void PushButton::pressed(Point) {
    hasRepeated = false;
    if (repeats)
        repeatTimer = Runtime::current().setTimeout(FIRST_REPEAT_DELAY, {this, &PushButton::repeat});
}

void PushButton::released() {
    if (repeats)
        Runtime::current().clearTimer(repeatTimer);
}

void PushButton::repeat() {
    // Renewed before the click is sent, so that a listener that ends the press clears this timer
    // too. While the pointer is off the button the timer keeps running without clicking.
    repeatTimer = Runtime::current().setTimeout(REPEAT_PERIOD, {this, &PushButton::repeat});
    if (isHovered()) {
        hasRepeated = true;
        dispatchEvent(MouseEvent(MouseEvent::CLICK, localToGlobal(mouse()), false));
    }
}

void PushButton::clicked(MouseEvent& event) {
    // Letting go after a run of repeats is not one more click.
    if (!isHeld() && std::exchange(hasRepeated, false))
        event.stopImmediatePropagation();
    else if (toggles)
        setSelected(!isSelected);
}

} // namespace ks::inline platform
