/*
 * Keeps the controls at the edges of the stage in place and up to date. `setUp` builds them once
 * on the HUD's layer, so they withdraw together; `update` rolls the score and drives the countdown
 * in each frame, and `layOut` places what depends on the ammunition bar. The countdown hangs below
 * the shot count, so moving or hiding that count affects it too. Clicks go to the menus, to the
 * reinforcements or out as a `HUDEvent`.
 */
#include "games/hud/HudControls.h"

#include "common/Global.h"
#include "engine/events/HUDEvent.h"
#include "game/Links.h"
#include "games/hud/AmmunitionBar.h"
#include "games/hud/HudMenus.h"
#include "games/hud/Reinforcements.h"
#include "games/hud/panels/HudButtons.h"
#include "math/MathEx.h"
#include "platform/display/InputEvents.h"
#include "platform/library/Library.h"
#include "ui/clips/CaptionPlate.h"
#include "ui/clips/InterfaceHider.h"
#include "utils/NumberUtil.h"

#include <fmt/format.h>

namespace ks::games {

using common::Global;
using engine::HUDEvent;
using utils::NumberUtil;

namespace {

constexpr double TEXT_SIZE = 30;
/// The shell's control bar. A click on it must not throw a stone.
constexpr Rectangle CONTROL_BAR{832, 0, 32, 125};
constexpr double FREE_AT_THE_RIGHT = 48;
constexpr double RETRY_SCALE = 0.7;
constexpr Seconds DROP_IN_DELAY = 0.3;
/// The score stands on the ground, which may be as busy as a heap of pebbles.
constexpr Point CAPTION_MARGIN{4, -3};

void openWalkthrough() {
    game::Links::open(Library::main(), "site", "/guide/Keepsmash-Wandrel-Walkthrough");
}

} // namespace

void HudControls::setUp() {
    _buttons = {addCornerButton("HudPauseBtn", "pause_btn", "PAUSE", {this, [this] { hud.menus->showMenu(); }}),
                addCornerButton("HudWalkthroughBtn", "walkthrough_btn", "VIDEO WALKTHROUGH", &openWalkthrough),
                addCornerButton("HudObjectivesBtn", "medals_btn", "MEDALS",
                                {this, [this] { hud.menus->showObjectivesMenu(); }}),
                addCornerButton("HudRetryBtn", "restart_btn", "RESTART", sender(HUDEvent::RESET))};
    // Each button is placed to the left of the one before. Widths of 40 and 30 give left edges 45
    // and 80 from the right side of the stage. The last button is therefore the leftmost, which
    // `covers` relies on.
    for (double right = Global::WIDTH(); const auto& button : _buttons) {
        right -= button->width() + MARGIN;
        button->setPosition(right, Global::HEIGHT() - button->height() - MARGIN);
    }

    _backupBtn = make<HUDConsumable>(&layer());
    _backupBtn->setName("backup_btn");
    _backupBtn->setVisible(!game().fromEditor);
    _backupBtn->addEventListener(MouseEvent::CLICK, {this, [this] { hud.reinforcements->showBackupSelect(); }});
    addToolTip(*_backupBtn, "REINFORCEMENTS", false);

    _shots = makeOutlinedLabel(&layer(), TEXT_SIZE);
    _score = makeOutlinedLabel(&layer(), TEXT_SIZE);
    ui::underlay(_score, CAPTION_MARGIN);
    // Starting at the present score keeps the first frames from counting up from zero.
    _rollingScore = player().score();

    _countDown = addClip(layer(), "HudCountDownGraphic");
    // The countdown is only a picture and takes no clicks; the retry button below it does.
    setLive(*_countDown, false);
    _countDownRetryBtn = addButton(layer(), "WinRetryBtn", "countdown_retry_btn", sender(HUDEvent::RESET));
    _countDownRetryBtn->setScale(RETRY_SCALE);
    // Fills in the score and settles whether the countdown shows. `layOut` cannot run yet, because
    // the ammunition bar is made after this part.
    update();
}

std::shared_ptr<MovieClip> HudControls::addCornerButton(std::string_view symbol, std::string name, std::string toolTip,
                                                        const Callback<>& onClick) {
    auto button = addButton(layer(), symbol, std::move(name), onClick);
    addToolTip(*button, std::move(toolTip));
    return button;
}

void HudControls::layOut() {
    // A button 50 wide gets its left edge 103 from the right side of the stage: 50 + 5 + 48.
    const double left = Global::WIDTH() - _backupBtn->width() - MARGIN - FREE_AT_THE_RIGHT;
    _backupBtn->move(left, hud.ammunition->clearTop(left));
    _backupBtn->invalidate();

    const int shots = player().projectilesLaunched;
    _shots->setText(ui::InterfaceHider::UIHIDE() ? "" : fmt::format("{} shot{}", shots, shots == 1 ? "" : "s"));
    // Centred first, because `clearTop` is asked for the x that results.
    centreOn(*_shots, Global::WIDTH() / 2, _shots->y());
    // While `showShotCount` slides the label in, the tween owns its y; setting it here would make
    // the label jump.
    if (!Tweener::main().isTweening(_shots))
        _shots->setY(hud.ammunition->clearTop(_shots->x()));
}

void HudControls::update() {
    // The eased value keeps its fraction from frame to frame, and only the text is rounded.
    _rollingScore = math::MathEx::ease(_rollingScore, player().score());
    _score->setText(ui::InterfaceHider::UIHIDE() ? "" : "score: " + NumberUtil::comma(roundHalfUp(_rollingScore)));
    _score->move(MARGIN, Global::HEIGHT() - _score->height() - MARGIN);
    updateCountdown();
}

void HudControls::updateCountdown() {
    // Counts only when exactly 0 projectiles are left and the last shot is over; levels from the
    // editor have no countdown.
    const bool counting =
        player().curState() != Player::FIRING && !game().fromEditor && player().projectilesLeft() == 0;
    _countDown->setVisible(counting);
    // The retry button also goes when the shot count has given up its place to the king or the
    // medals.
    _countDownRetryBtn->setVisible(counting && _shots->visible());
    if (!counting)
        return;
    _countDown->setFieldText("label_txt", NumberUtil::comma(game().getCountDownTime()));
    // Each item hangs from the one above. A shot count at y 10 and 30 high puts the countdown at
    // 45; if that is 40 high, the button follows at 90.
    centreOn(*_countDown, Global::WIDTH() / 2, _shots->y() + _shots->height() + MARGIN);
    centreOn(*_countDownRetryBtn, Global::WIDTH() / 2, _countDown->y() + _countDown->height() + MARGIN);
}

bool HudControls::covers(Point point) const {
    // Whole corners are tested rather than single buttons, so a press in the gap between two of
    // them does not reach the level.
    const MovieClip& leftmost = *_buttons.back();
    return CONTROL_BAR.contains(point) || (point.x > leftmost.x() && point.y > leftmost.y()) ||
           (point.x > _backupBtn->x() && point.y < _backupBtn->y() + _backupBtn->height());
}

void HudControls::hideShotCount() {
    _shots->setVisible(false);
}

void HudControls::showShotCount(bool dropIn) {
    _shots->setVisible(true);
    const double top = hud.ammunition->clearTop(_shots->x());
    // Dropping in starts just above the stage, waits 0.3 seconds and slides for 0.2. Otherwise the
    // label is already at its goal and the tween moves nothing.
    _shots->setY(dropIn ? -_shots->height() : top);
    Tweener::main().to(_shots, SLIDE, {.y = top}, {.delay = DROP_IN_DELAY, .ease = Ease::linear});
}

} // namespace ks::games
