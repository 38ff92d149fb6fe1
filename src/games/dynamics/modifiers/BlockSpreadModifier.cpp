/*
 * Adds two clocks to the basic modifier: one runs while it is on and times the spreading, the
 * other runs while it is off and times the recharge. Each gets a random length when its phase
 * begins.
 */
#include "games/dynamics/modifiers/BlockSpreadModifier.h"

namespace ks::games {

void BlockSpreadModifier::resetSpread() {
    if (!allowSpread || !block)
        return;
    spreadRate = draw(spreadRateMin, spreadRateMax);
    spreadTime = 0;
}

// Disabling comes first because enable ignores a modifier that is on; the restart then shows the
// effects and draws new times under the changed flags.
void BlockSpreadModifier::awaken() {
    disable();
    playEffects = playSounds = allowSpread = true;
    isInfinite = false;
    enable();
}

void BlockSpreadModifier::start() {
    resetSpread();
    BlockModifier::start();
}

// With both recharge bounds at 500, canEnable stays false until 500 ms of updates have passed
// while off.
void BlockSpreadModifier::end() {
    rechargeRate = draw(rechargeRateMin, rechargeRateMax);
    rechargeTime = 0;
    BlockModifier::end();
}

void BlockSpreadModifier::update(Millis step) {
    // The base update is skipped too, so a dormant condition doesn't age.
    if (!allowSpread)
        return;
    if (enabled)
        spreadTime += step;
    else
        rechargeTime += step;
    BlockModifier::update(step);
}

bool BlockSpreadModifier::readSetting(std::string_view key, const Bundle::Entry& entry) {
    return Bundle::readNamed(
               key, entry.value, Bundle::Field{"allowSpread", allowSpread},
               Bundle::Field{"spreadRateMin", spreadRateMin}, Bundle::Field{"spreadRateMax", spreadRateMax},
               Bundle::Field{"rechargeRateMin", rechargeRateMin}, Bundle::Field{"rechargeRateMax", rechargeRateMax}) ||
           BlockModifier::readSetting(key, entry);
}

} // namespace ks::games
