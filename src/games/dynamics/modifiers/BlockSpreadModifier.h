#pragma once

#include "games/dynamics/modifiers/BlockModifier.h"

namespace ks::games {

/// A condition that passes to touching blocks at intervals, and that may need a pause after it has ended.
class BlockSpreadModifier : public BlockModifier {
public:
    bool canEnable() const { return rechargeTime >= rechargeRate; }
    bool canSpread() const { return allowSpread && enabled && spreadTime >= spreadRate; }
    void resetSpread();

    /// On, but unseen, unheard and timeless: how a barrel carries what it will spill.
    bool isDormant() const { return enabled && !playEffects && !playSounds && isInfinite && !allowSpread; }
    /// Turns a dormant condition into a real one.
    void awaken();

    void update(Millis step) override;

    /// Without it the modifier counts no time at all.
    bool allowSpread = true;
    int spreadRateMin = 0;
    int spreadRateMax = 0;
    int rechargeRateMin = 0;
    int rechargeRateMax = 0;

protected:
    bool readSetting(std::string_view key, const Bundle::Entry& entry) override;
    void start() override;
    void end() override;

private:
    int spreadRate = 0;
    Millis spreadTime = 0;
    int rechargeRate = 0;
    Millis rechargeTime = 0;
};

} // namespace ks::games
