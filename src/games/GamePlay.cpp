/*
 * Advances the level each frame and decides when it is won or lost. It also moves the player
 * between viewing and aiming, follows a shot with the camera and carries out the reinforcement
 * strike. A strike runs from callForBackup through sendBackup, which starts a timed task, to
 * handleSentBackUp and useBackup. The end of the level is not judged while a shot or a strike is
 * under way.
 */
#include "common/Global.h"
#include "common/campaign/Achievements.h"
#include "engine/inputs/StageKeyboardInput.h"
#include "engine/managers/InputManager.h"
#include "game/GameEvent.h"
#include "games/Game.h"
#include "games/GameKernel.h"
#include "games/LevelHud.h"
#include "games/controls/WeaponControl.h"
#include "games/dynamics/Player.h"
#include "games/dynamics/weapons/SiegeWeapon.h"

namespace ks::games {

using game::GameEvent;

namespace {

constexpr int RESTART_KEY = 'R';
constexpr unsigned FRAMES_BETWEEN_WIN_CHECKS = 10;
constexpr unsigned FRAMES_BETWEEN_SURVEYS = 20;
constexpr Millis MAX_ENDING_TIME = 10000;

constexpr Seconds BACKUP_FLIGHT_TIME = 3;

} // namespace

// The player is null until the level runs, so the initialized flag must be tested first. Before
// that, the answer is false for any state.
bool Game::playerIs(std::string_view state) const {
    return initialized && player()->curState() == state;
}

void Game::update() {
    if (!initialized || paused)
        return;
    trackMouse();
    if (gameKernel->keyboard->isDownOnce(RESTART_KEY))
        return reset();
    if (ended() && gameKernel->frame() % FRAMES_BETWEEN_SURVEYS == 0)
        calcDizeroMass();
    // The ending time stands still as well during a shot or a strike, because it is counted inside
    // checkForEnd.
    if (!playerIs(Player::FIRING) && !callingForBackup && !sendingBackup)
        checkForEnd();
    // Whoever heard of the end may have closed the screen.
    if (!initialized)
        return;
    control->update();
    gameKernel->update();
}

/// A level that was lost can still be won, if the last person falls after all.
void Game::checkForEnd() {
    // The win is looked for before the loss, so a castle that is cleared on the same frame as the
    // time runs out counts as won.
    if (gameKernel->frame() % FRAMES_BETWEEN_WIN_CHECKS == 0 && !isWon && player()->checkForWin())
        return win();
    if (ended() || player()->projectilesLeft() > 0)
        return;
    endingTime += gameKernel->deltaTime();
    // The loss comes early once every body is at rest, since nothing more can fall by itself.
    // Otherwise it comes after ten seconds of counted time.
    if (endingTime >= MAX_ENDING_TIME || !gameKernel->space.hasAwakeBody())
        lose();
}

// With 3400 ms counted, 6.6 seconds remain and 7 is returned; with 3600 ms, 6.4 remain and 6 is
// returned.
int Game::getCountDownTime() const {
    return toInt32(roundHalfUp((MAX_ENDING_TIME - endingTime) / MILLIS_PER_SECOND));
}

void Game::win() {
    if (isWon || !initialized)
        return;
    // The flag is set before anyone is told, so a listener that leads back here finds the work
    // done. The event goes out last, because its listeners may close the screen.
    isWon = true;
    player()->onLevelComplete(true);
    hud().showWin();
    dispatchEvent(GameEvent(GameEvent::WIN));
}

void Game::lose() {
    if (isLost || !initialized)
        return;
    // This is set even when the strike turns the loss into a win. That works because win tests
    // isWon and not isLost, and both flags are then true.
    isLost = true;
    if (player()->usedBackup)
        return win();
    player()->onLevelComplete(false);
    hud().showLose();
    dispatchEvent(GameEvent(GameEvent::LOSE));
}

void Game::pause() {
    // The exchange makes a repeated call harmless: the kernel is paused only on the change from
    // running to paused.
    if (gameKernel && !std::exchange(paused, true))
        gameKernel->pause();
}

void Game::resume() {
    if (gameKernel && std::exchange(paused, false))
        gameKernel->resume();
}

void Game::handlePreRender() {
    if (gameKernel->frame() % FRAMES_BETWEEN_SURVEYS == 0)
        gameKernel->calcDizeroBounds();
    if (!playerIs(Player::FIRING) || siegeWeapon()->curState() != SiegeWeapon::LAUNCHED)
        return;
    // When the camera can no longer follow the launched projectiles, the shot counts as an
    // overshoot and firing is ended here.
    if (!camera->follow(gameKernel->dizeroBounds, player()->launchedProjectiles)) {
        common::Global::achievements().submit(common::Achievements::OVERSHOOT_DIZERO);
        player()->stopFiringSiegeWeapon();
    }
}

void Game::handlePlayerStateChange() {
    if (!playerIs(Player::AIMING))
        return;
    control->onStartAiming();
    gameKernel->inputManager->resume();
    gameKernel->calcDizeroBounds();
}

void Game::panCameraToShowAll(double weaponMargin, Callback<> onComplete) {
    gameKernel->calcDizeroBounds();
    camera->panCameraToShowAll(gameKernel->dizeroBounds, {siegeWeapon()->x, siegeWeapon()->y}, weaponMargin,
                               std::move(onComplete));
}

// The state is tested again on arrival, because the player may have left viewing while the camera
// was on its way.
void Game::handlePannedToSiegeWeapon() {
    if (playerIs(Player::VIEWING) && control->takesInput())
        player()->changeState(Player::AIMING);
}

// Does nothing unless the player is aiming, so callForBackup and cancelBackup can call it without
// asking. A pan that is still running is stopped before the one back to the castle starts.
void Game::cancelPlayerAiming() {
    if (!playerIs(Player::AIMING))
        return;
    camera->stopCameraPanning();
    gameKernel->calcDizeroBounds();
    camera->panCameraToShowBounds(gameKernel->dizeroBounds, {});
    player()->changeState(Player::VIEWING);
    siegeWeapon()->unloadProjectiles();
}

void Game::setSelectedProjectiles(int index) {
    if (!initialized)
        return;
    player()->setSelectedProjectileIndex(index);
    const std::string& state = siegeWeapon()->curState();
    // In any other state of the weapon only the selection changes, and nothing is loaded.
    if (control->takesInput() && (state == SiegeWeapon::RELOADING || state == SiegeWeapon::LOADED))
        player()->loadSiegeWeapon(false);
}

bool Game::callForBackup(int index) {
    if (!initialized || fromEditor || callingForBackup || sendingBackup || playerIs(Player::FIRING) || isPanning())
        return false;
    backupIndex = index;
    cancelPlayerAiming();
    hud().onCallForBackup();
    // From here on the weapon gets no input and the end is not judged. The next mouse release
    // gives the target.
    callingForBackup = true;
    return true;
}

void Game::cancelBackup() {
    if (!callingForBackup || sendingBackup || playerIs(Player::FIRING))
        return;
    cancelPlayerAiming();
    hud().onCancelBackup();
    callingForBackup = false;
}

void Game::sendBackup(Point target) {
    if (!initialized || fromEditor || sendingBackup)
        return;
    // This is set when the strike is sent, not when it lands, so a loss at any time afterwards
    // becomes a win.
    player()->usedBackup = true;
    backupPosition = target;
    backupTask = gameKernel->after(BACKUP_FLIGHT_TIME, {this, &Game::handleSentBackUp});
    hud().onSendBackup(BACKUP_FLIGHT_TIME);
    sendingBackup = true;
}

void Game::handleSentBackUp() {
    // The task has run and both marks of the flight are cleared before the blast, so the end of
    // the level can be judged again from the next update.
    backupTask = nullptr;
    sendingBackup = false;
    useBackup();
}

void Game::useBackup() {
    if (!initialized || fromEditor)
        return;
    hud().onUseBackup();
    gameKernel->playSound({{"name", "Bomb"}, {"minIndex", 1}, {"maxIndex", 3}});
    gameKernel->createExplosion(backupPosition.x, backupPosition.y, BACKUP_RADIUS, BACKUP_FORCE);
}

} // namespace ks::games
