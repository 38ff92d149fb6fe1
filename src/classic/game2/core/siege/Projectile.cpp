/*
 * Carries a projectile from the sling to its end: create puts it into the space,
 * performLaunchAction starts its flight, and the physics callbacks then drive fuse, parachute,
 * contacts, picture and lifetime. Most endings run through explode or directly to kill, which asks
 * the level to remove it. The `game` pointer doubles as the sign of life: tearDown clears it, and
 * the public actions and collision callbacks check it first. Flags set on entry keep launch and
 * explosion from happening twice.
 */
#include "classic/game2/core/siege/Projectile.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/core/LevelHost.h"
#include "classic/game2/core/bodies/GameBlock.h"
#include "classic/game2/core/bodies/Impact.h"
#include "classic/game2/core/siege/Trebuchet.h"
#include "classic/game2/enums/ProjectileMaterial.h"
#include "classic/game2/utils/CameraSprite.h"
#include "classic/physics/Physics.h"
#include "classic/physics/dynamics/joints/PinJoint.h"
#include "classic/physics/space/Space.h"
#include "math/MathEx.h"
#include "platform/core/Numbers.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"

#include <algorithm>
#include <utility>

namespace ks::classic::game2 {
namespace {

using math::MathEx;
using physics::Vector2D;
using PM = ProjectileMaterial;

constexpr unsigned FUSE_FRAMES = 280;
constexpr double BLAST_RADIUS = 100, BOMB_FORCE = 1'500'000, MINI_BOMB_FORCE = 1'000'000;
constexpr double SPLASH_RADIUS = 25, FROST_RADIUS = 150, LAVA_RADIUS = 10;
// The inverse portal uses the same figure with its sign turned.
constexpr double PORTAL_FORCE = 300'000;

constexpr double PARACHUTE_CORD = 45;
/// Units a frame.
constexpr double PARACHUTE_SINK = 2;

constexpr int MINI_BOMBS = 5;
/// They pass through each other.
constexpr std::uint32_t MINI_BOMB_GROUP = 10;
constexpr double FAN_START_DEGREES = 247.5, FAN_STEP_DEGREES = 9, FAN_DISTANCE = 40, FAN_SPEED = 300;

/// The marker would shrink to nothing at this height above the view, but stops at half.
constexpr double MARKER_FADE_HEIGHT = 400;
constexpr double LOUDEST_IMPACT = 0.5;

} // namespace

// An unknown code throws here. The material is taken from the kind's table entry rather than from
// the argument, so it does not depend on the caller's text staying alive.
Projectile::Projectile(LevelHost& game, std::string_view code)
    : material(ProjectileKind::of(code).code), mass(ProjectileKind::of(code).mass), kind(ProjectileKind::of(code)),
      game(&game) {
    // Collision callbacks get only a body, and find the projectile behind it through this pointer.
    userData = this;
}

void Projectile::create(Vector2D position, std::optional<unsigned> lifetime) {
    life = lifetime;
    picture = PM::getGraphic(game->context().library(), material);
    picture->setPosition(position.toPoint());

    addShape(kind.createShape());
    // This is the mass on the sling; performLaunchAction swaps it for the flight mass, which for
    // the large stone means 30 becoming 1000.
    setMass(mass);
    if (material == PM::MINI_BOMB)
        group = MINI_BOMB_GROUP;
    physics::Physics::addBody(game->space.get(), *this, position.x, position.y);
    if (material == PM::WOOD)
        setAngle(game->context().rules.bodies.logStartAngle);
}

void Projectile::tearDown() {
    // Needs the level's space, so it comes before `game` is cleared. The exchange empties the
    // member but keeps the joint alive until the call returns.
    if (parachuteJoint)
        game->space->removeJoint(*std::exchange(parachuteJoint, nullptr));
    destroyAndReset(marker);
    destroyAndReset(picture);
    game = nullptr;
    RigidBody::tearDown();
}

bool Projectile::hasLitFuse() const {
    return material == PM::FUSE_BOMB && hasLaunched;
}

void Projectile::performLaunchAction() {
    if (!game || std::exchange(hasLaunched, true))
        return;
    // Reads hasLaunched, which the check above has just set, so it is true for each fuse bomb
    // here.
    if (hasLitFuse())
        game->context().keepLooping(FUSE_SOUND);
    setMass(kind.flightMass);
    isSensor = kind.isPotion() && game->context().rules.bodies.potionsAreSensors;
}

// A click that does nothing is not used up: a remote bomb still loaded in the trebuchet returns
// false and can be set off later.
bool Projectile::performClickAction() {
    if (!game || hasClicked)
        return false;
    if (material == PM::PARACHUTE_BOMB)
        openParachute();
    else if (material == PM::REMOTE_BOMB && game->trebuchet->loadedProjectile() != this)
        explode();
    else
        return false;
    hasClicked = true;
    return true;
}

void Projectile::openParachute() {
    // The canopy opens opposite to the motion: a velocity of (3, 4) puts it at (-27, -36) from the
    // body. A body at rest has no direction to normalise, so the canopy goes straight up.
    const Vector2D backwards = v.equalsZero() ? Vector2D{0, -1} : -v.normalize();
    parachuteJoint = std::make_shared<physics::PinJoint>(game->space->defaultStaticBody(), *this,
                                                         p + backwards * PARACHUTE_CORD, Vector2D{});
    parachuteJoint->dist = PARACHUTE_CORD;
    game->space->addJoint(parachuteJoint);
    // Hanging still it would fall asleep, and then sink through everything.
    allowToSleep = false;
    wake(game->space->stamp());
    picture->gotoAndPlay(2);
    game->context().sound().play("ParachuteOpenSnd", 0.6);
}

void Projectile::explode() {
    // The flag is set before anything happens, so a further call during or after the blast returns
    // here.
    if (!game || std::exchange(exploded, true))
        return;
    switch (kind.explosion) {
    case Explosion::None: break;
    case Explosion::Bomb: blast(1.5, BOMB_FORCE); break;
    case Explosion::MiniBomb: blast(1, MINI_BOMB_FORCE); break;
    case Explosion::Fragments: scatterMiniBombs(); break;
    case Explosion::Portal: openPortal(PORTAL_FORCE); break;
    case Explosion::InversePortal: openPortal(-PORTAL_FORCE); break;
    case Explosion::Fire:
        breakPotion("FireExplosionAnim", 1.5);
        game->burn(p, SPLASH_RADIUS);
        break;
    case Explosion::Ice:
        breakPotion("FreezeExplosionAnim", 2);
        game->freeze(p, FROST_RADIUS);
        break;
    case Explosion::Lightning:
        breakPotion("LightningExplosionAnim", 1);
        game->electrocute(p, SPLASH_RADIUS);
        break;
    case Explosion::Acid:
        breakPotion("AcidExplosionAnim", 1.5);
        game->acidMelt(p, SPLASH_RADIUS);
        break;
    case Explosion::Feathers:
        game->context().sound().play("ChickenSnd", 0.5);
        game->addEffect("BloodExplosionAnim", p, 0.5);
        break;
    }
    if (material == PM::REMOTE_BOMB)
        game->context().report(Feat::RemoteBombExploded);
    // Comes last because removal ends the tie to the level, which the effects and the report above
    // still need. Kinds without an explosion are simply removed.
    kill();
}

void Projectile::blast(double effectScale, double force) {
    game->context().sound().play("BombExplodeSnd", 0.4);
    game->addEffect("BombExplosionAnim", p, effectScale);
    // With no force, only the sound and the picture remain; scatterMiniBombs uses that for its own
    // burst.
    if (force > 0)
        game->explode(p, BLAST_RADIUS, force, true);
}

void Projectile::breakPotion(std::string_view effect, double scale) {
    game->context().sound().play("PotionVialBreakSnd");
    game->addEffect(effect, p, scale);
}

void Projectile::openPortal(double force) {
    // The rear half goes to the back layer, so the portal is drawn in two depths; the other effect
    // is added by breakPotion.
    game->addEffect("PortalBackAnim", p, 1, game->backLayer.get());
    breakPotion(LevelHost::PORTAL_EFFECT, 1);
    game->addForceEffect({.point = p, .force = force, .life = 520, .radius = 250, .radiusInc = 0.6, .delay = 60});
}

void Projectile::scatterMiniBombs() {
    for (int i = 0; i < MINI_BOMBS; ++i) {
        // The five directions run from 247.5 to 283.5 degrees in steps of 9. Each bomb starts 40
        // units out along its direction and flies the same way.
        const Vector2D direction = Vector2D{1, 0}.rotate(FAN_START_DEGREES + FAN_STEP_DEGREES * i);
        const auto bomb = game->createProjectile(PM::MINI_BOMB, p + direction * FAN_DISTANCE);
        bomb->v = direction * FAN_SPEED;
        // A draw of 0 gives a spin of -10, and 0.5 gives none.
        bomb->w = -10 + 20 * game->luck.next();
        // Launched at once, as it never lies on a sling, so it takes its flight mass straight
        // away.
        bomb->performLaunchAction();
        game->addProjectile(bomb);
    }
    blast(1, 0);
}

void Projectile::kill() {
    if (game)
        game->removeProjectile(*this);
}

void Projectile::onStartCollision(RigidBody& other) {
    const auto* sibling = dynamic_cast<const Projectile*>(other.userData);
    // Contacts with the trebuchet or with a projectile of the same material count for nothing, so
    // pieces of one cluster do not set each other off.
    if (!game || game->trebuchet->isBodyOf(other) || (sibling && sibling->material == material))
        return;
    if (auto* block = dynamic_cast<GameBlock*>(other.userData))
        strike(*block);
    else
        game->context().playAnyOf("ImpactGround", impact::SOUND_VARIANTS, impact::volume(*this, LOUDEST_IMPACT));

    // Once true it stays true. A contact before the throw line makes its sound, but does not set
    // off a bomb that explodes on contact.
    hasCollided = hasCollided || game->trebuchet->isPastThrowLine(p.x);
    if (hasCollided && kind.explodesOnContact)
        explode();
}

void Projectile::strike(GameBlock& block) {
    // Puts back the velocity from before the frame's steps, so a frozen block does not slow the
    // projectile.
    if (block.isFrozen)
        v = prevV;
    if (!kind.impactSound.empty())
        game->context().playAnyOf(kind.impactSound, impact::SOUND_VARIANTS, impact::volume(*this, LOUDEST_IMPACT));
    if (material == PM::LAVA_BOMB) {
        // The flame effect is for blocks not yet burning, while the burning itself is applied at
        // each strike.
        if (!block.isOnFire)
            game->addEffect("FireExplosionAnim", p, 0.5);
        game->burn(p, LAVA_RADIUS);
    }
}

void Projectile::onPreStep() {
    // Recorded before the steps change the velocity; strike relies on it.
    prevVel = v.magnitude2();
    prevV = v;
    // Counts only after the launch, and goes off at the 280th count.
    if (hasLitFuse() && ++fuseFrames >= FUSE_FRAMES) {
        explode();
    } else if (parachuteJoint) {
        // Body and anchor sink by the same amount, so the cord keeps its length and the swing is
        // undisturbed.
        p.y += PARACHUTE_SINK;
        parachuteJoint->anchr1.y += PARACHUTE_SINK;
    }
}

void Projectile::onPostPhysicsStep(double dt) {
    if (!game)
        return;
    if (parachuteJoint) {
        const Vector2D canopy = parachuteJoint->anchr1;
        // The body turns with the cord, from the canopy's anchor to its own position, less a
        // quarter turn.
        setAngle((MathEx::angleBetween(canopy.x, canopy.y, p.x, p.y) - 90) * MathEx::DEG2RAD);
    }
    picture->setPosition(p.toPoint());
    picture->setRotation(a * MathEx::RAD2DEG);
    // Must stay ahead of the lifetime check, since kill can clear `game`, which the marker uses.
    updateMarker();

    // Time on the sling does not count towards the lifetime.
    if (hasLaunched && life) {
        elapsedTime = toUint32(elapsedTime + dt * MILLIS_PER_SECOND);
        if (elapsedTime >= *life)
            kill();
    }
}

void Projectile::updateMarker() {
    const double top = game->world->view().top();
    // Heights grow downwards, so a projectile at or below the view's top edge needs no marker.
    // After contact the rules decide whether one may still appear.
    if (p.y >= top || (hasCollided && !game->context().rules.look.markerFollowsAfterContact)) {
        destroyAndReset(marker);
        return;
    }
    if (!marker)
        marker = game->frontLayer->addChild(game->context().library().createClip("ProjectileMarker"));
    marker->setPosition(p.x, top);
    // At 100 units above the view the scale is 0.75; from 200 on it stays at 0.5.
    marker->setScale(std::clamp(1 - (top - p.y) / MARKER_FADE_HEIGHT, 0.5, 1.0));
}

void Projectile::onSleep() {
    RigidBody::onSleep();
    // A projectile asleep on the sling stays, and so does one without a lifetime.
    if (hasLaunched && life)
        kill();
}

} // namespace ks::classic::game2
