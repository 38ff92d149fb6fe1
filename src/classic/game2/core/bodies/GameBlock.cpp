/*
 * Builds a castle piece from its entry, puts it in the physics space and handles contacts, damage
 * and death. The speeds noted before a step are compared with those at a contact to judge how hard
 * the blow was. Blows and blasts only lower the health; the piece dies later, when its post-step
 * hook finds none left and calls kill. Death goes through kill, which explodes or shatters the
 * piece and then hands it to the level for removal.
 */
#include "classic/game2/core/bodies/GameBlock.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/core/LevelHost.h"
#include "classic/game2/core/bodies/Blueprint.h"
#include "classic/game2/core/bodies/Character.h"
#include "classic/game2/core/bodies/Impact.h"
#include "classic/game2/core/bodies/PiecePicture.h"
#include "classic/game2/core/siege/Projectile.h"
#include "classic/game2/core/siege/Trebuchet.h"
#include "classic/game2/enums/BlockMaterial.h"
#include "classic/game2/enums/CharacterMaterial.h"
#include "classic/game2/enums/ProjectileMaterial.h"
#include "classic/game2/polytween/LineEmitter.h"
#include "classic/game2/polytween/ParticleInit.h"
#include "classic/physics/Physics.h"
#include "classic/physics/space/Space.h"
#include "math/MathEx.h"
#include "platform/core/Numbers.h"
#include "platform/library/Library.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace ks::classic::game2 {
namespace {

using math::MathEx;

// Caps the mass of moving pieces: one of 250 is set to 100, while a static one keeps its own.
constexpr double HEAVIEST = 100;
constexpr unsigned SHORTEST_PART_LIFE = 4000, LONGEST_PART_LIFE = 5000;
// Both are upper bounds for the strength of a blow from 0 to 1, before any mass is added to a hit.
// A blast with factor 0.4 takes 60.
constexpr double HIT_DAMAGE = 100, BLAST_DAMAGE = 150;
/// The shares of its hit points at which a piece shows its first and its second cracks.
constexpr double FIRST_CRACK = 0.6, SECOND_CRACK = 0.3;
constexpr unsigned CONTACT_REFRESH_FRAMES = 10;

struct ClassSounds {
    std::string_view impact, destroyed;
};

// Other classes get empty names, so callers test for PieceClass::None before they play anything.
ClassSounds soundsOf(PieceClass pieceClass) {
    switch (pieceClass) {
    case PieceClass::Wood: return {"ImpactWood", "WoodDestroyedSnd"};
    case PieceClass::Stone: return {"ImpactStone", "StoneDestroyedSnd"};
    case PieceClass::Iron: return {"ImpactIron", "ImpactIron0"};
    default: return {};
    }
}

constexpr struct Charge {
    std::string_view code;
    double effectScale, radius, force;
} POWDER[] = {{pieces::PROP_CRATE_EXPLODE, 1, 50, 1'000'000}, {pieces::PROP_BARREL_EXPLODE, 1.5, 100, 1'500'000}};

constexpr std::pair<std::string_view, Feat> BREAKAGE_FEATS[] = {{pieces::PROP_BARREL, Feat::DestroyedBarrel},
                                                                {pieces::BLOCK_ICE, Feat::DestroyedIceBlock},
                                                                {pieces::PROP_WINDOW, Feat::DestroyedWindow}};

} // namespace

GameBlock::GameBlock(GameContext& context, LevelHost* game, bool isStatic)
    : RigidBody(isStatic ? STATIC_BODY : DYNAMIC_BODY), context(context), game(game) {
    // Without an owner, a static piece meets other bodies as the ground does.
    userData = isStatic ? nullptr : this;
    allowToSleep = context.rules.bodies.blocksSleep;
}

// An entry becomes static only if it is both fixed and of a foundation material; other fixed
// entries can move. Persons ignore that flag. If create fails, the caller gets null.
std::shared_ptr<GameBlock> GameBlock::fromEntry(GameContext& context, LevelHost* game, const CastleEntry& entry,
                                                physics::Space& space) {
    const bool isStatic = entry.fixed && context.rules.blockMaterial().isFoundationMaterial(entry.code);
    const std::shared_ptr<GameBlock> body = CharacterMaterial::isCharacterMaterial(entry.code)
                                                ? make<Character>(context, game)
                                                : make<GameBlock>(context, game, isStatic);
    return body->create(entry, space) ? body : nullptr;
}

