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

bool BlockSpreadModifier::readSetting(const Bundle& bundle, std::string_view key, const Bundle::Data& value) {
    if (key == "allowSpread")
        Bundle::readValue(value, allowSpread);
    else if (key == "spreadRateMin")
        Bundle::readValue(value, spreadRateMin);
    else if (key == "spreadRateMax")
        Bundle::readValue(value, spreadRateMax);
    else if (key == "rechargeRateMin")
        Bundle::readValue(value, rechargeRateMin);
    else if (key == "rechargeRateMax")
        Bundle::readValue(value, rechargeRateMax);
    else
        return BlockModifier::readSetting(bundle, key, value);
    return true;
}

} // namespace ks::games
