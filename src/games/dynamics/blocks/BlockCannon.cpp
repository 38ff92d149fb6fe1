/*
 * Extends a block with a second body, the barrel, that enters and leaves the physics space along
 * with it. Setting the position, rotation or launch angle places the barrel anew around its pivot.
 * Breaking, exploding, burning and electrifying all end in fire(), which uses up the load and
 * sends a newly prepared block out of the muzzle.
 */
#include "games/dynamics/blocks/BlockCannon.h"

#include "debug/Debug.h"
#include "engine/dynamics/MetaData.h"
#include "games/GameKernel.h"

#include <numbers>

namespace ks::games {

void BlockCannon::defineClass() {
    engine::MetaData::beginEntityDef<BlockCannon, Block>()
        .definePrototypeProperty("launchClassname", &BlockCannon::launchClassname)
        .definePrototypeProperty("launchTargetname", &BlockCannon::launchTargetname)
        .definePrototypeProperty("barrelType", &BlockCannon::barrelType)
        .definePrototypeProperty("barrelOffset", &BlockCannon::barrelOffset)
        .definePrototypeProperty("barrelLength", &BlockCannon::barrelLength)
        .definePrototypeProperty("fireEffectNames", &BlockCannon::fireEffectNames);
}

void BlockCannon::activate() {
    // Without this check a second call would load a spent cannon again, because Block::activate
    // returns early and isActive() is still true.
    if (isActive())
        return;
    Block::activate();
    if (!isActive())
        return;
    loaded = !launchClassname.empty() && !launchTargetname.empty();
    if (barrelType.empty())
        return;
    createBody(barrel, barrelType);
    placeBarrel();
    barrel.setSpace(&gameKernel().space);
    weld.emplace(body, barrel, barrelOffset, Point{}, barrelAngle);
}

void BlockCannon::deactivate() {
    barrel.setSpace(nullptr);
    Block::deactivate();
}

void BlockCannon::onDeath() {
    barrel.setSpace(nullptr);
    Block::onDeath();
}

void BlockCannon::setTo(double newX, double newY) {
    Block::setTo(newX, newY);
    placeBarrel();
}

void BlockCannon::setRotation(double angle) {
    Block::setRotation(angle);
    placeBarrel();
}

void BlockCannon::setLaunchAngle(double angle) {
    barrelAngle = angle;
    // Before activation there is no weld; activate builds it with the angle stored here. Later the
    // joint needs the new phase, or it would pull the barrel back.
    if (weld)
        weld->setPhase(angle);
    placeBarrel();
}

// Reads the entity's pose and not the body's, so the base setters have to run first.
void BlockCannon::placeBarrel() {
    barrel.setRotation(rotation + barrelAngle);
    barrel.setPosition(pivot());
    stopIfEditing(barrel);
}

engine::AABB BlockCannon::getBounds() const {
    return barrel.space() ? body.bounds().united(barrel.bounds()) : body.bounds();
}

void BlockCannon::fire() {
    if (!loaded || launchClassname.empty() || launchTargetname.empty())
        return;
    // Spent before the class is checked, so a wrong name uses up the shot too.
    loaded = false;
    // The name is typed by hand in the editor.
    if (!engine::MetaData::getClassFromClassname(launchClassname)) {
        debug::Debug::warn("A cannon cannot fire the unknown class", launchClassname);
        return;
    }
    // Unturned, with the barrel at 165 degrees, the shot leaves at 345. A barrel length of 40 puts
    // the muzzle at about (38.6, -10.4) from the pivot.
    const double angle = rotation + barrelAngle + std::numbers::pi;
    const Point direction = Point{1, 0}.rotated(angle);
    const Point muzzle = pivot() + direction * barrelLength;

    GameKernel& kernel = gameKernel();
    if (const auto shot = kernel.prepare<Block>(launchClassname, launchTargetname)) {
        shot->setTo(muzzle.x, muzzle.y);
        shot->body.setVelocity(direction * launchVelocity);
        kernel.entityManager->add(shot);
    }
    kernel.playEffectsAt(fireEffectNames, muzzle, angle);
}

void BlockCannon::save(Bundle& bundle) const {
    Block::save(bundle);
    bundle.putString("c", launchClassname);
    bundle.putString("t", launchTargetname);
    bundle.putFloat("a", barrelAngle);
    bundle.putFloat("s", launchVelocity);
}

// Sets the angle without moving the barrel or its weld, so it belongs before activate.
void BlockCannon::restore(const Bundle& bundle) {
    Block::restore(bundle);
    bundle.read("c", launchClassname);
    bundle.read("t", launchTargetname);
    bundle.read("a", barrelAngle);
    bundle.read("s", launchVelocity);
}

} // namespace ks::games
