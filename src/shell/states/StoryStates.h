#pragma once

#include "shell/states/ScreenState.h"

/// The states whose screens only show something and wait for a click.
namespace ks::shell {

class CutsceneState : public ScreenState {
public:
    static constexpr const char* INTRO = "CutsceneCampaignIntro";

    using ScreenState::ScreenState;

    void start() override;
    void complete() override;

    /// Fades the last cutscene's tune, which plays on while a level loads, and forgets that cutscene.
    static void endMusic();

private:
    void goOn();
};

class EndState : public ScreenState {
public:
    using ScreenState::ScreenState;

    void start() override;
    void complete() override;
};

class KingdomState : public ScreenState {
public:
    using ScreenState::ScreenState;

    void start() override;
    void complete() override;
};

} // namespace ks::shell
