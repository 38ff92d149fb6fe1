/*
 * Runs a launcher through its cycle of reloading, loaded, launching and launched.
 * `loadProjectiles` starts the reload, `startLaunch` accepts only a loaded weapon, and
 * `fireProjectiles` hands the shot to the entity manager. The reload and the launch delay share
 * the `pending` task, which is cancelled whenever the load is discarded or fired. Two static
 * functions solve the flight path for an angle or for a speed.
 */
#include "games/dynamics/weapons/SiegeWeapon.h"

#include "engine/display/EntityRenderer.h"
#include "engine/dynamics/MetaData.h"
#include "games/GameKernel.h"
#include "games/dynamics/Player.h"
#include "games/dynamics/blocks/Block.h"
#include "games/events/GameplayEvents.h"

#include <cmath>
#include <numbers>

namespace ks::games {

void SiegeWeapon::defineClass() {
    engine::MetaData::beginEntityDef<SiegeWeapon, StateEntity>()
        .definePrototypeProperty("reloadingDelay", &SiegeWeapon::reloadingDelay)
        .definePrototypeProperty("launchingDelay", &SiegeWeapon::launchingDelay)
        .definePrototypeProperty("launchOffset", &SiegeWeapon::launchOffset)
        .definePrototypeProperty("minLaunchAngle", &SiegeWeapon::minLaunchAngle)
        .definePrototypeProperty("maxLaunchAngle", &SiegeWeapon::maxLaunchAngle)
        .definePrototypeProperty("projectileSpreadAngle", &SiegeWeapon::projectileSpreadAngle)
        .labelled("Angle spread for multiple projectiles")
        .definePrototypeProperty("minLaunchVelocity", &SiegeWeapon::minLaunchVelocity)
        .definePrototypeProperty("maxLaunchVelocity", &SiegeWeapon::maxLaunchVelocity)
        .definePrototypeProperty("startSounds", &SiegeWeapon::startSounds)
        .definePrototypeProperty("firedSounds", &SiegeWeapon::firedSounds);
}

GameKernel& SiegeWeapon::gameKernel() const {
    // Throws `std::bad_cast` if the kernel is of another kind.
    return dynamic_cast<GameKernel&>(*kernel);
}

void SiegeWeapon::createRenderers() {
    if (const auto kind = rendererKind())
        setRenderer(gameKernel().createRenderer(*kind));
}

void SiegeWeapon::createStates() {
    // All four states share one callback, which is not told which of them has begun.
    for (std::string_view state : {RELOADING, LOADED, LAUNCHING, LAUNCHED})
        addState(state, {this, &SiegeWeapon::onStartState});
}

void SiegeWeapon::activate() {
    if (isActive() || !isCreated())
        return;
    updateLaunchPoint();
    StateEntity::activate();
    startState(LAUNCHED);
    // Looked up only here. If there is no player yet, shots are still fired but nobody is
    // notified.
    player = kernel->entityManager->find<Player>();
}

void SiegeWeapon::tearDown() {
    // Also cancels the pending task, which would otherwise call back into a weapon that is torn
    // down.
    discardLoad();
    StateEntity::tearDown();
}

void SiegeWeapon::update(Millis step) {
    StateEntity::update(step);
    updateLaunchPoint();
}

void SiegeWeapon::discardLoad() {
    GameKernel::cancel(pending);
    for (const auto& projectile : std::exchange(loadedProjectiles, {})) {
        // Projectiles that are already active leave through the entity manager. The others were
        // never fired and are destroyed directly.
        if (projectile->isActive())
            kernel->entityManager->remove(projectile);
        else
            projectile->destroy();
    }
}

void SiegeWeapon::loadProjectiles(Blocks projectiles) {
    // Must precede the move, as it empties the list. It also cancels an earlier reload, whose end
    // would mark the new load as ready too soon.
    discardLoad();
    loadedProjectiles = std::move(projectiles);
    changeState(RELOADING);
    pending = gameKernel().after(reloadingDelay, {this, &SiegeWeapon::finishReloading});
}

void SiegeWeapon::finishReloading() {
    changeState(LOADED);
    fireOutputEvent(SiegeWeaponEvent::LOADED);
}

void SiegeWeapon::unloadProjectiles() {
    if (auto* carrier = rendererAs<ProjectileCarrier>())
        carrier->removeProjectile();
    discardLoad();
    changeState(LAUNCHED);
}

void SiegeWeapon::startLaunch(bool delayed) {
    // A second call during the launch finds the state LAUNCHING and does nothing, so the delay is
    // not started twice.
    if (!isLoaded() || curState() != LOADED)
        return;
    changeState(LAUNCHING);
    if (delayed)
        pending = gameKernel().after(launchingDelay, {this, &SiegeWeapon::fireProjectiles});
}

void SiegeWeapon::fireProjectiles() {
    if (!isLoaded())
        return;
    // When called before the delay is over, this keeps the task from firing again later.
    GameKernel::cancel(pending);
    // Centres the fan on the launch angle: three projectiles 0.1 apart around 1.0 leave at 0.9,
    // 1.0 and 1.1. The size is at least 1 here, so the subtraction cannot wrap.
    double angle = launchAngle - projectileSpreadAngle * static_cast<double>(loadedProjectiles.size() - 1) / 2;
    for (const auto& projectile : loadedProjectiles) {
        projectile->setTo(launchPoint.x, launchPoint.y);
        projectile->setVelocity(launchVelocity * std::cos(angle), launchVelocity * std::sin(angle));
        kernel->entityManager->add(projectile);
        angle += projectileSpreadAngle;
    }
    // The player is told while the list is still filled and the state has not yet changed to
    // LAUNCHED.
    if (player)
        player->onSiegeWeaponFire(*this, loadedProjectiles);
    loadedProjectiles.clear();
    changeState(LAUNCHED);
    gameKernel().playSounds(firedSounds);
    fireOutputEvent(SiegeWeaponEvent::FIRED);
}

double SiegeWeapon::getLaunchAngle(double speed, double gravity, Point from, Point to, bool lowerRoot) {
    const Point d = to - from;
    const double squared = speed * speed;
    // Negative under the root means out of reach, and the NaN passes through to the result. At
    // speed 20 and gravity -10, a level target 20 away gives about 346, but one 50 away gives NaN.
    const double root = std::sqrt(squared * squared - gravity * (gravity * d.x * d.x + 2 * d.y * squared));
    // In that example the lower root gives 165 degrees, which half a turn makes 345, or 15 above
    // the horizontal. The upper root gives 105, and so 285.
    const double angle = std::atan2(lowerRoot ? squared - root : squared + root, gravity * d.x);
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

double SiegeWeapon::getLaunchVelocity(double angle, double gravity, Point from, Point to, bool negated) {
    const Point d = to - from;
    const double slope = std::tan(angle);
    // The tangent repeats after half a turn, so 165 and 345 degrees both give 20 for the same
    // target. `negated` lets the caller choose the opposite sign. An angle whose straight line
    // passes below the target gives NaN.
    const double speed = std::sqrt(gravity * d.x * d.x * (1 + slope * slope) / (2 * d.x * slope - 2 * d.y));
    return negated ? -speed : speed;
}

} // namespace ks::games
