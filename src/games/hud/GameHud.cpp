/*
 * Builds the parts of a level's HUD and passes on to them what the level reports. Changes of
 * player and weapon state arrive through two listeners and switch cues, popups and the objectives
 * list. `render` moves the parts that follow the game in each frame, while `updateGraphics` redoes
 * the layout that hangs on the ammunition bar. The parts reach each other through the public
 * members here, so one that is made early must not use a later one while it is being set up.
 */
#include "games/hud/GameHud.h"

#include "common/Global.h"
#include "engine/events/EngineEvents.h"
#include "engine/events/HUDEvent.h"
#include "games/hud/AimingAids.h"
#include "games/hud/AmmunitionBar.h"
#include "games/hud/Briefing.h"
#include "games/hud/CastlePopups.h"
#include "games/hud/HudControls.h"
#include "games/hud/HudMenus.h"
#include "games/hud/LevelEnding.h"
#include "games/hud/Reinforcements.h"
#include "games/hud/StateCues.h"

namespace ks::games {

using common::Global;
using engine::StateEntityEvent;

GameHud::GameHud(engine::Kernel* kernel, std::string_view name, HUDRenderer* parent, Game& game)
    : DisplayObjectHUDRenderer(kernel, name, parent), _game(game) {}

void GameHud::createChildren() {
    // The parts stack their pictures in the order in which they are made.
    hudLayer = container->addChild(make<HudLayer>());
    // The layer comes before the parts because `HudPart::layer()` dereferences it unchecked.
    aids = make<AimingAids>(*this);
    popups = make<CastlePopups>(*this);
    controls = make<HudControls>(*this);
    ammunition = make<AmmunitionBar>(*this);
    cues = make<StateCues>(*this);
    briefing = make<Briefing>(*this);
    menus = make<HudMenus>(*this);
    reinforcements = make<Reinforcements>(*this);
    ending = make<LevelEnding>(*this);

    // The handlers use cues, popups, briefing and menus without a null check, so they are
    // connected only once every part exists.
    _game.player()->addListener(StateEntityEvent::START_STATE, {this, &GameHud::handlePlayerState});
    _game.siegeWeapon()->addListener(StateEntityEvent::START_STATE, {this, &GameHud::handleWeaponState});

    // No state change has reached the handlers yet, so the opening cue is shown directly.
    cues->showViewingState();
    briefing->start();
    ammunition->restoreSelection();
}

void GameHud::tearDown() {
    // The parts go first: sending the king away would otherwise bring on his next line.
    for (Object* part : std::initializer_list<Object*>{aids.get(), popups.get(), controls.get(), ammunition.get(),
                                                       cues.get(), briefing.get(), menus.get(), reinforcements.get(),
                                                       ending.get(), hudLayer.get()})
        if (part)
            part->destroy();
    Global::unshowToolTip();
    Global::unshowCharacterSpeech();
    DisplayObjectHUDRenderer::tearDown();
}

void GameHud::updateGraphics() {
    DisplayObjectHUDRenderer::updateGraphics();
    // `layOut` asks the bar for `clearTop`, so the bar has to be up to date first.
    ammunition->refresh();
    controls->layOut();
}

void GameHud::render(engine::View& view) {
    // The parts move before the base class renders, so that the frame shows their new places.
    popups->update();
    controls->update();
    aids->update();
    reinforcements->update();
    DisplayObjectHUDRenderer::render(view);
}

bool GameHud::showsPanel() const {
    return ending->showsPanel() || menus->showsPanel() || reinforcements->showsPanel();
}

bool GameHud::hitTest(Point point) const {
    // A panel or a waiting king claims the whole stage. Otherwise only the cues, corners and
    // ammunition count, and none of them while the layer is withdrawn: the pointer then reaches
    // the level even in a corner.
    if (showsPanel() || briefing->awaitsKing())
        return true;
    return hudLayer->isLive() && (cues->covers(point) || controls->covers(point) || ammunition->covers(point));
}

// The tests for firing, viewing and aiming stand apart, since each cue must also be taken down
// when any other state starts.
void GameHud::handlePlayerState() {
    const std::string& state = _game.player()->curState();
    if (state == Player::FIRING) {
        cues->showFiringState();
        aids->forgetPath();
    } else {
        cues->unshowFiringState();
    }

    if (state != Player::VIEWING)
        cues->unshowViewingState();
    else if (!briefing->showsObjectives() && !ending->showsPanel() && !Global::showingDialog())
        cues->showViewingState();

    popups->showPeopleArrows(state == Player::AIMING);
    if (state == Player::AIMING) {
        briefing->unshowObjectives();
        cues->showAimingState();
        menus->teachWeaponOrProjectile();
    } else {
        cues->unshowAimingState();
    }
    invalidate();
}

void GameHud::handleWeaponState() {
    invalidate();
    if (_game.siegeWeapon()->curState() == SiegeWeapon::LAUNCHING)
        popups->removeDialog();
    cues->swapCancelShotPicture();
}

void GameHud::onMouseDownEvent() {
    aids->measureFan();
}

void GameHud::onKeyUpEvent(int keyCode) {
    ammunition->handleKey(keyCode);
}

void GameHud::unshowViewingState() {
    cues->unshowViewingState();
}

void GameHud::onCallForBackup() {
    // The layer returns through `onCancelBackup` or, once reinforcements are sent, only when
    // `Reinforcements::land` restores it.
    hudLayer->withdraw(HudLayer::QUICKLY);
}

void GameHud::onCancelBackup() {
    hudLayer->restore();
}

void GameHud::onSendBackup(Seconds flightTime) {
    reinforcements->send(flightTime);
}

void GameHud::onUseBackup() {
    reinforcements->land();
}

void GameHud::showWin() {
    // Closing the selection this way does not restore the layer, which the ending then retires for
    // good.
    reinforcements->unshowBackupSelect();
    ending->showWin();
}

void GameHud::showLose() {
    reinforcements->unshowBackupSelect();
    ending->showLose();
}

void GameHud::handleModifierClick() {
    _game.player()->toggleModifier();
    invalidate();
}

void GameHud::handleWinLevelUpClick() {
    fireOutputEvent(engine::HUDEvent::LEVEL_UP);
}

} // namespace ks::games