// Both failures return before any shape is added or the space is entered, so there is nothing to
// undo there. The body's charMaterial must be set by now, since the plan and the picture both
// depend on it.
bool GameBlock::create(const CastleEntry& entry, physics::Space& space) {
    const auto plan = Blueprint::of(entry, context.rules, charMaterial);
    if (!plan)
        return false;
    // Without pictures an empty sprite still stands in, because enterSpace reads the rotation back
    // from it. The picture member stays null, and the overlay methods then do nothing.
    if (context.makesPictures)
        graphic = picture = PiecePicture::of(context, entry, charMaterial);
    else
        graphic = make<Sprite>();
    if (!graphic)
        return false;

    size = {plan->width, plan->height};
    pieceClass = plan->pieceClass;
    // Contacts compare maxHealth with UNBREAKABLE to leave out damage and cracks, so both values
    // start out the same.
    health = maxHealth = isStatic ? UNBREAKABLE : plan->hitPoints;
    // An ice block counts as frozen from the start: one projectile hit breaks it, and it shows no
    // cracks.
    isFrozen = entry.code == pieces::BLOCK_ICE;
    if (context.rules.blockMaterial().isCharacterPart(entry.code)) {
        life = MathEx::randRangeInt(SHORTEST_PART_LIFE, LONGEST_PART_LIFE);
        group = UNDEAD_GROUP;
    }
    for (const auto& shape : plan->shapes)
        addShape(shape);
    enterSpace(entry, space);
    // The inertia stays that of the full mass, which steadies big pieces.
    if (!isStatic && m > HEAVIEST)
        setMass(HEAVIEST);
    return true;
}

// Needs the graphic and the shapes to be there. The code and the scales are kept because toString
// writes them out again. An angle of 270 degrees enters the physics as -90.
void GameBlock::enterSpace(const CastleEntry& entry, physics::Space& space) {
    material = entry.code;
    texScale = {entry.scaleX, entry.scaleY};
    graphic->setMouseEnabled(false);
    graphic->setMouseChildren(false);
    graphic->setPosition(entry.x, entry.y);
    graphic->setRotation(entry.rotation);
    // The graphic has brought the angle within half a turn of upright.
    physics::Physics::addBody(&space, *this, entry.x, entry.y, graphic->rotation());
}

// Contacts can still name the body after this, so the dead flag and the null level make kill, the
// effects and the post-step hook return early. Fumes are stopped rather than removed, so particles
// still in the air live out.
void GameBlock::tearDown() {
    isDead = true;
    game = nullptr;
    fumes.stop();
    picture.reset();
    destroyAndReset(graphic);
    RigidBody::tearDown();
}

bool GameBlock::isPerson() const {
    return CharacterMaterial::isCharacterMaterial(material);
}

// Runs before the step, so that contact handlers can tell what the blow changed. The speed stays
// squared because the impact formulas compare squared speeds; shrugOff takes the root.
void GameBlock::onPreStep() {
    prevVel = v.magnitude2();
    prevAngVel = w;
}

// Only a piece with a life counts time. Without a level it outlasts that life, since kill then
// returns at once.
void GameBlock::onPrePhysicsStep(double dt) {
    RigidBody::onPrePhysicsStep(dt);
    if (!life)
        return;
    elapsedTime = toUint32(elapsedTime + dt * MILLIS_PER_SECOND);
    if (elapsedTime >= *life)
        kill();
}

// Counting comes first: an effect sets frame to 1, so the next post-step sees 2. The timer stops
// at 0.
void GameBlock::beginFrame() {
    ++frame;
    timer = std::max(timer - 1, 0);
    showPose();
}

// The graphic is null after tearDown, while the setters can still be called.
void GameBlock::showPose() {
    if (!graphic)
        return;
    graphic->setPosition(p.toPoint());
    graphic->setRotation(rotation());
}

