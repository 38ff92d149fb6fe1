/*
 * Builds and draws the two kinds of button in the ammunition bar. Children are made once in
 * addChildren, and draw then sets frames, alpha and badge from the stored fields, which the
 * setters change before asking for a redraw. Both buttons place their number badge through one
 * helper.
 */
#include "games/hud/panels/HudButtons.h"

#include "common/Global.h"
#include "platform/display/InputEvents.h"
#include "ui/NumberBubble.h"
#include "ui/clips/InterfaceHider.h"

namespace ks::games {

using common::Global;
using ui::NumberBubble;

namespace {

/// Top right corners.
constexpr Point AMMUNITION_BADGE{65, 40};
constexpr Point REINFORCEMENT_BADGE{50, 50};
constexpr double SPENT_ALPHA = 0.5;
constexpr double KING_SCALE = 1.2;

// The badge is drawn before its width is read, because the width depends on the number. It grows
// to the left: with a right edge of 65, a badge 20 wide starts at 45.
void showBadge(NumberBubble& badge, int value, Point topRight) {
    badge.setValue(value);
    badge.draw();
    badge.setPosition(topRight.x - badge.width(), topRight.y);
}

} // namespace

void HUDProjectile::addChildren() {
    setButtonMode(true);
    setMouseChildren(false);
    _graphic = addClip(*this, "HudProjectileBtn");
    _icon = addClip(*_graphic->clip("container_mc"), "HudProjectiles");
    _bubble = make<NumberBubble>(this);
    setSize(_graphic->width(), _graphic->height());
    // The text is read when the pointer arrives, so setToolTip needs no redraw.
    addEventListener(MouseEvent::ROLL_OVER, {this, [this] { Global::showToolTip(_toolTip, *this, false); }});
    addEventListener(MouseEvent::ROLL_OUT, &Global::unshowToolTip);
    if (ui::InterfaceHider::UIHIDE())
        setAlpha(0);
}

void HUDProjectile::draw() {
    // An infinite kind counts as loaded even with a count of 0.
    const bool hasShots = _isInfinite || _count > 0;
    _icon->gotoAndStop(_iconFrame);
    _graphic->gotoAndStop(_selected ? 2 : 1);
    _graphic->setAlpha(hasShots ? 1 : SPENT_ALPHA);
    _icon->setAlpha(_graphic->alpha());
    _bubble->setVisible(hasShots);
    showBadge(*_bubble, _isInfinite ? NumberBubble::INFINITE_COUNT : _count, AMMUNITION_BADGE);
}

void HUDConsumable::addChildren() {
    setButtonMode(true);
    setMouseChildren(false);
    const auto head = addClip(*this, "KingHeadGraphic");
    head->setScale(KING_SCALE);
    _total = make<NumberBubble>(this);
    setSize(head->width(), head->height());
}

void HUDConsumable::draw() {
    showBadge(*_total, NumberBubble::INFINITE_COUNT, REINFORCEMENT_BADGE);
    if (ui::InterfaceHider::UIHIDE())
        setAlpha(0);
}

} // namespace ks::games
