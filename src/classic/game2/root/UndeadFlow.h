#pragma once

#include "classic/game2/root/Flow.h"

namespace ks::classic::game2 {

class UndeadGame;

/// The expansion's undead mode around its days: the stories, the market between days, defeat and leaving.
class UndeadFlow : public Flow {
public:
    static constexpr unsigned maxZombieDays = 10;

    using Flow::Flow;

    /// Starts the mode, or resumes it at the day last saved.
    void enter();
    /// The first press asks whether to leave, and the next one leaves.
    void onBackKey();

protected:
    void setUp() override;

private:
    /// What the player is looking at, and so what a withdrawn wish to leave returns to.
    enum class Phase { Fighting, Shopping, Defeated };

    /// Into the mode from the menu.
    void goInto(std::string_view state);
    void newUndeadGame();
    void startIntro();
    void startDay();
    void endDay();
    void onDayWon(const KPS2Event& event);
    void openMarket();
    void nextDay();
    void showDefeat();
    void askToLeave();
    void stay();
    void startEnd();

    std::weak_ptr<UndeadGame> day;
    Phase phase = Phase::Fighting;
    bool showMarket = false;
};

} // namespace ks::classic::game2
