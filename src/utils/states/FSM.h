#pragma once

#include "utils/states/StateMachine.h"

namespace ks::utils {

/// The state machine of the shell and the editors. A change ends the current state at once, and the next `update`
/// starts the new one. A change to a key that is not registered leaves no state current.
class FSM : public StateMachine {
public:
    /// The shell's `refreshGlobalControl`, which runs 500 ms after every change of any `FSM`.
    static void setRefreshHook(const Callback<>& hook);

    /// Does nothing for the current key. `force` starts the new state inside the call. Gives the current key.
    std::string changeState(std::string state, const StateOverride& overrideEndParams = {},
                            StateOverride overrideStartParams = {}, bool force = false);
    std::string restartCurState(const StateOverride& overrideEndParams = {}, StateOverride overrideStartParams = {},
                                bool force = false);

    /// Starts the pending state if there is one, and else updates the current state.
    void update(const StateOverride& params = {});

    /// Told the current key after a pending state has started.
    Observer onChangeState;

private:
    void moveTo(std::string state, const StateOverride& endParams, StateOverride startParams, bool force);
    void startPending();

    StateOverride pendingParams;
    unsigned changesAsked = 0;
};

} // namespace ks::utils
