/*
 * Sets the ballista's angle and speed once a frame from the mouse, and fires on release with
 * whatever the last update left there. A press pulls back only a loaded ballista; a press outside
 * aiming is just recorded.
 */
#include "games/controls/BallistaControl.h"

#include "games/Game.h"
#include "games/GameKernel.h"
#include "games/dynamics/Player.h"
#include "games/dynamics/weapons/Ballista.h"
#include "math/MathEx.h"
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ks::games {

namespace {
constexpr Millis FULL_CHARGE_TIME = 3000;
}

void BallistaControl::press() {
    if (!isAiming())
        recordPress();
    else if (ballista.curState() == SiegeWeapon::LOADED)
        ballista.pullBack();
}

void BallistaControl::releaseWhileAiming() {
    if (ballista.curState() != SiegeWeapon::LOADED)
        return;
    player().fireSiegeWeapon(true);
    countShot();
}

void BallistaControl::update() {
    if (game.isPanning())
        game.mouseDown = false;
    if (!canAim())
        return;
    const double angle = SiegeWeapon::getLaunchAngle(ballista.maxLaunchVelocity, gravity(), ballista.launchPoint,
                                                     game.mouseViewPos, true);
    // NaN means that no angle reaches the mouse, and the last angle then stays. Otherwise the
    // angle is turned by half a circle before it is clamped.
    if (!std::isnan(angle))
        ballista.launchAngle = std::clamp(angle + std::numbers::pi, ballista.minLaunchAngle, ballista.maxLaunchAngle);

    // Letting go, or moving onto the HUD, drops the draw to zero. At 1500 of 3000 the share is
    // 0.5, which eases to 0.75.
    const bool drawing = game.mouseDown && !game.rolledOverHud;
    ballistaTime = drawing ? std::min(ballistaTime + game.kernel()->deltaTime(), FULL_CHARGE_TIME) : 0;
    ballista.launchVelocity = math::MathEx::interpose(Ease::quadOut(ballistaTime / FULL_CHARGE_TIME),
                                                      ballista.minLaunchVelocity, ballista.maxLaunchVelocity);
}

} // namespace ks::games
