/*
 * Picks the control that fits the game's siege weapon and holds the steps that the controls share.
 * A release goes to the weapon's own handler while the player aims, and otherwise to the advance
 * from viewing, or from a finished shot, towards aiming. The player's and the weapon's states
 * decide each step, so the order in which they are changed matters.
 */
#include "games/controls/WeaponControl.h"

#include "games/Game.h"
#include "games/GameKernel.h"
#include "games/controls/BallistaControl.h"
#include "games/controls/CannonControl.h"
#include "games/controls/TrebuchetControl.h"
#include "games/dynamics/Player.h"
#include "games/dynamics/weapons/Ballista.h"
#include "games/dynamics/weapons/Cannon.h"
#include "games/dynamics/weapons/Trebuchet.h"

namespace ks::games {

namespace {
constexpr double APPROACH_MARGIN = 200;
constexpr double RETURN_MARGIN = 300;
} // namespace

std::unique_ptr<WeaponControl> WeaponControl::forWeaponOf(Game& game) {
    // The cast of a null weapon is null too, so a level without one falls through to the base
    // control.
    if (dynamic_cast<Trebuchet*>(game.siegeWeapon()))
        return std::make_unique<TrebuchetControl>(game);
    if (auto* ballista = dynamic_cast<Ballista*>(game.siegeWeapon()))
        return std::make_unique<BallistaControl>(game, *ballista);
    if (auto* cannon = dynamic_cast<Cannon*>(game.siegeWeapon()))
        return std::make_unique<CannonControl>(game, *cannon);
    return std::make_unique<WeaponControl>(game);
}

void WeaponControl::press() {
    recordPress();
}

void WeaponControl::release(bool pressed) {
    if (pressed && isAiming())
        releaseWhileAiming();
    else if (pressed || (player().curState() == Player::FIRING && !actsOnPress()))
        advance();
}

void WeaponControl::advance() {
    // Taken once at the start, because loading and the change of state below would alter the
    // answer.
    const bool shotIsAway = player().curState() == Player::FIRING && weapon().curState() == SiegeWeapon::LAUNCHED;
    if (!takesInput() || !(shotIsAway || player().curState() == Player::VIEWING))
        return;
    if (shotIsAway) {
        player().stopFiringSiegeWeapon();
        game.panCameraToShowAll(RETURN_MARGIN);
    } else {
        // The player's state is not changed on this path; the handler is handed to the camera's
        // pan instead.
        game.panCameraToShowAll(approachMargin(), {&game, &Game::handlePannedToSiegeWeapon});
    }
    if (loadsAhead())
        player().loadSiegeWeapon(false);
    if (shotIsAway)
        player().changeState(Player::AIMING);
}

double WeaponControl::approachMargin() const {
    return APPROACH_MARGIN;
}

Player& WeaponControl::player() const {
    return *game.player();
}

SiegeWeapon& WeaponControl::weapon() const {
    return *game.siegeWeapon();
}

bool WeaponControl::isAiming() const {
    return player().curState() == Player::AIMING;
}

bool WeaponControl::canAim() const {
    return isAiming() && player().canFireProjectile() && !game.ended() && !game.isPanning();
}

double WeaponControl::gravity() const {
    return -game.kernel()->space.gravity().y;
}

void WeaponControl::recordPress() {
    game.mouseDownPos = game.mousePos;
    game.mouseDownViewPos = game.mouseViewPos;
}

// The FIRING state set here is what lets a later advance see that the shot is away.
void WeaponControl::countShot() {
    player().decrementActiveProjectile();
    player().changeState(Player::FIRING);
}

} // namespace ks::games
