/*
 * Counts a percentage up beside a crown, both drawn from the one field `percent`. Opening the back
 * leads to the buttons, those to the count, and the count to a stamp that depends on the share
 * destroyed. Tweens change the field, and a listener on each frame draws it, also after the stamp,
 * so that the figure follows a castle that is still falling.
 */
#include "games/hud/panels/HUDWinBackupPanel.h"

#include "common/campaign/Level.h"
#include "games/dynamics/Player.h"
#include "platform/core/Numbers.h"
#include "platform/tween/Tweener.h"

namespace ks::games {

namespace {

constexpr double BACK_HEIGHT = 250;
constexpr double CROWN_HEIGHT = 80;
/// From the middle to the crown on one side and the figure on the other.
constexpr double PARTING = 10;
constexpr Point DESTROYED_STAMP{95, 140};
constexpr Point DEMOLISHED_STAMP{97, 145};
constexpr Seconds COUNTING = 0.8;
constexpr Seconds CATCHING_UP = 0.2;

} // namespace

// The share is rounded up to whole tenths: 0.91 gives 10 and passes, 0.9 gives 9 and does not.
bool HUDWinBackupPanel::isDemolition(double share) {
    return std::ceil(share * 10) >= 10;
}

void HUDWinBackupPanel::addChildren() {
    // The count starts from the level's best, or from 0 when there is no level.
    percent = _level ? _level->backupPercent() : 0;
    setWidth(WIDTH);
    _winBack = addBack("DialogBack400x400");
    _winBack->setHeight(BACK_HEIGHT);
    MovieClip& holder = _winBack->holder();

    const auto name = addName(holder, GAP);
    _crown = addClip(holder, "CrownAnimGraphic");
    // The scale comes first, because the position uses the scaled width.
    _crown->setScale(CROWN_HEIGHT / _crown->height());
    _crown->setPosition(CONTENT_WIDTH / 2 - PARTING - _crown->width(), name->y() + name->height() + 2 * GAP);

    _percentLabel = makeLabel(&holder, "0%", 60);
    const auto caption = makeLabel(&holder, "Destroyed", 25);
    // Digits leave the bottom of their line empty.
    const double captionOffset = _percentLabel->height() - 3 * GAP;
    // Figure and caption are centred as one block against the crown's height.
    _percentLabel->move(CONTENT_WIDTH / 2 + PARTING,
                        _crown->y() + (CROWN_HEIGHT - captionOffset - caption->height()) / 2);
    caption->move(_percentLabel->x(), _percentLabel->y() + captionOffset);

    addButtons(BACK_HEIGHT + 2 * GAP);
    centreOn(*_retryBtn, width() * 0.25, _retryBtn->y());
    centreOn(*_continueBtn, width() * 0.75, _continueBtn->y());
}

void HUDWinBackupPanel::draw() {
    _crown->gotoAndStop(toInt32(roundHalfUp(percent * _crown->totalFrames())));
    _percentLabel->setText(numberText(roundHalfUp(percent * 100)) + "%");
}

void HUDWinBackupPanel::show() {
    _winBack->open({this, [this] { showButtons({this, &HUDWinBackupPanel::count}); }});
}

void HUDWinBackupPanel::count() {
    // Read once, so the end of the count and the choice of the stamp rest on the same number even
    // if more falls meanwhile.
    const double share = _player->backupPercent();
    const Callback<> finish{this, [this, share] {
                                if (isDemolition(share))
                                    stamp("WinDemolishedAnim", DEMOLISHED_STAMP, true);
                                else
                                    stamp("WinDestroyedAnim", DESTROYED_STAMP, false);
                            }};
    // When the best so far is not beaten there is nothing to count. The stamp comes at once, and
    // no listener is added, so the best stays on show.
    if (percent >= share)
        return finish();
    Tweener::main().animate(this, COUNTING, {TweenTrack::of("percent", percent, share)},
                            {.ease = Ease::linear, .onComplete = finish});
    addEventListener(Event::ENTER_FRAME, {this, &HUDWinBackupPanel::followCastle});
}

// While the count runs this only draws. Later, whenever no tween is running on the panel, a new
// one starts from the shown share to the present one, so further damage is caught up with in steps
// of 0.2 seconds.
void HUDWinBackupPanel::followCastle() {
    if (!Tweener::main().isTweening(this))
        Tweener::main().animate(this, CATCHING_UP, {TweenTrack::of("percent", percent, _player->backupPercent())},
                                {.ease = Ease::linear});
    draw();
}

} // namespace ks::games
