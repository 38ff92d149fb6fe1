#pragma once

#include "utils/states/StateMachine.h"

namespace ks::utils {

/// The state machine of classic game 2: a change ends the old state and starts the new one inside the call.
class ImmediateFSM : public StateMachine {
public:
    /// Does nothing for the current key. Gives the key that is current in the end.
    std::string changeState(std::string state, const StateOverride& overrideEndParams = {},
                            const StateOverride& overrideStartParams = {});
    std::string restartCurState(const StateOverride& overrideEndParams = {},
                                const StateOverride& overrideStartParams = {});
    void update(const StateOverride& params = {}) { updateCurrent(params); }

private:
    void moveTo(std::string state, const StateOverride& endParams, const StateOverride& startParams);
};

} // namespace ks::utils
