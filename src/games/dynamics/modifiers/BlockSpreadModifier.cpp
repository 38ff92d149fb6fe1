#include "games/dynamics/modifiers/BlockSpreadModifier.h"

namespace ks::games {

void BlockSpreadModifier::resetSpread() {
    if (!allowSpread || !block)
        return;
    spreadRate = draw(spreadRateMin, spreadRateMax);
    spreadTime = 0;
}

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

void BlockSpreadModifier::end() {
    rechargeRate = draw(rechargeRateMin, rechargeRateMax);
    rechargeTime = 0;
    BlockModifier::end();
}

void BlockSpreadModifier::update(Millis step) {
    if (!allowSpread)
        return;
    if (enabled)
        spreadTime += step;
    else
        rechargeTime += step;
    BlockModifier::update(step);
}

void BlockSpreadModifier::deserialize(const Bundle& bundle) {
    BlockModifier::deserialize(bundle);
    bundle.read("allowSpread", allowSpread);
    bundle.read("spreadRateMin", spreadRateMin);
    bundle.read("spreadRateMax", spreadRateMax);
    bundle.read("rechargeRateMin", rechargeRateMin);
    bundle.read("rechargeRateMax", rechargeRateMax);
}

} // namespace ks::games
