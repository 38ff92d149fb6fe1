/*
 * Runs a whole state change in one call, with `next` set only while it lasts.
 */
#include "utils/states/ImmediateFSM.h"

namespace ks::utils {

std::string ImmediateFSM::changeState(std::string state, const StateOverride& overrideEndParams,
                                      const StateOverride& overrideStartParams) {
    if (state != current)
        moveTo(std::move(state), overrideEndParams, overrideStartParams);
    // A start callback may have changed the state again, so this can differ from the key asked
    // for.
    return current;
}

std::string ImmediateFSM::restartCurState(const StateOverride& overrideEndParams,
                                          const StateOverride& overrideStartParams) {
    if (!current.empty())
        moveTo(current, overrideEndParams, overrideStartParams);
    return current;
}

void ImmediateFSM::moveTo(std::string state, const StateOverride& endParams, const StateOverride& startParams) {
    // Set before the old state ends, so that its end callbacks can read `nextState`.
    next = state;
    endState(endParams);
    startState(std::move(state), startParams);
    next.clear();
}

} // namespace ks::utils
