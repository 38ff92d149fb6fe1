/*
 * Moves, draws, hurts and breaks up one walking undead. create() builds the body and, when the
 * context makes pictures, a sprite whose bitmap onPostStep() refills from a sheet shared by its
 * kind. While `walking` holds, onPrePhysicsStep() imposes speed and height before each step;
 * stopWalking() ends that for good. kill() swaps the body for loose parts and then has the game
 * remove it, whereas a walker that gets beyond the end is removed whole.
 */
#include "classic/game2/core/undead/Zombie.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/core/bodies/Impact.h"
#include "classic/game2/core/undead/UndeadGame.h"
#include "classic/game2/core/undead/ZombieSheets.h"
#include "classic/game2/enums/CharacterMaterial.h"
#include "classic/game2/enums/PieceCodes.h"
#include "math/MathEx.h"
#include "platform/display/Bitmap.h"
#include "platform/library/MovieClip.h"

#include <algorithm>

namespace ks::classic::game2 {
namespace {

using namespace pieces;

constexpr double MASS = 5, DENSITY = 0.1;
constexpr Point PICTURE_CORNER{-18, -58};
/// A hit that does no more than this does nothing.
constexpr int SCRATCH = 2;

// Indexed by Pace less 1, so the rows must keep the order of that enum: Run is 3 and takes the
// third row, tile 71 and 80 to 100 units a second.
constexpr struct {
    int firstTile;
    double slowest, fastest;
} GAITS[] = {{1, 20, 30}, {45, 50, 70}, {71, 80, 100}};

constexpr std::pair<std::string_view, Point> REMAINS[] = {
    {CHAR_PART_HEAD, {0, -19}},       {CHAR_PART_LOWER_ARM, {-13, -4}}, {CHAR_PART_LOWER_ARM, {20, -5}},
    {CHAR_PART_LOWER_LEG, {-3, 26}},  {CHAR_PART_LOWER_LEG, {2, 27}},   {CHAR_PART_UPPER_ARM, {-4, -11}},
    {CHAR_PART_UPPER_ARM, {10, -12}}, {CHAR_PART_UPPER_LEG, {0, 7}},    {CHAR_PART_UPPER_LEG, {4, 9}},
};

} // namespace

Zombie::Zombie(UndeadGame& game, Pace type) : Character(game.context(), &game), type(type) {}

UndeadGame& Zombie::undeadGame() const {
    return static_cast<UndeadGame&>(*game);
}

bool Zombie::create(const CastleEntry& entry, physics::Space& space) {
    const auto& gait = GAITS[static_cast<int>(type) - 1];
    graphic = make<Sprite>();
    std::shared_ptr<MovieClip> measure;
    if (context.makesPictures) {
        // Never shown: the sheet is drawn from one like it.
        measure = CharacterMaterial::getZombieGraphic(context.library(), entry.code);
        constexpr auto GRID = ZombieSheets::GRID;
        const auto sheet = context.zombieSheets().getZombieSpriteSheet(entry.code);
        spriteSheetAnim.emplace(sheet, GRID, context.zombieSheets().frameCount());
        spriteSheetAnim->jumpAndPlay(gait.firstTile);
        // The sheet is shared, so each zombie draws into a bitmap of its own, one tile in size and
        // of the sheet's density.
        bitmap = std::make_shared<BitmapData>(GRID.tileWidth, GRID.tileHeight, true, 0, sheet->bitmapData()->density());
        graphic->addChild(make<Bitmap>(bitmap))->setPosition(PICTURE_CORNER);
    }
    embody(entry, space, DENSITY, measure.get());
    setMass(MASS);
    fixedY = entry.y;
    group = UNDEAD_GROUP;
    isFixed = true;
    setRotationLocked(true);
    vel = math::MathEx::randRange(-gait.slowest, -gait.fastest);
    return true;
}

void Zombie::stopWalking() {
    // A second call must change nothing; the first one undoes the rotation lock, the fixing and
    // the group that create() set.
    if (!std::exchange(walking, false))
        return;
    setRotationLocked(false);
    isFixed = false;
    group = 0;
}

void Zombie::onPrePhysicsStep(double dt) {
    Character::onPrePhysicsStep(dt);
    if (walking) {
        v.x = vel;
        p.y = fixedY;
    }
    // undeadGame() dereferences `game`, so that has to be tested first.
    if (!game || !undeadGame().isBeyondEndPos(p.x))
        return;
    if (walking)
        undeadGame().removeZombie(*this, true);
    else
        kill();
}

void Zombie::onPostStep() {
    Character::onPostStep();
    if (spriteSheetAnim && !isDead)
        spriteSheetAnim->draw(*bitmap);
}

void Zombie::handleGameBlockCollistion(GameBlock& block) {
    if (!block.isPerson())
        return;
    // A touch softer than SOFTEST_CONTACT is counted as that much.
    takeDamage(FALL_DAMAGE * std::max(impact::between(*this, block), SOFTEST_CONTACT));
    health = std::max(health, 0);
}

void Zombie::handleProjectileCollision(Projectile& projectile) {
    const double damage = hitDamage(projectile);
    if (damage <= SCRATCH)
        return;
    const std::int32_t before = health;
    takeDamage(damage);
    health = std::max(health, 0);
    // Health has been cut off at 0 by now, so a zombie with 2 left can lose no more than 2 and
    // shows no blood here, however hard the hit.
    if (before - health > SCRATCH)
        game->addEffect("BloodExplosionAnim", p, 1.5);
}

void Zombie::kill() {
    if (isDead || !game)
        return;
    // Set before the rest, so that a further call returns at once and the parts are scattered a
    // single time.
    isDead = true;
    if (CharacterMaterial::isFemale(material))
        context.playAnyOf("DeathZombieFemale", 4, 1, "Snd");
    else
        context.playAnyOf("DeathZombieMale", 5, 1, "Snd");
    scatterParts();
    game->addEffect("BloodExplosionAnim", p, 1.5);
    undeadGame().removeZombie(*this);
}

// Offsets count from the body's position at death: at (100, 50) the head appears at (100, 31). A
// part that createGameBlock() does not supply is left out.
void Zombie::scatterParts() {
    for (const auto& [code, offset] : REMAINS)
        if (const auto part = game->createGameBlock({std::string(code), p.x + offset.x, p.y + offset.y}, material))
            game->addGameBlock(part);
}

} // namespace ks::classic::game2
