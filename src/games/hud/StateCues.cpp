/*
 * Builds the cues for viewing, aiming and firing, and slides them in and out at the edges of the
 * stage. A show method first destroys what its field still holds, then makes a new object, so
 * showing twice leaves no double. An unshow method hands the object to slideAway, which empties
 * the field at once and lets the object finish its slide alone, so a second unshow finds nothing
 * to do. Firing also withdraws the shared layer, and the matching unshow restores it.
 */
#include "games/hud/StateCues.h"

#include "common/Global.h"
#include "game/GameSettings.h"
#include "games/dynamics/weapons/Catapult.h"
#include "games/dynamics/weapons/Trebuchet.h"
#include "games/hud/AimingAids.h"
#include "platform/display/InputEvents.h"
#include "ui/clips/CaptionPlate.h"
#include "ui/clips/InterfaceHider.h"

namespace ks::games {

using common::Global;

namespace {

constexpr double PROMPT_ALPHA = 0.7;
constexpr Point CAPTION_MARGIN{6, -2};
/// As a share of the stage's height.
constexpr double CANCEL_SHOT_TOP = 0.4;
constexpr double BAR_HEIGHT = 25;
constexpr Seconds BAR_SLIDE = 0.3;

// With the interface hidden the text is empty, but the label is still made, so the rest of the
// viewing state runs unchanged.
std::string_view promptText() {
    if (ui::InterfaceHider::UIHIDE())
        return {};
    return game::GameSettings::isMobile() ? "Tap Anywhere To Start Aiming" : "Click Anywhere To Start Aiming";
}

} // namespace

void StateCues::showViewingState() {
    destroyAndReset(_clickToAim);
    _clickToAim = makeOutlinedLabel(nullptr, 20);
    _clickToAim->setText(promptText());
    _clickToAim->setAlpha(PROMPT_ALPHA);
    layer().addChildAt(_clickToAim, 0);
    // The prompt stands on the ground, which may be as busy as a heap of pebbles.
    ui::underlay(_clickToAim, CAPTION_MARGIN);
    centreOn(*_clickToAim, Global::WIDTH() / 2, Global::HEIGHT());
    slide(*_clickToAim, SLIDE, {.y = Global::HEIGHT() - _clickToAim->height() - GameHud::baseHeight - MARGIN});
}

void StateCues::unshowViewingState() {
    // slideAway dereferences the object, so an empty field has to be caught first.
    if (_clickToAim)
        slideAway(_clickToAim, SLIDE, {.y = Global::HEIGHT()});
}

void StateCues::showAimingState() {
    destroyAndReset(_cancelShot);
    _cancelShot = addClip(layer(), "CancelShotGraphic", {0, CANCEL_SHOT_TOP * Global::HEIGHT()});
    MovieClip* tab = _cancelShot.get();
    // The castle is at that edge too, and what its people say should stay readable.
    layer().setChildIndex(tab, 0);
    tab->setName("cancel_shot_btn");
    tab->setButtonMode(true);
    tab->gotoAndStop(1);
    // As the event goes no further, the mouse-down flag is cleared by hand, before the aiming is
    // cancelled.
    tab->addEventListener(MouseEvent::MOUSE_UP, {this, [this](MouseEvent& event) {
                                                     // The tab is gone by the time the level would ask what was hit.
                                                     event.stopPropagation();
                                                     game().mouseDown = false;
                                                     game().cancelPlayerAiming();
                                                 }});
    // The raw pointer is captured on purpose: a shared one, held by the tab's own listener, would
    // keep the tab alive.
    tab->addEventListener(MouseEvent::ROLL_OVER, {tab, [tab] { tab->gotoAndStop(2); }});
    tab->addEventListener(MouseEvent::ROLL_OUT, {tab, [tab] { tab->gotoAndStop(1); }});
    slideCancelShotIn(false);
}

// Needs a tab in the field. It starts one width past the right edge and ends with its origin on
// that edge: on a stage 800 wide, a tab of 60 goes from 860 to 800.
void StateCues::slideCancelShotIn(bool showsCross) {
    _cancelShot->child("x_mc")->setVisible(showsCross);
    _cancelShot->child("dizero_mc")->setVisible(!showsCross);
    _cancelShot->setX(Global::WIDTH() + _cancelShot->width());
    slide(*_cancelShot, SLIDE, {.x = Global::WIDTH()});
}

void StateCues::unshowAimingState() {
    if (_cancelShot)
        slideAway(_cancelShot, SLIDE, {.x = Global::WIDTH() + _cancelShot->width()});
}

// Slides the tab out, changes its picture out of sight, and slides it back in. Nothing happens
// without a tab, with the pointer over the HUD, or for a catapult. A trebuchet gets the cross
// while LAUNCHING, other weapons while LOADED.
void StateCues::swapCancelShotPicture() {
    if (!_cancelShot || hud.hitTest(game().mousePos) || dynamic_cast<Catapult*>(&weapon()))
        return;
    const bool showsCross =
        weapon().curState() == (dynamic_cast<Trebuchet*>(&weapon()) ? SiegeWeapon::LAUNCHING : SiegeWeapon::LOADED);
    // Puts a tab that is still on its way in at its resting place, so that the slide out has a
    // fixed start.
    _cancelShot->setX(Global::WIDTH());
    slide(*_cancelShot, SLIDE, {.x = Global::WIDTH() + _cancelShot->width()},
          {this, [this, showsCross] { slideCancelShotIn(showsCross); }});
}

std::shared_ptr<MovieClip> StateCues::addBar(double from, double to) {
    auto bar = addClip(container(), "BlackBarGraphic", {0, from});
    container().setChildIndex(bar, 0);
    bar->setWidth(Global::WIDTH());
    bar->setHeight(BAR_HEIGHT);
    slide(*bar, BAR_SLIDE, {.y = to});
    return bar;
}

// The lower bar rises from the top of the HUD's base: with a height of 600 and a base of 100, from
// 500 to 475.
void StateCues::showFiringState() {
    destroyAndReset(_topBar);
    destroyAndReset(_bottomBar);
    const double bottom = Global::HEIGHT() - GameHud::baseHeight;
    _topBar = addBar(-BAR_HEIGHT, 0);
    _bottomBar = addBar(bottom, bottom - BAR_HEIGHT);
    // Comes after the bars, which took index 0 themselves, so that the path lies behind them.
    container().setChildIndex(hud.aids->pathLayer, 0);
    layer().withdraw(HudLayer::QUICKLY);
}

void StateCues::unshowFiringState() {
    // The bars are made and released together, so the upper one answers for both. Without bars the
    // layer was not withdrawn here and must not be restored.
    if (!_topBar)
        return;
    slideAway(_topBar, BAR_SLIDE, {.y = -BAR_HEIGHT});
    slideAway(_bottomBar, BAR_SLIDE, {.y = Global::HEIGHT()});
    layer().restore();
}

} // namespace ks::games
