/*
 * Stands a castle in the physics space and keeps count of its dead royalty. Each piece gets a body
 * and a clip at the same index of two lists, and every update copies the bodies' places to the
 * clips. Collisions drive the rest: struck walls and floors make a sound, and a royal that is
 * touched wrongly goes to `killRoyalty`, as does one that the timer finds too far right. The
 * castle is crushed once the dead equal the royals.
 */
#include "classic/game1/castle/Dizero.h"

#include "classic/game1/Bodies.h"
#include "classic/game1/particles/ParticleEmitter.h"
#include "classic/physics/shapes/Polygon.h"
#include "classic/physics/space/Space.h"
#include "math/MathEx.h"

#include <algorithm>

namespace ks::classic::game1 {
namespace {

using math::MathEx;
using physics::RigidBody;

constexpr double FRICTION = 0.95;
// The frame also serves as the mark that a royal has been counted as dead.
constexpr int DEAD_FRAME = 2;
/// A royal survives a touch only while upright, and only from something whose centre is this far below its own.
constexpr double SUPPORT_DEPTH = 25;
constexpr double MOST_LEAN = MathEx::degToRad(5);
constexpr Millis TRACKER_PERIOD = 1000;
/// How far past the right-most royal's place a royal may be carried and live.
constexpr int TRACKER_MARGIN = 25;
constexpr double STONE_VOLUME = 0.2;
// The index of "c_k" in `PieceType::all`. Royalty fills the list from there to its end, so a
// random pick from here on is a royal. It must move with the table.
constexpr int FIRST_ROYAL = 18;

} // namespace

Dizero::Dizero(ContextPtr context, std::shared_ptr<physics::Space> space)
    : context(std::move(context)), space(std::move(space)) {}

void Dizero::setUp() {
    Sprite::setUp();
    // One emitter serves every death: `killRoyalty` moves it to the royal and starts it again.
    blood = make<ParticleEmitter>(ParticleEmitterData{
        .life = context->rules.bloodLife,
        .emitNum = 20,
        .theta = 180,
        .classObj = [context = context] { return context->sharedClip("BloodMC"); },
        .pLife = 500,
        .minVel = 50,
        .maxVel = 300,
        .drag = 0.97,
        .autoRotate = true,
        .alpha = {1, 0},
    });
}

RigidBody& Dizero::addPiece(const PieceType& type, physics::Vector2D position) {
    const auto body = make<RigidBody>();
    body->addShape(std::make_shared<physics::Polygon>(type.outline, physics::Vector2D{},
                                                      physics::Material::create(0, FRICTION, type.density)));
    body->setMass(type.mass);
    body->p = position;
    // This is the mark that `owns` looks for when it tells the castle's bodies from others.
    body->userData = this;
    space->addRigidBody(*body);

    // Both lists must grow together, since `update` and `blockOf` pair a body with its clip by
    // index alone.
    bodies.push_back(body.get());
    pieces.push_back({&type, addChild(context->sharedClip(type.code))});
    updateBody(*pieces.back().clip, *body);
    if (type.isRoyalty()) {
        ++royals;
        onCollisionStart(*body, {this, &Dizero::handleCharacterCollision});
    }
    return *body;
}

void Dizero::build(const std::vector<Piece>& plan) {
    for (const Piece& piece : plan) {
        // A plan counts x from the castle's origin, so the edition's offset is added here, while y
        // is already in the world.
        RigidBody& body = addPiece(*piece.type, {context->rules.dizeroX + piece.x, piece.y});
        if (piece.type->isRoyalty())
            royaltyTracker.push_back(&body);
        else
            onCollisionStart(body, {this, &Dizero::handleCollision});
    }
    Runtime::current().setTimeout(TRACKER_PERIOD, {this, &Dizero::trackRoyalty});
}

// Here x is in the world, without the offset that `build` adds. The pieces get no impact sounds,
// and the royal can die by touch but is not in the tracker.
void Dizero::createTower(double x, double groundY) {
    constexpr int STOREYS = 3;
    constexpr double WALL_GAP = 69;
    const double middle = x + 35;
    // A wall is 122 high, so a centre 61.5 above the ground leaves its foot half a unit clear.
    for (int storey = 0; storey < STOREYS; ++storey)
        for (const double wallX : {x, x + WALL_GAP})
            addPiece(*PieceType::find("w_i"), {wallX, groundY - 61.5 - 138 * storey});
    for (int storey = 0; storey < STOREYS; ++storey)
        addPiece(*PieceType::find("f_i"), {middle, groundY - 126.5 - 142 * storey});
    addPiece(*PieceType::find("p_t"), {middle, groundY - 439.5});
    addPiece(PieceType::randomType(FIRST_ROYAL), {middle, groundY - 314.5});
}

void Dizero::update(uint32_t time, Seconds dt) {
    for (size_t i = 0; i < bodies.size(); ++i)
        updateBody(*pieces[i].clip, *bodies[i]);
    blood->updateEx(time, dt);
}

// The body must be one of this castle's, because the index found is used without a check.
const Dizero::Block& Dizero::blockOf(const RigidBody& body) const {
    return pieces[std::ranges::find(bodies, &body) - bodies.begin()];
}

void Dizero::handleCollision(RigidBody& piece, RigidBody& other) {
    const PieceKind kind = blockOf(piece).type->kind;
    // A moving body from outside the castle sounds like stone whatever it hits. The piece's own
    // material is heard against static bodies and other pieces of the castle.
    if (!owns(other) && !other.isStatic)
        context->sound().play("ImpactStone1Snd", STONE_VOLUME * soundVolume);
    else if (kind == PieceKind::WOOD)
        playWoodImpact();
    else if (kind == PieceKind::STONE)
        context->playVariant("ImpactStone", 1, 3, STONE_VOLUME * soundVolume);
    else
        context->playVariant("ImpactMetal", 1, 3, soundVolume);
}

/// The base edition varies the loudness, and one time in four has a faint crack in place of a knock.
void Dizero::playWoodImpact() const {
    if (context->rules.isExpansion)
        context->playVariant("ImpactWood", 1, 3, soundVolume);
    else if (randomUnit() < 0.75)
        context->playVariant("ImpactWood", 1, 3, MathEx::randRange(0.1, 0.6) * soundVolume);
    else
        context->playVariant("ImpactWood", 4, 6, MathEx::randRange(0.05, 0.15) * soundVolume);
}

void Dizero::handleCharacterCollision(RigidBody& royal, RigidBody& other) {
    // y grows downwards, so a support has the larger y. For a royal at 300, a piece centred at 326
    // holds it up, but one at 325 kills it.
    const bool supported = other.isStatic || other.p.y > royal.p.y + SUPPORT_DEPTH;
    // Written as a negated comparison, so that an angle that is not a number also counts as
    // leaning.
    if (!supported || !(std::abs(royal.a) < MOST_LEAN))
        killRoyalty(royal);
}

void Dizero::killRoyalty(const RigidBody& royal) {
    const Block& block = blockOf(royal);
    // Touches and the tracker can report the same royal many times. Leaving here keeps `dead` from
    // passing `royals`, on which `isCrushed` depends.
    if (block.clip->currentFrame() == DEAD_FRAME)
        return;
    context->playVariant(block.type->kind == PieceKind::MAN ? "DeathMale" : "DeathFemale", 1, 4, soundVolume);
    blood->emitPoint(royal.p.toPoint());
    blood->settings.maxEmit = std::trunc(MathEx::randRange(200, 300));
    blood->start();
    addChild(blood);
    block.clip->gotoAndStop(DEAD_FRAME);
    ++dead;
}

void Dizero::trackRoyalty() {
    if (royaltyTracker.empty())
        return;
    // The limit is taken once, from where the royals stand at the first run. With the right-most
    // at 812.7 it is 812 + 25 = 837, and later movement does not shift it.
    if (!maxRoyalty) {
        const auto x = [](const RigidBody* royal) { return royal->p.x; };
        maxRoyalty = toInt32(x(std::ranges::max(royaltyTracker, {}, x))) + TRACKER_MARGIN;
    }
    // Dead royals stay in the list, and `killRoyalty` passes over them.
    for (const RigidBody* royal : royaltyTracker)
        if (royal->p.x > *maxRoyalty)
            killRoyalty(*royal);
    // Each run sets the timer for the next, so the checks end by themselves when the last royal is
    // dead.
    if (!isCrushed())
        Runtime::current().setTimeout(TRACKER_PERIOD, {this, &Dizero::trackRoyalty});
}

} // namespace ks::classic::game1
