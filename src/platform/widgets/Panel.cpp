/*
 * Draws a filled box and clips what its content holder shows to that box.
 */
#include "platform/widgets/Panel.h"

#include "platform/widgets/Skin.h"
#include "platform/widgets/Style.h"

namespace ks::inline platform {

void Panel::init() {
    // Made before the base `init`, since `content()` hands out this holder and returns null until
    // it exists.
    holder = make<Sprite>();
    holder->setMouseEnabled(false);
    addChild(holder);
    setSize(100, 100);
    Component::init();
}

std::uint32_t Panel::color() const {
    return ownColor.value_or(Style::current().panel);
}

void Panel::setColor(std::uint32_t color) {
    ownColor = color;
    invalidate();
}

void Panel::setShadow(bool shadow) {
    if (std::exchange(hasShadow, shadow) != shadow)
        invalidate();
}

void Panel::setOutline(bool outline) {
    hasOutline = outline;
    invalidate();
}

void Panel::draw() {
    const Rectangle box{0, 0, width(), height()};
    // Set at each draw so that the clip follows the current size.
    holder->setScrollRect(box);
    graphics().clear();
    skin::drawPanel(graphics(), box, color(), {.shadow = hasShadow, .outline = hasOutline});
}

} // namespace ks::inline platform