// Static pieces and the ground carry no userData, so touching them gives neither sound nor cracks.
// Cracks are checked at contacts, so damage from a blast shows at the next one.
void GameBlock::onStartCollision(RigidBody& other) {
    if (isDead || !other.userData)
        return;
    if (auto* block = dynamic_cast<GameBlock*>(other.userData)) {
        // The sound plays only when the neighbour is new to the list. Its volume follows the
        // motion: 0.0055 gives 0.0045 / 0.009 = 0.5, within 0.1 to 0.7.
        if (noteTouching(*block) && pieceClass != PieceClass::None)
            context.playAnyOf(soundsOf(pieceClass).impact, impact::SOUND_VARIANTS, impact::volume(*this, 0.7));
    } else if (auto* projectile = dynamic_cast<Projectile*>(other.userData)) {
        // Unless potions are sensors, such a projectile does no damage here, and the push it gave
        // is taken back.
        if (!context.rules.bodies.potionsAreSensors && ProjectileMaterial::isWizard(projectile->material)) {
            shrugOff();
            return;
        }
        handleProjectileCollision(*projectile);
    }
    if (maxHealth != UNBREAKABLE && !isFrozen && !isOnFire && !isMelting)
        updateCracks();
}

// Puts a neighbour that is still touching but no longer listed back on the list, at every tenth
// frame.
void GameBlock::onCollision(RigidBody& other) {
    if (frame % CONTACT_REFRESH_FRAMES != 0)
        return;
    if (auto* block = dynamic_cast<GameBlock*>(other.userData))
        noteTouching(*block);
}

void GameBlock::onEndCollision(RigidBody& other) {
    std::erase(blocksTouching, &other);
}

// Keeps the list free of duplicates, so an effect that spreads reaches each neighbour once per
// pass.
bool GameBlock::noteTouching(GameBlock& other) {
    if (std::ranges::find(blocksTouching, &other) != blocksTouching.end())
        return false;
    blocksTouching.push_back(&other);
    return true;
}

// Brings back the spin and the speed from before the step, along the direction v has now: a
// prevVel of 400 gives a speed of 20.
void GameBlock::shrugOff() {
    w = prevAngVel;
    v = v.normalize() * std::sqrt(prevVel);
}

// A frozen piece loses all its health however weak the hit, even if it is otherwise unbreakable.
void GameBlock::handleProjectileCollision(Projectile& projectile) {
    if (material == pieces::PROP_FLAG_HORI || material == pieces::PROP_FLAG_VERT)
        context.report(Feat::HitFlag);
    if (isFrozen)
        health = 0;
    else if (maxHealth != UNBREAKABLE)
        takeDamage(hitDamage(projectile));
}

// If the piece's squared speed changed by 50,000 and the projectile's by 100,000, the ratios are
// 0.5 and 0.1, and their mean is 0.3. That makes 30 damage, or 36 if a projectile mass of 20 is
// added.
double GameBlock::hitDamage(const Projectile& projectile) const {
    return (HIT_DAMAGE + (context.rules.bodies.massAddsDamage ? projectile.m : 0)) * impact::between(*this, projectile);
}

// Health may fall below zero. Killing waits for onPostStep, so a contact handler does not remove a
// body in the middle of a step.
void GameBlock::takeDamage(double amount) {
    health = toInt32(health - amount);
}

// A frozen piece is charged exactly its remaining health, so any factor breaks it. A sleeping
// piece is woken, as its end is left to onPostStep.
void GameBlock::blowup(double factor, bool countAchievement) {
    if (isStatic)
        return;
    takeDamage(isFrozen ? health : BLAST_DAMAGE * factor);
    if (countAchievement && health <= 0)
        context.report(Feat::BombedPiece);
    if (isSleeping && game)
        wake(space()->stamp());
}

