#pragma once

#include "shell/states/ScreenState.h"

namespace ks::shell {

/// The title menu.
class MenuState : public ScreenState {
public:
    using ScreenState::ScreenState;

    void start() override;
    void complete() override;

    /// Whether Wandrel's slot chooser is open on the title.
    bool showsSlots() const;

private:
    void continueCampaign();
};

} // namespace ks::shell
