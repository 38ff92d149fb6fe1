/*
 * Starts, runs and ends the effects of fire, ice, acid and electricity on a piece. Burning,
 * freezing and melting replace whatever effect was there, while electricity is added to it. Once a
 * frame onPostStep moves the picture and the fumes, deals the harm, passes effects on to the
 * touching blocks and finally kills a piece that is spent or out of bounds.
 */
#include "classic/game2/core/bodies/GameBlock.h"

// What fire, ice, acid and electricity do to a piece.

#include "classic/game2/GameContext.h"
#include "classic/game2/core/LevelHost.h"
#include "classic/game2/core/siege/Trebuchet.h"
#include "classic/game2/enums/BlockMaterial.h"
#include "classic/physics/space/Space.h"
#include "math/MathEx.h"

#include <algorithm>
#include <fmt/format.h>

namespace ks::classic::game2 {
namespace {

constexpr int TICK_DAMAGE = 10;
// Freezing sets the health to exactly 10, which also raises a weaker piece to that.
constexpr std::int32_t FROZEN_HEALTH = 10, MOST_MELTING_HEALTH = 100;
/// Electricity lasts so many frames, and spreads in the first half of them.
constexpr int ELECTRIC_FRAMES = 60;
/// Acid runs down to a neighbour whose top is no further than this above the body's bottom.
constexpr double ACID_REACH = 5;

} // namespace

bool GameBlock::isBurnableMaterial(const Edition& edition, std::string_view code) {
    return code != pieces::BLOCK_WOOD_SNOW && edition.blockMaterial().isWoodBlock(code);
}

bool GameBlock::isElectrocutableMaterial(const Edition& edition, std::string_view code) {
    return edition.blockMaterial().isIronBlock(code);
}

bool GameBlock::takesEffects() const {
    return game && !isStatic && !isDead && material != pieces::PROP_HEADSTONE;
}

// Other effects are cleared before the material is tested, so fire ends acid even on a piece that
// cannot burn. Where fire shatters ice, zero health leaves the killing to onPostStep.
void GameBlock::burn() {
    if (!takesEffects() || isOnFire)
        return;
    if (isFrozen && context.rules.bodies.fireShattersIce) {
        health = 0;
        return;
    }
    removeEffects();
    if (!isBurnableMaterial(context.rules, material))
        return;
    fumes.startFire(*game, fumeSource());
    isOnFire = true;
    // Restarts the count, so the first harm comes at frame 30, a full 29 frames later.
    frame = 1;
    applyOverlay("BurnOverlayTexture");
    context.report(Feat::BurntPiece);
}

void GameBlock::freeze() {
    if (!takesEffects() || isFrozen)
        return;
    removeEffects();
    isFrozen = true;
    health = FROZEN_HEALTH;
    applyOverlay("IceOverlayTexture");
    context.report(Feat::FrozePiece);
}

// The sound plays even if the material does not conduct.
void GameBlock::electrocute() {
    if (!takesEffects() || isElectric || isFrozen)
        return;
    context.sound().play("ElectrocuteSnd", 0.6);
    if (!isElectrocutableMaterial(context.rules, material))
        return;
    isElectric = true;
    timer = ELECTRIC_FRAMES;
    frame = 1;
    applyElectricOverlay();
}

void GameBlock::acidMelt() {
    if (!takesEffects() || isMelting)
        return;
    removeEffects();
    fumes.startAcid(*game, fumeSource());
    isMelting = true;
    frame = 1;
    // From 100, ten ticks of 10 finish the piece, however strong it was.
    health = std::min(health, MOST_MELTING_HEALTH);
    applyOverlay("AcidOverlayTexture");
    context.report(Feat::MeltedPiece);
}

void GameBlock::removeEffects() {
    fumes.stop();
    removeOverlay();
    isMelting = isOnFire = isFrozen = isElectric = false;
}

double GameBlock::fumeAngle() const {
    return context.rules.look.tightEmitters && width() > height() ? 0 : 90;
}

// For a piece 80 wide and 20 high, tight emitters give a line of 80 along the width with spreads
// of 10. Otherwise the line is 20 long, along the height, with spreads of 40.
FumeSource GameBlock::fumeSource() const {
    const auto [shorter, longer] = std::minmax(size.x, size.y);
    const double angle = rotation() + fumeAngle();
    if (!context.rules.look.tightEmitters)
        return {p.toPoint(), height(), angle, longer / 2, longer / 2, longer / 2};
    return {.centre = p.toPoint(),
            .length = longer,
            .rotation = angle,
            .vapourSpread = shorter / 2,
            .flameSpread = shorter / 2,
            .chunkSpread = shorter / 2,
            .smokeAngleRange = 20,
            .flameInterval = 150,
            .mostFireParticles = 10};
}

void GameBlock::applyElectricOverlay() {
    applyOverlay(fmt::format("Electric{}OverlayTexture", math::MathEx::randRangeInt(1, 3)));
}

void GameBlock::onPostStep() {
    if (isDead)
        return;
    beginFrame();
    fumes.follow(p.toPoint(), rotation() + fumeAngle());

    if (isOnFire && frame % TICK_FRAMES == 0) {
        takeDamage(TICK_DAMAGE);
        spreadFire();
    }
    if (isMelting && frame % TICK_FRAMES == 0) {
        takeDamage(TICK_DAMAGE);
        spreadAcid();
    }
    // In the frame in which electricity ends, the death check below is put off to the next frame.
    if (isElectric && frame % 2 == 0 && !tickElectricity())
        return;
    if (game && (health <= 0 || !game->trebuchet->isPastThrowLine(p.x)))
        kill();
}

// The timer reads 59 at frame 2 and 31 at frame 30, the last that spreads; the effect ends at
// frame 62. A neighbour lit by this piece finishes spreading while this one is still electric, so
// the current does not bounce straight back.
bool GameBlock::tickElectricity() {
    if (timer > ELECTRIC_FRAMES / 2)
        spreadElectricity();
    removeOverlay();
    isElectric = timer > 0;
    if (isElectric)
        applyElectricOverlay();
    return isElectric;
}

// Harm and countdown run in onPostStep, so a piece under an effect is kept awake.
void GameBlock::onSleep() {
    if (hasEffect() && game)
        wake(space()->stamp());
}

void GameBlock::spreadFire() {
    std::ranges::for_each(blocksTouching, &GameBlock::burn);
}

// Y grows downwards. With the bottom at 200, a neighbour whose top is at 195 melts, and one at 190
// does not.
void GameBlock::spreadAcid() {
    const double bottom = getAABB().b;
    for (GameBlock* block : blocksTouching)
        if (bottom <= block->getAABB().t + ACID_REACH)
            block->acidMelt();
}

void GameBlock::spreadElectricity() {
    std::ranges::for_each(blocksTouching, &GameBlock::electrocute);
}

} // namespace ks::classic::game2
