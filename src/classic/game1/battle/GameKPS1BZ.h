#pragma once

#include "classic/game1/battle/Battle.h"

namespace ks::classic::game1 {

/// The expansion's rules: as many shots as it takes, and a medal for taking few.
class GameKPS1BZ final : public Battle {
public:
    explicit GameKPS1BZ(ContextPtr context) : Battle(std::move(context)) {}

private:
    Seconds openingDelay() const override { return 3; }
    void onStarted() override;
    void onReloaded() override;
    void onSwingSpent() override;
    void showShots() const override;
    void onCrushed() override;
    void end(bool success) override;

    Medal medal() const { return getMedalNum(shotsTaken(), castle.medals); }
    /// All are drawn before any comes again.
    std::string_view drawQuip();

    std::vector<std::string_view> unusedQuips;
};

} // namespace ks::classic::game1
