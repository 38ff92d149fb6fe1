/*
 * Turns mouse and key events of the stage into calls on the weapon control, the HUD and the
 * reinforcement strike. Each handler first asks takesInput, and the mouse handlers then refresh
 * the mouse position before they decide who gets the event.
 */
#include "common/Global.h"
#include "debug/Debug.h"
#include "engine/views3d/GpuView.h"
#include "games/Game.h"
#include "games/LevelHud.h"
#include "games/controls/WeaponControl.h"
#include "games/dynamics/Player.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"

namespace ks::games {

// Each removal must name the same object and method as its addition. A handler added to one branch
// needs its counterpart in the other, or the stage goes on calling it.
void Game::listenToStage(bool listen) {
    Stage& stage = Stage::current();
    if (listen) {
        stage.addEventListener(MouseEvent::MOUSE_DOWN, {this, &Game::handleMouseDown});
        stage.addEventListener(MouseEvent::MOUSE_UP, {this, &Game::handleMouseUp});
        stage.addEventListener(KeyboardEvent::KEY_UP, {this, &Game::handleKeyUp});
    } else {
        stage.removeEventListener(MouseEvent::MOUSE_DOWN, {this, &Game::handleMouseDown});
        stage.removeEventListener(MouseEvent::MOUSE_UP, {this, &Game::handleMouseUp});
        stage.removeEventListener(KeyboardEvent::KEY_UP, {this, &Game::handleKeyUp});
    }
}

bool Game::takesInput() const {
    return initialized && !debug::Debug::console().isOpen() && !common::Global::showingDialog();
}

/// A finger arrives without having moved there first, so each press and release looks again.
void Game::trackMouse() {
    mousePos = mouse();
    mouseViewPos = gameView->screenToView(mousePos);
    rolledOverHud = hud().hitTest(mousePos);
}

void Game::handleMouseDown() {
    if (!takesInput())
        return;
    trackMouse();
    if (!rolledOverHud && levelTakesInput() && !isPanning())
        control->press();
    mouseDown = true;
    hud().onMouseDownEvent();
    // The press is completed within the same event. The real release that follows finds mouseDown
    // already false and passes that to the control.
    if (control->actsOnPress())
        handleMouseUp();
}

void Game::handleMouseUp() {
    if (!takesInput())
        return;
    trackMouse();
    if (!rolledOverHud && levelTakesInput()) {
        hud().unshowViewingState();
        control->release(mouseDown);
    }
    // While a target is being chosen levelTakesInput is false, so the release that picks it does
    // not also reach the weapon.
    if (callingForBackup) {
        sendBackup(mouseViewPos);
        callingForBackup = false;
    }
    mouseDown = false;
    hud().onMouseUpEvent();
}

void Game::handleKeyUp(const KeyboardEvent& event) {
    if (!takesInput())
        return;
    if (event.keyCode == Key::ESCAPE && fromEditor)
        return edit();

    // Space needs a level that takes input, but Escape cancels aiming without that condition.
    const bool space = event.keyCode == Key::SPACE && levelTakesInput();
    if (playerIs(Player::AIMING) && (space || event.keyCode == Key::ESCAPE)) {
        cancelPlayerAiming();
    } else if (space) {
        hud().unshowViewingState();
        control->advance();
    }
    hud().onKeyUpEvent(event.keyCode);
}

} // namespace ks::games
