/*
 * Runs the common life of a block's conditions: init ties one to its block, enable and disable
 * switch it, update counts its time, and destroy lets go of the block. Effects and sounds are
 * acquired in start and given back in end, which subclasses extend. Loops go through a shared
 * service by name, so each modifier remembers the names it holds.
 */
#include "games/dynamics/modifiers/BlockModifier.h"

#include "engine/dynamics/ParticleEffect.h"
#include "games/GameKernel.h"
#include "games/common/LevelSounds.h"
#include "games/dynamics/blocks/Block.h"
#include "platform/core/Runtime.h"

namespace ks::games {

// The modifiers' own lists of held names stay as they are, so each still releases its names when
// it ends.
void BlockModifier::stopAllActiveSounds() {
    service<SharedLoops>().stopAll();
}

// Calls start directly because enable would return at once when the flag is already set. A later
// init only changes the owner.
void BlockModifier::init(Block& owner) {
    const bool first = !block;
    block = &owner;
    if (first && enabled)
        start();
}

// The block is cleared last because end may still need it, as the spread modifier does to draw its
// recharge time.
void BlockModifier::destroy() {
    if (block)
        end();
    block = nullptr;
}

void BlockModifier::enable() {
    if (enabled || !block)
        return;
    start();
    enabled = true;
}

void BlockModifier::disable() {
    if (enabled && block)
        end();
    enabled = false;
}

void BlockModifier::update(Millis step) {
    if (enabled)
        lastTime += step;
}

int BlockModifier::draw(int min, int max) const {
    return block->gameKernel().rand.nextIntRange(min, max);
}

// Each start draws a new duration. With both bounds at 0 the modifier is complete at once, unless
// it is infinite.
void BlockModifier::start() {
    lastRate = draw(lastRateMin, lastRateMax);
    lastTime = 0;
    if (playEffects)
        showEffects();
    if (!playSounds)
        return;
    for (const auto& record : each(sounds)) {
        // Loops are released by name, so a record without one is never started.
        if (const auto name = record->getString("name")) {
            service<SharedLoops>().hold(*record);
            heldSounds.push_back(*name);
        }
    }
}

void BlockModifier::end() {
    endEffects();
    // The list is emptied before the loop, so ending twice doesn't release a name twice.
    for (const std::string& name : std::exchange(heldSounds, {}))
        service<SharedLoops>().release(name);
}

void BlockModifier::showEffects() {
    for (const auto& record : each(effectNames))
        if (const auto effect = block->gameKernel().attachEffect(*record, *block))
            effects.push_back(effect);
}

void BlockModifier::endEffects() {
    for (const auto& held : std::exchange(effects, {})) {
        // The modifier doesn't keep its effects alive, so one may already be gone.
        const auto effect = held.lock();
        if (!effect || !effect->isActive())
            continue;
        if (auto* particles = dynamic_cast<engine::ParticleEffect*>(effect.get()))
            particles->stopEmitting();
        else
            effect->kill();
    }
}

void BlockModifier::deserialize(const Bundle& bundle) {
    for (const auto& [key, entry] : bundle.hash())
        if (entry.hasValue())
            readSetting(key, entry);
}

// Subclasses try their own keys first and pass the rest on to here; false means that no class in
// the chain knows the key.
bool BlockModifier::readSetting(std::string_view key, const Bundle::Entry& entry) {
    if (key == "effectNames")
        effectNames = Bundle::bundleArrayOf(key, entry);
    else if (key == "sounds")
        sounds = Bundle::bundleArrayOf(key, entry);
    else
        return Bundle::readNamed(key, entry.value, Bundle::Field{"enabled", enabled},
                                 Bundle::Field{"playEffects", playEffects}, Bundle::Field{"playSounds", playSounds},
                                 Bundle::Field{"isInfinite", isInfinite}, Bundle::Field{"lastRateMin", lastRateMin},
                                 Bundle::Field{"lastRateMax", lastRateMax});
    return true;
}

} // namespace ks::games
