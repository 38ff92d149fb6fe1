/*
 * Runs a siege engine whose arm, chain and ball are three physics bodies, linked by joints to the
 * world and to one another. Activation builds their shapes if need be, enters them into the space
 * and cocks them. After that the state changes drive the rig: onStartState() cocks it, frees it
 * for a launch and keeps the launch point, speed and angle equal to the ball's motion. A shot
 * therefore takes over whatever the ball was doing when the state turned to LAUNCHED.
 */
#include "games/dynamics/weapons/Trebuchet.h"

#include "common/Global.h"
#include "common/campaign/Achievements.h"
#include "engine/dynamics/MetaData.h"
#include "games/GameKernel.h"
#include "math/MathEx.h"

#include <cmath>
#include <numbers>

namespace ks::games {

using math::MathEx;
using physics::Shape;

namespace {
constexpr double COCKED_ARM = MathEx::degToRad(315);
constexpr double COCKED_CHAIN = MathEx::degToRad(180);
constexpr Rectangle COUNTERWEIGHT{0, -50, 100, 100};
constexpr double COUNTERWEIGHT_DENSITY = 2;
constexpr double CHAIN_THICKNESS = 2;
constexpr double CHAIN_DENSITY = 0.1;
constexpr double BALL_RADIUS = 5;
} // namespace

void Trebuchet::defineClass() {
    engine::MetaData::beginEntityDef<Trebuchet, SiegeWeapon>()
        .definePrototypeProperty("armLength", &Trebuchet::armLength)
        .definePrototypeProperty("armWidth", &Trebuchet::armWidth)
        .definePrototypeProperty("armAngVelocity", &Trebuchet::armAngVelocity)
        .definePrototypeProperty("armOffset", &Trebuchet::armOffset)
        .definePrototypeProperty("chainLength", &Trebuchet::chainLength);
}

void Trebuchet::activate() {
    if (isActive() || !isCreated())
        return;
    // Shapes outlive deactivate(), so a second activation must not add them again.
    if (arm.shapes().empty())
        buildRig();
    for (physics::Body* part : {&arm, &chain, &projectile})
        part->setSpace(&gameKernel().space);
    cock();
    SiegeWeapon::activate();
}

void Trebuchet::deactivate() {
    for (physics::Body* part : {&arm, &chain, &projectile})
        part->setSpace(nullptr);
    SiegeWeapon::deactivate();
}

void Trebuchet::buildRig() {
    Shape counterweight = Shape::rectangle(COUNTERWEIGHT);
    counterweight.material.density = COUNTERWEIGHT_DENSITY;
    // The arm's own origin is its pivot. With the default sizes the beam spans x from -170 to 0,
    // and the counterweight spans 0 to 100 on the other side.
    arm.addShape(Shape::rectangle({-armLength, -armWidth / 2, armLength, armWidth}));
    arm.addShape(std::move(counterweight));
    chain.addShape(Shape::box(chainLength, CHAIN_THICKNESS));
    chain.setShapeMaterials({.density = CHAIN_DENSITY});
    projectile.addShape(Shape::circle(BALL_RADIUS));
    for (physics::Body* part : {&arm, &chain, &projectile})
        part->setShapeFilters(GameKernel::trebuchetFilter);
}

void Trebuchet::setTo(double newX, double newY) {
    SiegeWeapon::setTo(newX, newY);
    // Outside a space there is nothing to move yet, and activate() cocks the rig itself.
    if (arm.space())
        cock();
}

/// Puts the rig at rest. The joints are made anew, so that nothing of one swing lingers into the next.
void Trebuchet::cock() {
    const Point pivot = Point{x, y} + armOffset;
    const Point armTip{-armLength, 0};
    const Point chainEnd{chainLength / 2, 0};
    const auto rest = [](physics::Body& part, Point position, double angle) {
        part.setPosition(position);
        part.setRotation(angle);
        part.setVelocity({});
        part.setAngularVelocity(0);
    };
    arm.setAllowRotation(false);
    chain.setAllowRotation(false);
    rest(arm, pivot, COCKED_ARM);
    // Each part is placed from the one before it, so the order matters. Turned by 180 degrees, a
    // chain end of (50, 0) becomes (-50, 0), which puts the chain's centre 50 to the right of the
    // arm's tip and the ball 100 to the right.
    rest(chain, arm.localToWorld(armTip) - chainEnd.rotated(COCKED_CHAIN), COCKED_CHAIN);
    rest(projectile, chain.localToWorld(-chainEnd), 0);
    armToWorld.emplace(arm, gameKernel().space.world(), Point{}, pivot);
    armToChain.emplace(arm, chain, armTip, chainEnd);
    chainToProjectile.emplace(chain, projectile, -chainEnd, Point{});
    armRotation = COCKED_ARM;
    chainRotation = COCKED_CHAIN;
}

void Trebuchet::letSwing() {
    arm.setAllowRotation(true);
    chain.setAllowRotation(true);
    projectile.userData.graphicUpdate = [this](physics::Body&) { trackSling(); };
}

void Trebuchet::trackSling() {
    launchPoint = projectile.position();
    launchVelocity = projectile.velocity().length();
    launchAngle = std::atan2(projectile.velocity().y, projectile.velocity().x);
}

void Trebuchet::onStartState() {
    projectile.userData.graphicUpdate = nullptr;
    // LAUNCHED is left out so that the arm swings on after the release. LAUNCHING is cocked first
    // and then freed, which starts every swing from the same pose.
    if (curState() != LAUNCHED)
        cock();
    if (curState() == LAUNCHING)
        letSwing();
    trackSling();
}

void Trebuchet::startLaunch(bool delayed) {
    SiegeWeapon::startLaunch(delayed);
    gameKernel().playSounds(startSounds);
}

void Trebuchet::fireProjectiles() {
    const bool wasLoaded = isLoaded();
    SiegeWeapon::fireProjectiles();
    // The cocked arm, at 315 degrees, is already past this angle of 225, so the negative velocity
    // is what tells a swing back from the start of a throw.
    const bool swingsBack = arm.rotation() > std::numbers::pi + MathEx::PI_4 && arm.angularVelocity() < 0;
    if (wasLoaded && swingsBack)
        common::Global::achievements().submit(common::Achievements::THROW_UNDERHANDED);
}

void Trebuchet::update(Millis step) {
    SiegeWeapon::update(step);
    armRotation = arm.rotation();
    chainRotation = chain.rotation();
}

} // namespace ks::games
