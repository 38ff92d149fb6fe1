#pragma once

#include "classic/game1/shell/BaseProgress.h"
#include "classic/game1/shell/Main.h"

namespace ks::classic::game1 {

/// The root of the base edition. It reads its store at every visit to the menu.
class KPS1_Main final : public Main {
public:
    explicit KPS1_Main(ContextPtr context) : Main(std::move(context)) {}

private:
    void setUp() override;

    bool hasProgress() const override { return progress.unlockedLevels > 0; }
    void resetProgress() override;
    void handleLevelComplete(const game::GameEvent& event) override;

    void startMenu() override;
    void startMap() override;
    void startGame() override { showBattle(progress.unlockedProjectiles, curLevel == 0); }
    std::shared_ptr<Editor> makeEditor() override;
    void leaveIntro() override { changeState(GAME); }
    void leaveOutro() override { changeState(MENU); }
    void leaveBattle() override { changeState(MENU); }

    void handleLevelSelect();

    BaseProgress progress;
    /// The ending need not be shown again.
    bool alreadyWon = false;
};

} // namespace ks::classic::game1
