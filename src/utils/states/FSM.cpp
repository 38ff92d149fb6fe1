/*
 * Splits a state change into a request and a start. `moveTo` ends the old state and leaves the new
 * key in `next`, with its parameters in `pendingParams`; `startPending` takes them up, from
 * `update` or straight away when forced. A count of requests shows whether a callback asked for
 * another change meanwhile. All machines share one refresh hook, held as a service.
 */
#include "utils/states/FSM.h"

#include "platform/core/Runtime.h"
#include "platform/core/ScopeExit.h"

namespace ks::utils {
namespace {

constexpr Millis REFRESH_DELAY = 500;

struct RefreshHook {
    Callback<> callback;
};

void refresh() {
    service<RefreshHook>().callback();
}

} // namespace

void FSM::setRefreshHook(const Callback<>& hook) {
    service<RefreshHook>().callback = hook;
}

std::string FSM::changeState(std::string state, const StateOverride& overrideEndParams,
                             StateOverride overrideStartParams, bool force) {
    if (state != current) {
        moveTo(std::move(state), overrideEndParams, std::move(overrideStartParams), force);
        Runtime::current().setTimeout(REFRESH_DELAY, &refresh);
    }
    return current;
}

std::string FSM::restartCurState(const StateOverride& overrideEndParams, StateOverride overrideStartParams,
                                 bool force) {
    if (!current.empty())
        moveTo(current, overrideEndParams, std::move(overrideStartParams), force);
    return current;
}

void FSM::update(const StateOverride& params) {
    if (next.empty())
        updateCurrent(params);
    else
        startPending();
}

void FSM::moveTo(std::string state, const StateOverride& endParams, StateOverride startParams, bool force) {
    ++changesAsked;
    next = std::move(state);
    endState(endParams);
    pendingParams = std::move(startParams);
    if (force)
        startPending();
}

void FSM::startPending() {
    // `startState` refuses to run while a state is current.
    current.clear();
    {
        // A start callback that finds it cannot go on asks for another state; that change stays pending.
        const ScopeExit settle([this, asked = changesAsked] {
            // If the count was 3 before the start and a callback raised it to 4, `next` belongs to
            // the newer request. Comparing keys would miss a restart of the same state.
            if (changesAsked == asked)
                next.clear();
        });
        // Emptied before the callbacks run, so that parameters they leave for a further change
        // survive.
        startState(next, std::exchange(pendingParams, {}));
    }
    onChangeState(std::string(current));
}

} // namespace ks::utils
