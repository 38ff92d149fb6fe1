/*
 * Aims the cannon by two points: the recorded press is the target, and the current mouse position
 * bends the arc towards it. A release loads or fires depending on the weapon's state, while the
 * update sets angle and speed in between. The zone around the castle is worked out afresh before
 * each of these tests it, as the castle's bounds can change.
 */
#include "games/controls/CannonControl.h"

#include "games/Game.h"
#include "games/GameKernel.h"
#include "games/LevelHud.h"
#include "games/dynamics/Player.h"
#include "games/dynamics/weapons/Cannon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ks::games {

namespace {
/// The mouse shapes the arc once it is this far from the target.
constexpr double DRAG_THRESHOLD = 10;
constexpr double TANGENT_REACH = 0.1;
// How far around the castle a target may be set.
constexpr double ZONE_BEFORE = 300;
constexpr double ZONE_BEYOND = 400;
} // namespace

// Evaluates the parabola (in Lagrange form) a short step to the right of p1 and takes the
// direction of that chord. For (0, 0), (1, 1) and (2, 0) the height at 0.1 is 0.19, so the angle
// is atan2(0.19, 0.1), about 1.09. A shared x divides by zero, which the finite test turns into
// NaN.
double CannonControl::getTangentAngle(Point p1, Point p2, Point p3) {
    const double x = p1.x + TANGENT_REACH;
    const auto term = [x](Point own, Point a, Point b) {
        return own.y * (x - a.x) * (x - b.x) / ((own.x - a.x) * (own.x - b.x));
    };
    const double y = term(p1, p2, p3) + term(p2, p1, p3) + term(p3, p1, p2);
    const double angle = std::isfinite(y) ? std::atan2(y - p1.y, TANGENT_REACH) : NOT_A_NUMBER;
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

void CannonControl::press() {
    if (!isAiming())
        return recordPress();
    // With a loaded or reloading cannon the press shapes the arc, so the target must stay where it
    // was. The limits below are taken from the target, hence after it is recorded.
    if (cannon.curState() != SiegeWeapon::LOADED && cannon.curState() != SiegeWeapon::RELOADING)
        recordPress();
    const double middle = (cannon.minLaunchAngle + cannon.maxLaunchAngle) / 2;
    mouseDownMinLaunchAngle = cannon.getMinLaunchAngle(gravity(), cannon.launchPoint, game.mouseDownViewPos, middle);
    mouseDownMaxLaunchAngle = cannon.getMaxLaunchAngle(gravity(), cannon.launchPoint, game.mouseDownViewPos, middle);
}

void CannonControl::releaseWhileAiming() {
    if (game.isPanning())
        return;
    game.kernel()->calcDizeroBounds();
    calcCannonBounds();
    if (cannon.curState() == SiegeWeapon::LAUNCHED && inZone(game.mouseViewPos) && inZone(game.mouseDownViewPos)) {
        player().loadSiegeWeapon(false);
    } else if (cannon.curState() == SiegeWeapon::LOADED) {
        player().fireSiegeWeapon(true);
        countShot();
    }
}

void CannonControl::onStartAiming() {
    cannon.launchAngle = cannon.defaultLaunchAngle;
}

void CannonControl::update() {
    // While the view pans, the button counts as up, except when aiming with the mouse outside the
    // zone.
    if (game.isPanning() && (!isAiming() || inZone(game.mouseViewPos)))
        game.mouseDown = false;
    if (!canAim())
        return;
    calcCannonBounds();
    if (inZone(game.mouseViewPos))
        aim();
}

void CannonControl::calcCannonBounds() {
    // A castle at x 1000 that is 200 wide gives a zone 900 wide, from 700 to 1600.
    const engine::AABB& castle = game.kernel()->dizeroBounds;
    game.cannonBounds = {castle.x - ZONE_BEFORE, castle.y - ZONE_BEFORE, castle.width + ZONE_BEFORE + ZONE_BEYOND,
                         castle.height + ZONE_BEFORE + ZONE_BEYOND};
}

bool CannonControl::inZone(Point point) const {
    return game.cannonBounds.contains(point.x, point.y);
}

void CannonControl::aim() {
    double angle = cannon.defaultLaunchAngle;
    if ((game.mouseViewPos - game.mouseDownViewPos).length() > DRAG_THRESHOLD)
        angle = std::clamp(getTangentAngle(cannon.launchPoint, game.mouseDownViewPos, game.mouseViewPos),
                           cannon.minLaunchAngle, cannon.maxLaunchAngle);
    if (!cannon.canLaunchAt(velocityFor(angle)))
        angle = nearestLimitAngle();
    // The speed for the default angle is only a fallback: the one for the chosen angle comes
    // second and overwrites it when finite.
    cannon.launchAngle = angle;
    // A target that no angle reaches leaves the speed as it was, so a shot never leaves without one.
    for (double speed : {velocityFor(cannon.defaultLaunchAngle), velocityFor(angle)})
        if (std::isfinite(speed))
            cannon.launchVelocity = speed;
}

double CannonControl::velocityFor(double angle) const {
    return SiegeWeapon::getLaunchVelocity(angle, gravity(), cannon.launchPoint, game.mouseDownViewPos);
}

/// The middle of the HUD's fan and the line across it cut the plane around the target into four quarters.
double CannonControl::nearestLimitAngle() const {
    const Point drag = game.mouseViewPos - game.mouseDownViewPos;
    const Point middle =
        Point{1, 0}.rotated((game.hud().mouseDownMinWedgeAngle + game.hud().mouseDownMaxWedgeAngle) / 2);
    const Point across{-middle.y, middle.x};
    // Opposite quarters share a limit. With the middle along (1, 0), drags of (1, -1) and (-1, 1)
    // pick the maximum, and (1, 1) and (-1, -1) the minimum.
    return (drag.cross(middle) > 0) == (drag.cross(across) > 0) ? mouseDownMaxLaunchAngle : mouseDownMinLaunchAngle;
}

} // namespace ks::games
