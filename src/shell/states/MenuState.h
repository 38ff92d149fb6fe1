#pragma once

#include "shell/states/ScreenState.h"

namespace ks::shell {

/// The title menu.
class MenuState : public ScreenState {
public:
    using ScreenState::ScreenState;

    void start() override;
    void complete() override;

private:
    void continueCampaign();
};

} // namespace ks::shell
