/*
 * Turns the events of a level into objective progress, points and achievements. Each handler tells
 * the active objectives first and only then awards points or submits achievements. Awards are
 * rounded and stop once reinforcements have been used; those that count go on to addScore, which
 * updates the total, tells the objectives and sends out the score event.
 */
#include "common/Global.h"
#include "common/campaign/Achievements.h"
#include "common/campaign/Level.h"
#include "games/GameKernel.h"
#include "games/dynamics/Player.h"
#include "games/dynamics/blocks/BlockPerson.h"
#include "games/events/GameplayEvents.h"

namespace ks::games {

using common::Achievements;

namespace {

void submit(Achievements::Key key, const Value::List& arguments = {}) {
    common::Global::achievements().submit(key, arguments);
}

// Neither may have hit anything before, so a projectile that has bounced off a wall no longer
// counts. The names must differ, which rules out projectiles of one load, since loadSiegeWeapon
// gives them all the same target name.
bool meetInMidAir(const Block& a, const Block& b) {
    return a.isProjectile() && b.isProjectile() && !a.collidedWithSomething && !b.collidedWithSomething &&
           a.targetname() != b.targetname();
}

// Looks one way only, so the collision handler asks twice with the blocks swapped.
bool isIronOnPerson(const Block& projectile, const Block& victim) {
    return projectile.isProjectile() && projectile.targetname() == "iron" && victim.classname() == "BlockPerson";
}

} // namespace

/// By index, because whoever hears of a medal may add an objective.
template <class Hook, class... Arguments>
void Player::tellObjectives(Hook hook, Arguments&&... arguments) {
    // The count is taken at the start, so an objective added during the loop does not hear the
    // event that caused it. The second bound covers a list that shrinks meanwhile. The arguments
    // are not forwarded, because a moved value would be spent after the first objective.
    for (size_t i = 0, count = activeObjectives.size(); i < count && i < activeObjectives.size(); ++i)
        (*activeObjectives[i].*hook)(arguments...);
}

void Player::addScore(double amount) {
    // The points are added first, so objectives and listeners see the new total.
    points += amount;
    tellObjectives(&Objective::onAddScore, *this);
    fireOutputEvent(PlayerEvent::SCORE_ADD, nullptr, {{"score", score()}, {"amount", amount}});
}

void Player::award(double amount, std::string_view style, const Block& block) {
    if (usedBackup)
        return;
    // The amount is rounded before it is added, so the total grows by exactly the number shown.
    // Limited effects hide the number, but the points still count.
    addScore(roundHalfUp(amount));
    if (!GameKernel::limitsEffects())
        gameKernel().showScore(style, roundHalfUp(amount), {block.x, block.y});
}

// Must follow the amounts in the break, explode and death handlers. A break rate of 110 gives 110,
// 55 and 37 for the three generations.
std::vector<GameKernel::ShownScore> Player::awardsShown() const {
    constexpr int GENERATIONS_SHOWN = 3;
    if (usedBackup)
        return {};
    std::vector<GameKernel::ShownScore> shown{{"explodeScore", roundHalfUp(explodeRate)},
                                              {"personDeathScore", roundHalfUp(personDeathRate)}};
    for (int generation = 0; generation < GENERATIONS_SHOWN; ++generation)
        shown.push_back({"breakScore", roundHalfUp(breakRate / (generation + 1))});
    return shown;
}

void Player::onSiegeWeaponFire(SiegeWeapon& firing, const std::vector<std::shared_ptr<Block>>& released) {
    tellObjectives(&Objective::onSiegeWeaponFire, firing, released);
}

void Player::onBlockSetOnFire(Block& block) {
    tellObjectives(&Objective::onBlockSetOnFire, block);
    submit(Achievements::SET_FIRE_X_BLOCKS);
}

void Player::onBlockElectrify(Block& block) {
    tellObjectives(&Objective::onBlockElectrify, block);
}

void Player::onBlockFreeze(Block& block) {
    tellObjectives(&Objective::onBlockFreeze, block);
}

void Player::onBlockWoodify(Block& block) {
    tellObjectives(&Objective::onBlockWoodify, block);
}

void Player::onBlockCoveredInBees(Block& block) {
    tellObjectives(&Objective::onBlockCoveredInBees, block);
    submit(Achievements::BEES_ON_ANIMAL, {block.targetname()});
}

void Player::onBlockExplode(Block& block) {
    tellObjectives(&Objective::onBlockExplode, block);
    // Projectiles earn nothing when they explode or break; only other blocks do.
    if (!block.isProjectile())
        award(explodeRate, "explodeScore", block);
}

void Player::onBlockBreak(Block& block) {
    tellObjectives(&Objective::onBlockBreak, block);
    // A piece is worth less than its whole: generation 0 gives the full rate, 1 a half and 2 a
    // third.
    if (!block.isProjectile())
        award(breakRate / (block.generation + 1), "breakScore", block);
}

void Player::onBlockCollision(Block& block, Block& other) {
    tellObjectives(&Objective::onBlockCollision, block, other);
    if (meetInMidAir(block, other))
        submit(Achievements::MIDAIR_COLLISION);
    // Either block may be the projectile, as the order of the pair is not fixed.
    if (isIronOnPerson(block, other) || isIronOnPerson(other, block))
        submit(Achievements::HIT_PERSON_WITH_IRON);
}

void Player::onProjectileSensorCollision(Block& projectile, Block& touched) {
    tellObjectives(&Objective::onProjectileSensorCollision, projectile, touched);
    if (meetInMidAir(projectile, touched))
        submit(Achievements::MIDAIR_COLLISION);
}

// Every death is reported for achievements, but only people give points. The cast also accepts
// classes derived from BlockPerson.
void Player::onBlockDeath(Block& block) {
    tellObjectives(&Objective::onBlockDeath, block);
    reportDeath(block);
    if (dynamic_cast<const BlockPerson*>(&block))
        award(personDeathRate, "personDeathScore", block);
}

void Player::reportDeath(const Block& block) const {
    // This achievement needs the level's name, so it is submitted only when there is a current
    // level.
    if (curLevel)
        submit(Achievements::HIDDEN_BLOCK, {curLevel->name, block.classname(), block.targetname()});
    submit(Achievements::KILL_X_PEOPLE, {block.classname(), block.targetname()});
    if (block.targetname() != "chicken")
        return;
    const Conditions cause = block.conditions();
    // Several ways can apply to one death: a burning chicken covered in bees submits both "fire"
    // and "bees". The last entry applies only when none of the other three does, so each chicken's
    // death submits at least one.
    const std::pair<bool, const char*> ways[] = {{cause.setFire, "fire"},
                                                 {cause.electrify, "electric"},
                                                 {cause.coverInBees, "bees"},
                                                 {!cause.setFire && !cause.electrify && !cause.coverInBees, "vizor"}};
    for (const auto& [applies, way] : ways)
        if (applies)
            submit(Achievements::KILL_CHICKEN_X_WAYS, {way});
}

void Player::onLevelComplete(bool won) {
    tellObjectives(&Objective::onLevelComplete, won);
}

} // namespace ks::games
