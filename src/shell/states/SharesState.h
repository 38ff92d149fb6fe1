/*
 * A screen state that overrides `start` and keeps its handling of a game event private.
 */
#pragma once

#include "shell/states/ScreenState.h"

namespace ks::shell {

/// The community hub.
class SharesState : public ScreenState {
public:
    using ScreenState::ScreenState;

    void start() override;

private:
    void playShared(GameEvent& event);
};

} // namespace ks::shell
