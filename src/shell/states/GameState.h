#pragma once

#include "shell/states/ScreenState.h"

namespace ks::games {
class Game;
}

namespace ks::shell {

/// A level: of the campaign, a test play from the editor, or a shared castle.
class GameState : public ScreenState {
public:
    using ScreenState::ScreenState;

    void start() override;
    void update() override;
    void complete() override;

private:
    void listen();
    bool chooseStartLevel();
    void loadLevel();
    void applyFrameRate();
    void handOverMusic();
    void restart();
    void replay();
    void finishLevel();
    void goOnWithCampaign();
    void recordWin();

    std::shared_ptr<games::Game> game;
    /// A campaign level is won, and what follows from that has not been recorded yet.
    bool winPending = false;
};

} // namespace ks::shell
