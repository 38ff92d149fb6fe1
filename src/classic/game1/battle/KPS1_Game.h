#pragma once

#include "classic/game1/battle/Battle.h"

namespace ks::classic::game1 {

/// The base edition's rules: five shots, then a countdown to failure. The world stands still behind the verdict.
class KPS1_Game final : public Battle {
public:
    static constexpr int SHOT_LIMIT = 5;

    explicit KPS1_Game(ContextPtr context) : Battle(std::move(context)) {}

private:
    Seconds openingDelay() const override { return 2; }
    void onStarted() override;
    void onReleased() override;
    void onResetClicked() override;
    void showShots() const override;
    void onCrushed() override;
    void end(bool success) override;

    void startTimeLeft(int count);
    Callback<> leaveWith(bool success);
};

} // namespace ks::classic::game1
