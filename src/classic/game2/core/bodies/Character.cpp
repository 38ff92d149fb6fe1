/*
 * Runs a person from creation to death. Contacts become damage, elements set flags and start
 * fumes, and onPostStep applies the lasting harm and calls kill once health has run out. After
 * kill has set isDead, the collision and step handlers do nothing more. The picture is optional:
 * without it, contacts, elements and death still work, and only the drawing is skipped.
 */
#include "classic/game2/core/bodies/Character.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/core/LevelHost.h"
#include "classic/game2/core/bodies/Impact.h"
#include "classic/game2/core/siege/Projectile.h"
#include "classic/game2/enums/CharacterMaterial.h"
#include "classic/game2/enums/PieceCodes.h"
#include "classic/game2/enums/ProjectileMaterial.h"
#include "classic/physics/Physics.h"
#include "classic/physics/dynamics/Forces.h"
#include "classic/physics/shapes/Polygon.h"
#include "math/MathEx.h"
#include "platform/core/Numbers.h"
#include "platform/library/MovieClip.h"

#include <algorithm>
#include <cmath>

namespace ks::classic::game2 {
namespace {

using PM = ProjectileMaterial;

constexpr std::int32_t FULL_HEALTH = 25;
// Five ticks use up a full health of 25.
constexpr int TICK_DAMAGE = 5;
constexpr int SHOCK_FRAMES = 30;
/// Of the body, which stands in for the picture where there is none.
constexpr Point UNSEEN_SIZE{19, 70};

/// A contact below this force is a mere stumble for someone upright.
constexpr double HARD_CONTACT = 0.3;
constexpr double STUMBLE_DAMAGE = 5;
constexpr double UPRIGHT_RADIANS = 5 * math::MathEx::DEG2RAD;

// A projectile can have several rows, and all that match are reported: a parachute bomb that kills
// earns both of its feats.
constexpr struct {
    std::string_view projectile;
    Feat feat;
    bool mustKill;
} HIT_FEATS[] = {
    {PM::PARACHUTE_BOMB, Feat::HitPersonWithParachuteBomb, false},
    {PM::CHICKEN, Feat::HitPersonWithChicken, false},
    {PM::PARACHUTE_BOMB, Feat::KilledWithParachuteBomb, true},
    {PM::WOOD, Feat::KilledWithLog, true},
    {PM::REMOTE_BOMB, Feat::KilledWithRemoteBomb, true},
    {PM::STONE, Feat::KilledWithStone, true},
    {PM::IRON, Feat::KilledWithIronShell, true},
};

template <class Action>
void forEachPart(const MovieClip& figure, Action action) {
    for (const auto& child : figure.children())
        if (auto* part = dynamic_cast<MovieClip*>(child.get()))
            action(*part);
}

} // namespace

bool Character::create(const CastleEntry& entry, physics::Space& space) {
    graphic = make<Sprite>();
    if (context.makesPictures)
        anim = graphic->addChild(CharacterMaterial::getGraphic(context.library(), context.rules, entry.code));
    health = maxHealth = FULL_HEALTH;
    embody(entry, space, 1, anim.get());
    return true;
}

void Character::embody(const CastleEntry& entry, physics::Space& space, double density, const DisplayObject* picture) {
    // The entry's scales size the picture's fumes, but neither the picture nor the body.
    const Point unscaled = picture ? Point{picture->width(), picture->height()} : UNSEEN_SIZE;
    size = {unscaled.x * entry.scaleX, unscaled.y * entry.scaleY};
    // The corners span x from -8 to 11 and y from -30 to 40, which is the 19 by 70 of UNSEEN_SIZE.
    // Change the two together.
    const physics::VertexList outline{{1, -30}, {-3, -27}, {-7, -12}, {-8, 40}, {9, 40}, {11, -13}, {6, -27}};
    addShape(
        std::make_shared<physics::Polygon>(outline, physics::Vector2D{}, physics::Material::create(0, 0.9, density)));
    enterSpace(entry, space);
}

void Character::tearDown() {
    smoke.stop();
    acid.stop();
    anim.reset();
    GameBlock::tearDown();
}

void Character::onStartCollision(RigidBody& other) {
    if (isDead)
        return;
    if (other.isStatic && context.rules.bodies.groundHurtsPeople)
        handleGroundCollision();

    // The casts give null for a body without user data, so such a body can hurt only through the
    // ground rule above.
    if (auto* block = dynamic_cast<GameBlock*>(other.userData)) {
        handleGameBlockCollistion(*block);
        noteTouching(*block);
    } else if (auto* projectile = dynamic_cast<Projectile*>(other.userData)) {
        // A harmless projectile does no damage of its own, but a hard contact during the touch
        // still counts as a fall: a ratio of 0.4 costs 80, and one of 0.3 or less costs nothing.
        const bool harmless =
            context.rules.bodies.potionsAreSensors ? other.isSensor : PM::isWizard(projectile->material);
        if (!harmless)
            handleProjectileCollision(*projectile);
        else if (const double ratio = impact::own(*this); ratio > HARD_CONTACT)
            takeDamage(FALL_DAMAGE * ratio);
    }
}

void Character::handleGroundCollision() {
    takeFall(impact::own(*this));
}

void Character::handleGameBlockCollistion(GameBlock& block) {
    takeFall(impact::between(*this, block));
}

void Character::takeFall(double ratio) {
    // Raised before the stumble test, so a touch of 0.02 counts as 0.1.
    ratio = std::max(ratio, SOFTEST_CONTACT);
    // A ratio of 0.2 costs someone upright 5 * 0.2 = 1, but anyone else 200 * 0.2 = 40, which is
    // more than full health.
    const bool stumbles = std::abs(a) < UPRIGHT_RADIANS && ratio < HARD_CONTACT;
    takeDamage((stumbles ? STUMBLE_DAMAGE : FALL_DAMAGE) * ratio);
}

void Character::handleProjectileCollision(Projectile& projectile) {
    // Has to run first, because the feats that need a kill look at the health that this hit
    // leaves.
    GameBlock::handleProjectileCollision(projectile);
    for (const auto& hit : HIT_FEATS)
        if (hit.projectile == projectile.material && (health <= 0 || !hit.mustKill))
            context.report(hit.feat);
}

void Character::onPostStep() {
    if (isDead)
        return;
    beginFrame();
    // Fire and acid tick on the same frames, so a person with both takes two lots of damage at
    // once.
    if (isOnFire && frame % TICK_FRAMES == 0) {
        takeDamage(TICK_DAMAGE);
        spreadFire();
    }
    if (isMelting && frame % TICK_FRAMES == 0) {
        takeDamage(TICK_DAMAGE);
        spreadAcid();
    }
    // A shock acts on even frames. It spreads while the timer runs, and once the timer is at 0 it
    // kills, whatever health is left.
    const bool jolted = isElectric && frame % 2 == 0;
    if (jolted && timer > 0)
        spreadElectricity();
    // Comes last, since kill takes the person out of the level.
    if (health <= 0 || (jolted && timer == 0))
        kill();
}

FumeSource Character::ownFumes() const {
    // The source runs along the person's height, hence height() as the length and a quarter turn
    // as the rotation.
    return {.centre = p.toPoint(),
            .length = height(),
            .rotation = 90,
            .vapourSpread = 10,
            .flameSpread = 40,
            .chunkSpread = 30,
            .dropsFade = false};
}

void Character::flail(std::string_view overlay) {
    if (!anim)
        return;
    anim->gotoAndPlay("flail");
    forEachPart(*anim, [&](MovieClip& part) {
        // Parts without this overlay stay as they are.
        if (const auto shown = part.getChildByName(overlay))
            shown->setVisible(true);
    });
}

void Character::burn() {
    // The game may be null, as the constructor's default allows. Someone already alight is
    // skipped, so the fumes are not started twice.
    if (!game || isOnFire)
        return;
    // Fire only thaws a frozen person: the flag is cleared and nothing burns, so it takes a second
    // burn to set them alight.
    if (isFrozen) {
        isFrozen = false;
        return;
    }
    smoke.startFire(*game, ownFumes());
    flail("burnt");
    isOnFire = true;
    game->personAfflicted(Element::Fire);
}

void Character::acidMelt() {
    if (!game || isMelting)
        return;
    // Unlike fire, acid is not used up by the thaw and takes hold in the same call.
    isFrozen = false;
    acid.startAcid(*game, ownFumes());
    flail("acid");
    isMelting = true;
    context.report(Feat::MeltedPerson);
}

void Character::freeze() {
    if (!game || isFrozen)
        return;
    // The picture must have a child named "ice", as the result is used unchecked.
    if (anim)
        anim->child("ice")->setVisible(true);
    isFrozen = true;
    game->personAfflicted(Element::Ice);
}

void Character::electrocute() {
    if (!game || isElectric)
        return;
    isElectric = true;
    // onPostStep counts on this being set: a timer of 0 with the flag up means death.
    timer = SHOCK_FRAMES;
    if (anim) {
        anim->gotoAndPlay("electrocute");
        forEachPart(*anim, [](MovieClip& part) { part.gotoAndStop("electrocute"); });
    }
    game->personAfflicted(Element::Electricity);
}

void Character::kill() {
    if (isDead || !game)
        return;
    // Set before anything else, so a further call to kill during the steps below returns at once.
    isDead = true;
    context.report(Feat::KilledPerson);
    if (CharacterMaterial::isFemale(material))
        context.playAnyOf("DeathFemale", 2);
    else
        context.playAnyOf("DeathMale", 4);
    leaveHeadstone();
    game->addEffect("BloodExplosionAnim", p, 1.5);
    // Must stay last, because it destroys this person; the headstone and the blood need the
    // position and the game before that.
    game->removeGameBlock(*this);
}

void Character::leaveHeadstone() {
    const auto headstone = game->createGameBlock({std::string(pieces::PROP_HEADSTONE), p.x, p.y});
    // An edition that cannot build a headstone simply leaves none.
    if (!headstone)
        return;
    game->addGameBlock(headstone);
    // Draws from the level's own luck because the result moves a body. A draw of 0.9 gives -2 +
    // 4.5 = 2.5, which is cut to 2.
    const double sideways = toInt32(-2 + game->luck.next() * 5);
    // The negative strength repels the stone from a point 1 further along y, so it is thrown
    // towards smaller y and away from the sideways offset.
    physics::Forces::inverseSqrAttractor(*headstone, {p.x + sideways, p.y + 1}, -100);
}

} // namespace ks::classic::game2