// With 200 hit points, level 1 begins at 120 and level 2 at 60. Levels only rise, and one heavy
// blow can go from 0 straight to 2. The old overlay goes first, so the cracks do not pile up.
void GameBlock::updateCracks() {
    const int level = health <= SECOND_CRACK * maxHealth ? 2 : health <= FIRST_CRACK * maxHealth ? 1 : 0;
    if (level <= crackedLevel || (pieceClass != PieceClass::Wood && pieceClass != PieceClass::Stone))
        return;
    crackedLevel = level;
    const bool wooden = pieceClass == PieceClass::Wood;
    removeOverlay();
    applyOverlay(fmt::format("{}Break{}OverlayTexture", wooden ? "Wood" : "Stone", level));
    context.sound().play(wooden ? "WoodCrackSnd" : "StoneCrackSnd", wooden ? 0.7 : 0.8);
}

void GameBlock::applyOverlay(std::string_view name) {
    if (picture)
        picture->applyOverlay(context.library().texture(name));
}

void GameBlock::removeOverlay() {
    if (picture)
        picture->removeOverlay();
}

// The dead flag is set before the explosion, so nothing that it sets off can run kill a second
// time. Removal comes last because the steps before it still need the level.
void GameBlock::kill() {
    if (isStatic || isDead || !game || material == pieces::PROP_HEADSTONE)
        return;
    isDead = true;
    fumes.remove(*game);
    if (!explodeIfPowder())
        shatter();
    game->removeGameBlock(*this);
}

// Powder pieces explode instead of shattering, so they leave no debris.
bool GameBlock::explodeIfPowder() {
    const Charge* charge = std::ranges::find(POWDER, material, &Charge::code);
    if (charge == std::end(POWDER))
        return false;
    context.sound().play("BombExplodeSnd", 0.4);
    game->addEffect("BombExplosionAnim", p, charge->effectScale);
    game->explode(p, charge->radius, charge->force);
    return true;
}

void GameBlock::shatter() {
    const PieceClass soundsLike = material == pieces::BLOCK_ICE ? PieceClass::Stone : pieceClass;
    if (soundsLike != PieceClass::None)
        context.sound().play(soundsOf(soundsLike).destroyed);
    scatterDebris();
    for (const auto& [code, feat] : BREAKAGE_FEATS)
        if (code == material)
            context.report(feat);
    if (context.rules.blockMaterial().isCharacterPart(material))
        game->addEffect("BloodExplosionAnim", p, 0.5);
    else
        game->addEffect("DustExplosionAnim", p, 2);
}

// Fire decides the debris before ice, and ice before the material. A material without a particle
// name scatters nothing.
void GameBlock::scatterDebris() {
    const std::string stem = isOnFire   ? "pwb"
                             : isFrozen ? "pi"
                                        : context.rules.blockMaterial().getParticleName(material);
    if (stem.empty())
        return;
    const polytween::ParticleInit look{
        .life = 3000, .velocity = 50, .velocityRange = 50, .rotation = rotation(), .angVelRange = 100};
    // The line runs through the centre along the piece's height: an upright piece gets a line at
    // 90 degrees.
    const auto burst = std::make_shared<polytween::LineEmitter>(p.x, p.y, height(), rotation() + 90);
    // Long enough for one step of the engine, but not for two.
    burst->life = 40;
    burst->angleRange = 180;
    burst->emitNum = context.rules.look.debrisCount;
    burst->emitNumRange = context.rules.look.debrisCountRange;
    game->startParticles({stem + "0", stem + "1"}, look, burst, 300);
}

// The last field is whether the body is static, so an entry that was fixed but not a foundation is
// written as not fixed.
std::string GameBlock::toString() const {
    return CastleEntry{material, p.x, p.y, texScale.x, texScale.y, rotation(), isStatic}.toString();
}

double GameBlock::rotation() const {
    return a * MathEx::RAD2DEG;
}

// Moves the graphic at once instead of waiting for the next frame.
void GameBlock::setX(double x) {
    p.x = x;
    showPose();
}

void GameBlock::setY(double y) {
    p.y = y;
    showPose();
}

void GameBlock::setRotation(double degrees) {
    setAngle(degrees * MathEx::DEG2RAD);
    showPose();
}

} // namespace ks::classic::game2
