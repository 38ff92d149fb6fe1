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

bool BlockSpreadModifier::readSetting(std::string_view key, const Bundle::Entry& entry) {
    if (key == "allowSpread")
        Bundle::readValue(entry.value, allowSpread);
    else if (key == "spreadRateMin")
        Bundle::readValue(entry.value, spreadRateMin);
    else if (key == "spreadRateMax")
        Bundle::readValue(entry.value, spreadRateMax);
    else if (key == "rechargeRateMin")
        Bundle::readValue(entry.value, rechargeRateMin);
    else if (key == "rechargeRateMax")
        Bundle::readValue(entry.value, rechargeRateMax);
    else
        return BlockModifier::readSetting(key, entry);
    return true;
}

} // namespace ks::games
