/*
 * Keeps one record for each projectile, tying a physics body to its clip, and takes bombs from lit
 * fuse to blast. createStone adds a record, and removeStone takes body, clip and record away
 * together. arm marks a shot's bombs and queues a fuse, which the frame event counts down to
 * explodeBomb. Separately, update moves the clips to their bodies and drives smoke, sparks and
 * markers. A body that is not in `tracked` is ignored by removeStone and does not explode.
 */
#include "classic/game1/trebuchet/Projectiles.h"

#include "classic/game1/Bodies.h"
#include "classic/game1/particles/ParticleEmitter.h"
#include "classic/physics/collision/CollisionEvent.h"
#include "classic/physics/dynamics/Forces.h"
#include "classic/physics/shapes/Polygon.h"
#include "classic/physics/space/Space.h"

#include <algorithm>

namespace ks::classic::game1 {
namespace {

using physics::RigidBody;
using physics::Vector2D;

constexpr std::string_view FUSE_SOUND = "BombFuseSnd";
constexpr double FUSE_VOLUME = 3;
/// Where smoke leaves a bomb, in its own frame.
constexpr Vector2D FUSE_TIP{0, -15};
constexpr double MARKER_ALPHA = 0.5;
/// In units of the stage, below its top edge.
constexpr double MARKER_DROP = 5;
constexpr DropShadowFilter STONE_SHADE{.angle = 225, .alpha = 0.5, .blurX = 2, .blurY = 2, .inner = true};

// The closure keeps its own pointer to the context but only a view of the symbol, so the symbol's
// text must outlive it. The literals passed below do.
auto maker(const ContextPtr& context, std::string_view symbol) {
    return [context, symbol] { return context->sharedClip(symbol); };
}

} // namespace

Projectiles::Projectiles(ContextPtr context, std::shared_ptr<physics::Space> space, std::shared_ptr<Sprite> foreground)
    : context(std::move(context)), space(std::move(space)), foreground(std::move(foreground)) {}

void Projectiles::setUp() {
    Sprite::setUp();
    addEventListener(Event::ENTER_FRAME, {this, &Projectiles::updateBombTimer});
    const bool expansion = context->rules.isExpansion;
    smokeTrail = addChild(make<ParticleEmitter>(ParticleEmitterData{
        .customEmit = true,
        .angle = 270,
        .theta = expansion ? 5.0 : 0.0,
        .classObj = maker(context, "SmokeMC"),
        .pLife = 500,
        .minVel = 100,
        .maxVel = 50,
        .yForce = -100,
        .angVel = 200,
        .alpha = {1, 0},
        .scale = expansion ? std::vector{0.5, 2.0} : std::vector{0.5, 2.0, 2.0},
    }));
    // Not a child yet: showExplosion puts it into the foreground at the first blast.
    sparks = make<ParticleEmitter>(ParticleEmitterData{
        .life = 50,
        .minEmit = 20,
        .maxEmit = 30,
        .theta = 180,
        .classObj = maker(context, "SparkMC"),
        .pLife = 1000,
        .minVel = 100,
        .maxVel = 500,
        .yForce = 500,
        .autoRotate = true,
        .scale = {1, 0},
        .color = {0xE4AD27},
    });
}

RigidBody& Projectiles::createStone(StoneType type, Vector2D position, uint32_t group) {
    const Ammunition ammunition = Ammunition::of(type, context->rules);
    const auto body = make<RigidBody>();
    body->addShape(std::make_shared<physics::Polygon>(
        physics::Polygon::createBlobConvexPoly(context->rules.stoneCorners, ammunition.radius), Vector2D{},
        physics::Material::create(0, 1, 1)));
    body->setMass(ammunition.mass);
    body->p = position;
    body->group = group;
    onCollisionStart(*body, {this, &Projectiles::handleStoneCollision});
    space->addRigidBody(*body);

    const auto clip = addChild(context->ownClip("StoneMC"));
    // Types count from 0 and frames from 1, so STONE_SMALL (0) shows frame 1 and STONE_BOMB (6)
    // frame 7.
    clip->gotoAndStop(type + 1);
    clip->setFilters({STONE_SHADE});
    updateBody(*clip, *body);
    tracked.push_back({body.get(), type, clip});
    return *body;
}

// Matches by address alone. The result points into `tracked`, so it must not be used once a stone
// has been added or removed.
Projectiles::Stone* Projectiles::find(const RigidBody& body) {
    const auto stone = std::ranges::find(tracked, &body, &Stone::body);
    return stone == tracked.end() ? nullptr : &*stone;
}

void Projectiles::removeStone(RigidBody& body) {
    if (const Stone* stone = find(body)) {
        space->removeRigidBody(body);
        removeChild(stone->clip);
        // The pointer difference is the record's index. The record goes last because the clip is
        // reached through it.
        tracked.erase(tracked.begin() + (stone - tracked.data()));
    }
}

void Projectiles::handleStoneCollision(RigidBody& stone, RigidBody& other) {
    dispatchEvent(physics::CollisionEvent(physics::CollisionEvent::COLLISION_START, stone, other));
}

// The first body speaks for the whole shot, so the shot must not be empty and its bodies must be
// tracked and of one type. A cluster type has no blast; Trebuchet splits a cluster first, and its
// plain bombs arrive here.
void Projectiles::arm(const std::vector<RigidBody*>& shot, const Targets& targets) {
    if (!Ammunition::of(find(*shot.front())->type, context->rules).blast)
        return;
    for (const RigidBody* bomb : shot)
        find(*bomb)->armed = true;
    fuses.push_back({shot, targets, context->rules.fuseFrames});
    // Only a name's newest loop can be stopped, so an earlier one must go now.
    context->sound().stop(FUSE_SOUND);
    context->sound().loop(FUSE_SOUND, FUSE_VOLUME);
}

void Projectiles::updateBombTimer() {
    for (Fuse& fuse : fuses)
        --fuse.framesLeft;
    // Fuses start from the same rule and join at the back, so the front one runs out first and the
    // loop can stop at the first that still burns. Two lit between the same frames go off
    // together.
    for (; !fuses.empty() && fuses.front().framesLeft == 0; fuses.pop_front())
        for (RigidBody* bomb : fuses.front().bombs)
            explodeBomb(*bomb, fuses.front().targets);
}

void Projectiles::explodeBomb(RigidBody& body, const Targets& targets) {
    context->sound().stop(FUSE_SOUND);
    const Stone* stone = find(body);
    if (!stone || !stone->armed)
        return;

    // The optional is read unchecked because only arm sets `armed`, and only for a shot whose type
    // has a blast.
    const Blast blast = *Ammunition::of(stone->type, context->rules).blast;
    for (RigidBody* target : targets) {
        // Both sides are squares, so `reach` is the squared share of the radius. For a base bomb
        // and a target 100 away it is 10,000 / 60,000 = 1/6, and the tapered strength is 5/6 of
        // 6,000,000, or 5,000,000. The minus sign turns the attraction into a push.
        const double reach = (target->p - body.p).magnitude2() / blast.radiusSqr;
        if (reach <= 1)
            physics::Forces::inverseSqrAttractor(*target, body.p, -blast.strength * (blast.tapers ? 1 - reach : 1));
    }
    showExplosion(body.p.toPoint(), blast.scale);
    // Comes last because the lines above still need the body's position.
    removeStone(body);
}

void Projectiles::showExplosion(Point centre, double scale) {
    context->playVariant("Bomb", 1, 2);
    sparks->emitPoint(centre);
    foreground->addChild(sparks)->start();
    const auto clip = foreground->addChild(context->ownClip("ExplosionMC"));
    clip->setPosition(centre);
    clip->setScale(scale);
    explosions.push_back(clip);
}

void Projectiles::update(uint32_t time, Seconds dt) {
    for (const Stone& stone : tracked) {
        if (stone.armed) {
            // The tip turns with the body, so the smoke stays at the fuse while the bomb spins.
            // Armed bombs share one emitter, which is moved and fired for each in turn.
            smokeTrail->emitPoint((stone.body->p + FUSE_TIP.rotateByVector(stone.body->rot)).toPoint());
            smokeTrail->emit();
        }
        updateBody(*stone.clip, *stone.body);
    }
    sparks->updateEx(time, dt);
    smokeTrail->updateEx(time, dt);
    // Has to follow the loop above, because the markers read the clips' new positions.
    if (context->rules.isExpansion)
        updateMarkers();
    dropFinished(explosions);
}

/// One marker for each projectile that has left the stage by its top edge.
void Projectiles::updateMarkers() {
    // Counts the markers needed this time. Existing ones are reused from the front and the surplus
    // is removed: with three markers and one stone above the edge, the first is moved and two go.
    size_t used = 0;
    for (const Stone& stone : tracked) {
        if (localToGlobal(stone.clip->position()).y >= 0)
            continue;
        if (used == markers.size()) {
            markers.push_back(foreground->addChild(context->ownClip("ProjectileMarkerMC")));
            markers.back()->setAlpha(MARKER_ALPHA);
        }
        // Only the height is converted from the stage. The clip's x is used as it stands, so the
        // foreground must share this layer's coordinates.
        markers[used++]->setPosition(stone.clip->x(), globalToLocal({0, MARKER_DROP}).y);
    }
    for (; markers.size() > used; markers.pop_back())
        markers.back()->removeFromParent();
}

} // namespace ks::classic::game1
