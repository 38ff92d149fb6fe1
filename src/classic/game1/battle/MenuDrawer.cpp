/*
 * Slides the menu clip between two heights and keeps its quality and sound entries on the right
 * frames. No open flag is stored: the clip's own height tells the state, so a drawer in mid-slide
 * is neither open nor closed.
 */
#include "classic/game1/battle/MenuDrawer.h"

#include "platform/tween/Tweener.h"

namespace ks::classic::game1 {
namespace {

constexpr double OPEN_Y = 0;
constexpr double CLOSED_Y = -120;
/// So near to either end, the drawer counts as there.
constexpr double SLACK = 10;
constexpr Seconds SLIDE = 0.5;

} // namespace

MenuDrawer::MenuDrawer(ContextPtr context, std::shared_ptr<MovieClip> menu, Callback<> onMainMenu)
    : context(std::move(context)), menu(std::move(menu)), onMainMenu(std::move(onMainMenu)) {}

void MenuDrawer::setUp() {
    onClick(*menu, "menuOpen_mc", {this, &MenuDrawer::handleMenuClicked});
    onClick(*menu, "mainMenu_mc", onMainMenu);
    onClick(*menu, "quality_mc", {this, &MenuDrawer::handleQualityClicked});
    onClick(*menu, "sound_mc", {this, &MenuDrawer::toggleSound});
    menu->clip("quality_mc")->gotoAndStop(context->settings().quality());
    showSound();
    putUp();
}

bool MenuDrawer::isOpen() const {
    return menu->y() >= OPEN_Y - SLACK;
}

void MenuDrawer::putUp() {
    // A slide still running would move the clip away from its closed place again.
    context->tweener().killTweensOf(menu);
    menu->setY(CLOSED_Y);
}

void MenuDrawer::handleMenuClicked() {
    const bool opening = menu->y() <= CLOSED_Y + SLACK;
    // Clicks in mid-slide are ignored: at -60 the drawer is at neither end, while at -115 it
    // counts as closed and opens.
    if (!opening && !isOpen())
        return;
    context->tweener().to(menu, SLIDE, {.y = opening ? OPEN_Y : CLOSED_Y}, {.ease = Ease::quadInOut});
    // Sent as the slide begins, not when it ends.
    onMove(opening);
}

/// Only the entry changes: the picture's quality is the shell's business.
void MenuDrawer::handleQualityClicked() {
    menu->clip("quality_mc")->gotoAndStop(context->settings().toggleQuality(menu->stage()));
}

void MenuDrawer::toggleSound() {
    context->toggleSound();
    showSound();
}

void MenuDrawer::showSound() {
    // Read from the context each time, so the entry follows the actual mute state.
    menu->clip("sound_mc")->gotoAndStop(context->isMuted() ? "off" : "on");
}

} // namespace ks::classic::game1
