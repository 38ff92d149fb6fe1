/*
 * Puts conditions such as fire, charge and ice on a block, and carries out what they lead to. Each
 * setter first asks takesConditions() and, except in woodify(), a material flag, then enables a
 * modifier. resolveConditions() later looks for completed fire, electric and bee modifiers and
 * ends either the condition or the block. An explosion runs from explode() through the fuse and
 * burnFuse() to handleExplode(), unless it is asked for at once.
 */
#include "games/GameKernel.h"
#include "games/dynamics/Player.h"
#include "games/dynamics/blocks/Block.h"
#include "games/events/GameplayEvents.h"

namespace ks::games {

Conditions Block::conditions() const {
    return {.setFire = fireModifier.enabled,
            .electrify = electricModifier.enabled,
            .magnetise = magneticModifier.enabled,
            .freeze = iceModifier.enabled,
            .woodify = woodModifier.enabled,
            .coverInBees = beeModifier.enabled};
}

void Block::setOnFire() {
    if (!takesConditions() || !material().isFlammable)
        return;
    if (fireModifier.isDormant() && targetname() == "fire_barrel")
        fireModifier.awaken();
    fireModifier.enable();
    if (Player* listener = player())
        listener->onBlockSetOnFire(*this);
}

void Block::electrify(Recharge recharge) {
    if (!takesConditions() || !material().isConductive)
        return;
    if (electricModifier.isDormant() && targetname() == "electric_barrel")
        electricModifier.awaken();
    // Only RESPECT waits until the modifier allows another charge; any other value skips that
    // test.
    if (recharge == Recharge::RESPECT && !electricModifier.canEnable())
        return;
    electricModifier.enable();
    if (Player* listener = player())
        listener->onBlockElectrify(*this);
}

void Block::setAsMagnetic() {
    if (takesConditions() && material().isFerrous)
        magneticModifier.enable();
}

void Block::freeze() {
    if (!takesConditions() || !material().isFreezable)
        return;
    iceModifier.enable();
    if (Player* listener = player())
        listener->onBlockFreeze(*this);
}

void Block::woodify() {
    if (!takesConditions())
        return;
    woodModifier.enable();
    if (Player* listener = player())
        listener->onBlockWoodify(*this);
}

void Block::coverInBees() {
    if (!takesConditions() || !material().isBeelicious)
        return;
    beeModifier.enable();
    if (Player* listener = player())
        listener->onBlockCoveredInBees(*this);
}

void Block::resolveConditions() {
    if (!fireModifier.enabled && !electricModifier.enabled && !beeModifier.enabled)
        return;
    resolveCondition(fireModifier, material().canDieByFire);
    resolveCondition(electricModifier, material().canDieByElectricity);
    resolveCondition(beeModifier, material().canDieByBees);
    // A body at rest gets no contact pass from the physics, yet its fire still has to spread.
    if (body.isSleeping())
        checkArbiters(body);
}

void Block::resolveCondition(BlockModifier& condition, bool isDeadly) {
    if (!condition.isComplete())
        return;
    // A condition that cannot kill simply ends here; a deadly one takes the most violent end that
    // the block allows.
    if (!isDeadly)
        condition.disable();
    else if (canExplode())
        explode();
    else if (canBreak())
        breakApart({}, material().minBreakImpulse);
    else
        flagForKill();
}

bool Block::canExplode() const {
    return !isDead() && material().isExplosive && !material().isInvincible && !isShard();
}

void Block::explode(When when) {
    // A fuse already lit is disturbed, not replaced, so a repeated request draws no second delay.
    // This holds for When::NOW too.
    if (fuse)
        return fuse->disturb();
    if (!mayExplode())
        return;
    if (when == When::NOW)
        handleExplode();
    else
        fuse.emplace(gk->rand.nextDoubleRange(explosionDelayMin, explosionDelayMax));
}

void Block::burnFuse(Millis step) {
    if (!fuse)
        return;
    fuse->burn(step);
    if (fuse->spent())
        handleExplode();
}

void Block::handleExplode() {
    // Asked again, because the block may have changed while its fuse burned.
    if (!mayExplode())
        return;
    gk->playEffectsAt(explodeEffectNames, {x, y});
    gk->playSounds(explodeSounds);

    // The blast carries the block's own conditions, so a burning block can set others alight.
    Blast blast{.centre = body.position(),
                .radius = explosionRadius,
                .force = explosionForce,
                .conditions = conditions(),
                .conditionReach = gk->tuning.conditionReach,
                .skipsStaticBlocks = true,
                .ignore = {this}};
    // Magnetism is held back, so a magnetic block does not magnetise what its blast reaches.
    blast.conditions.magnetise = false;
    blast.detonate(*gk);

    if (Player* listener = player())
        listener->onBlockExplode(*this);
    fireOutputEvent(BlockEvent::EXPLODE);
    // Killing comes last, so the listener and the event are served before this call ends the
    // block.
    kill();
}

} // namespace ks::games
