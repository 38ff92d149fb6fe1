/*
 * Sets a cannon's first aim and finds how far its launch angle can turn before the target falls
 * out of reach. Both searches step away from a given angle and test the speed that each angle
 * needs.
 */
#include "games/dynamics/weapons/Cannon.h"

#include "engine/dynamics/MetaData.h"

#include <cmath>
#include <numbers>

namespace ks::games {

namespace {
constexpr double SEARCH_STRIDE = 0.01;
}

void Cannon::defineClass() {
    engine::MetaData::beginEntityDef<Cannon, SiegeWeapon>().definePrototypeProperty("defaultLaunchAngle",
                                                                                    &Cannon::defaultLaunchAngle);
}

void Cannon::activate() {
    // The aim is set first, so it is complete for whatever the base activation runs.
    launchAngle = defaultLaunchAngle;
    launchVelocity = maxLaunchVelocity;
    SiegeWeapon::activate();
}

double Cannon::getMinLaunchAngle(double gravity, Point from, Point to, double start, bool negated) const {
    return searchAngle(gravity, from, to, start, negated, -SEARCH_STRIDE);
}

double Cannon::getMaxLaunchAngle(double gravity, Point from, Point to, double start, bool negated) const {
    return searchAngle(gravity, from, to, start, negated, SEARCH_STRIDE);
}

double Cannon::searchAngle(double gravity, Point from, Point to, double start, bool negated, double stride) const {
    // The result is the first angle that fails, so it lies up to one stride beyond the true limit,
    // and `start` itself comes back if it already fails. A NaN speed fails every comparison and
    // ends the search too. At most 315 strides of 0.01 are taken before half a turn is passed.
    double angle = start;
    // Speeds repeat after half a turn, so limits that allow every one of them cannot make the search endless.
    while (canLaunchAt(getLaunchVelocity(angle, gravity, from, to, negated)) &&
           std::abs(angle - start) < std::numbers::pi)
        angle += stride;
    return angle;
}

} // namespace ks::games
