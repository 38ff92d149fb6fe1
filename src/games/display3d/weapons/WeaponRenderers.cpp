/*
 * Moves the pictures of four siege engines to match their weapons. The trebuchet and the cannon
 * work out where their parts go on every update, while the ballista and the catapult hand the load
 * to an animation as one of its parts. State changes start and stop those animations and set off
 * the cannon's flash, and tweens smooth the turn towards a new aim. The load is borrowed through
 * the shared base class, at a moment that each engine chooses for itself.
 */
#include "games/display3d/weapons/WeaponRenderers.h"

#include "engine/Kernel.h"
#include "engine/dynamics/Effect.h"
#include "engine/managers/EntityManager.h"
#include "games/dynamics/weapons/Trebuchet.h"
#include "math/MathEx.h"
#include "platform/core/Numbers.h"
#include "platform/display/DisplayObject.h"
#include "platform/tween/Tweener.h"

#include <algorithm>

namespace ks::games {

namespace {

constexpr Seconds AIMING_LAG = 0.1;
constexpr std::string_view LOAD_PART = "projectile";

// The pivot is measured from the engine's position, the next two points from the pivot along the
// turned arm, and the last from the chain's own position.
constexpr Point TREBUCHET_PIVOT{0, -184};
constexpr Point WEIGHT_ON_ARM{47, 4};
constexpr Point CHAIN_ON_ARM{-170, 8};
constexpr Point SLING_ON_CHAIN{0, 100};

constexpr Point BALLISTA_BASE{-36, -26};
constexpr Point BALLISTA_PIVOT{-3, -127};

constexpr Point CANNON_PIVOT{0, -118};
constexpr Point MUZZLE_ON_BARREL{130, -28};

} // namespace

void TrebuchetRenderer::beginUpdate(Millis step) {
    SiegeWeaponRenderer::beginUpdate(step);
    const auto& trebuchet = static_cast<Trebuchet&>(weapon());
    // Kept from before the step, as the starting point from which blended() works towards the
    // current angles.
    _prevArmRotation = trebuchet.armRotation;
    _prevChainRotation = trebuchet.chainRotation;
}

double TrebuchetRenderer::blended(double before, double now) const {
    // At a lerpPercent() of 0.25, angles of 1.0 before and 1.4 now give 1.1.
    return useLerp ? lerpAngle(before, now, lerpPercent()) : now;
}

void TrebuchetRenderer::update(Millis dt, Millis step) {
    SiegeWeaponRenderer::update(dt, step);
    // Borrowed before placeRig(), so that a new load hangs in the sling in the same update. Once
    // the launch starts nothing new is borrowed, but the rig goes on carrying the load until it is
    // released.
    if (isAimed())
        showLoad();
    placeRig();
    place("body", {0, -32});
    placeCarriage({-78, -21}, {87, -21});
}

void TrebuchetRenderer::placeRig() {
    // The weight, the chain and the load all hang from the arm, so without it none of them is
    // placed.
    DisplayObject* arm = place("arm", TREBUCHET_PIVOT);
    if (!arm)
        return;
    const auto& trebuchet = static_cast<Trebuchet&>(weapon());
    const double armAngle = blended(_prevArmRotation, trebuchet.armRotation);
    arm->setRotation(toDegrees(armAngle));
    place("weight", TREBUCHET_PIVOT + WEIGHT_ON_ARM.rotated(armAngle));

    DisplayObject* chain = place("chain", TREBUCHET_PIVOT + CHAIN_ON_ARM.rotated(armAngle));
    if (!chain)
        return;
    const double chainAngle = blended(_prevChainRotation, trebuchet.chainRotation) + math::MathEx::PI_2;
    chain->setRotation(toDegrees(chainAngle));
    // With the arm and the chain both drawn at an angle of 0, the load is at (-170, -184 + 8 +
    // 100), or (-170, -76), from the engine.
    if (projectile())
        projectile()->setPosition(chain->position() + SLING_ON_CHAIN.rotated(chainAngle));
}

int BallistaRenderer::frameForDraw(double velocity, double weakest, double strongest, int frames) {
    // At least 0, so that an animation without frames still gives a valid range to the clamp.
    const int last = std::max(0, frames - 1);
    // With 11 frames, a velocity a quarter of the way up gives 0.75 * 10 = 7.5, hence frame 7. The
    // clamp holds velocities outside the range to the end frames.
    return std::clamp(toInt32((1 - math::MathEx::percent(velocity, weakest, strongest)) * last), 0, last);
}

void BallistaRenderer::activate() {
    SiegeWeaponRenderer::activate();
    // The launcher is not the current animation: update() places it and advances its time itself.
    curAnimation = nullptr;
    _launcherAnim = getAnimationByName("fire");
    if (_launcherAnim)
        _launcherAnim->stop();
}

void BallistaRenderer::onWeaponState() {
    if (!_launcherAnim)
        return;
    if (weaponIs(SiegeWeapon::LAUNCHING)) {
        _launcherAnim->stop();
        _launcherAnim->play();
    } else if (weaponIs(SiegeWeapon::RELOADING) && _launcherAnim->rotation() != weapon().launchAngle) {
        _launcherAnim->stop();
        // Spreads the turn over the reload delay instead of the short lag that is used once the
        // weapon is loaded.
        turnToAim(weapon().reloadingDelay);
    } else if (weaponIs(SiegeWeapon::LOADED)) {
        _launcherAnim->pause();
        _launcherAnim->setRotation(weapon().launchAngle);
        // The rotation has just been set exactly; a turn still running would move it away again.
        Tweener::main().killTweensOf(this);
    }
}

void BallistaRenderer::onProjectileChange() {
    // Null is passed on too, when the load is fired or removed.
    if (_launcherAnim)
        _launcherAnim->setPartDisplayObject(LOAD_PART, projectile());
}

void BallistaRenderer::turnToAim(Seconds time) {
    // The launcher's rotation is in radians and the tween's in degrees, hence the conversions both
    // ways. The shortest turn from 170 to -170 degrees is 20, not 340.
    const TweenTrack turn{.name = "rotation",
                          .get = [this] { return toDegrees(_launcherAnim->rotation()); },
                          .set = [this](double degrees) { _launcherAnim->setRotation(toRadians(degrees)); },
                          .to = toDegrees(weapon().launchAngle),
                          .shortestTurn = true};
    // Filed under `this`, which is the key by which onWeaponState() ends it.
    Tweener::main().animate(this, time, {turn}, {.ease = Ease::quadInOut});
}

void BallistaRenderer::update(Millis dt, Millis step) {
    SiegeWeaponRenderer::update(dt, step);
    place("base", BALLISTA_BASE);
    place("frame", BALLISTA_BASE);
    placeCarriage({-104, -21}, {69, -21});
    // Without a launcher there is no part to carry the load, so it is not borrowed either.
    if (!_launcherAnim)
        return;

    if (isAimed())
        showLoad();
    _launcherAnim->setX(x + BALLISTA_PIVOT.x);
    _launcherAnim->setY(y + BALLISTA_PIVOT.y);
    if (const SiegeWeapon& ballista = weapon(); weaponIs(SiegeWeapon::LOADED) && _launcherAnim->numFrames() > 0) {
        _launcherAnim->setCurrentFrame(frameForDraw(ballista.launchVelocity, ballista.minLaunchVelocity,
                                                    ballista.maxLaunchVelocity, _launcherAnim->numFrames()));
        // A turn's target is fixed when it starts, so a moved aim is noticed here, on each update
        // until the two angles agree.
        if (_launcherAnim->rotation() != ballista.launchAngle)
            turnToAim(AIMING_LAG);
    }
    // The update counts in milliseconds and the animation in seconds.
    _launcherAnim->advanceTime(dt / MILLIS_PER_SECOND);
}

void CannonRenderer::onWeaponState() {
    const auto barrel = getDisplayObjectByName("barrel");
    // Flashes only when the shot has just left LAUNCHING, not when LAUNCHED is entered from some
    // other state.
    if (!barrel || !weaponIs(SiegeWeapon::LAUNCHED) || weapon().prevState() != SiegeWeapon::LAUNCHING)
        return;
    // Taken from the drawn barrel rather than the launch angle, as the barrel may still be turning
    // and the flash must sit on its end. At 0 degrees that is (130, -146) from the engine.
    const double angle = toRadians(barrel->rotation());
    const Point muzzle = barrel->position() + MUZZLE_ON_BARREL.rotated(angle);
    const auto flash = kernel->entityManager->createAt<engine::Effect>("cannon_fire", muzzle.x, muzzle.y, true, false);
    flash->setRotation(angle);
    kernel->entityManager->add(flash);
}

void CannonRenderer::update(Millis dt, Millis step) {
    SiegeWeaponRenderer::update(dt, step);
    const double aim = toDegrees(weapon().launchAngle);
    // Both parts are placed in every state, but turn only until the launch starts.
    for (const std::string_view name : {"arm", "barrel"})
        if (DisplayObject* part = place(name, CANNON_PIVOT); part && isAimed() && part->rotation() != aim)
            Tweener::main().to(part, AIMING_LAG, {.shortRotation = aim}, {.ease = Ease::quadInOut});
    if (const auto barrel = getDisplayObjectByName("barrel"))
        placeGears(barrel->rotation());
    place("base", {0, -22});
    placeCarriage({-95, -22}, {93, -22});
}

void CannonRenderer::placeGears(double barrelDegrees) {
    if (DisplayObject* barrelWheel = place("barrel_wheel", CANNON_PIVOT)) {
        // At a barrel rotation of -30 degrees this wheel is at -30, the cog at 30 and the hand
        // wheel at -15.
        barrelWheel->setRotation(barrelDegrees);
        if (DisplayObject* cog = place("cog", {0, -71}))
            cog->setRotation(-barrelDegrees);
    }
    if (DisplayObject* handWheel = place("hand_wheel", {27, -42}))
        handWheel->setRotation(barrelDegrees / 2);
}

void CatapultRenderer::activate() {
    SiegeWeaponRenderer::activate();
    restart("reload");
    // restart() has set it playing; at the start it should only stand ready.
    if (curAnimation)
        curAnimation->stop();
}

void CatapultRenderer::restart(std::string_view animation) {
    // A missing animation leaves this null, and the load is then not handed to any.
    curAnimation = getAnimationByName(animation);
    if (!curAnimation)
        return;
    curAnimation->stop();
    curAnimation->play();
}

void CatapultRenderer::onWeaponState() {
    if (weaponIs(SiegeWeapon::RELOADING)) {
        // Before the restart, while the current animation is still the one that holds the load, so
        // that it is the one told to let go.
        removeProjectile();
        restart("reload");
    } else if (weaponIs(SiegeWeapon::LAUNCHING)) {
        // Must precede showLoad(), which gives the picture to whichever animation is current.
        restart("fire");
        if (curAnimation)
            showLoad();
    }
}

void CatapultRenderer::onProjectileChange() {
    if (curAnimation)
        curAnimation->setPartDisplayObject(LOAD_PART, projectile());
}

} // namespace ks::games
