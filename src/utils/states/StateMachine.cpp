/*
 * Keeps the registered states in a list and moves a key through `current` and then `previous`.
 * Starting and ending look the record up by key and run its callback between two observers. As
 * callbacks may call the machine again, these steps hold copies of keys and shared pointers to
 * records.
 */
#include "utils/states/StateMachine.h"

#include <algorithm>

namespace ks::utils {

void StateMachine::addState(std::string_view key, StateOptions options) {
    if (!key.empty() && !hasState(key))
        states.push_back(std::make_shared<FSMState>(FSMState{std::move(options), std::string(key)}));
}

// By value, because `removeAllStates` passes the `id` of a record that `forget` resets.
void StateMachine::removeState(std::string key) {
    if (key == current)
        endState();
    forget(key);
}

void StateMachine::removeAllStates() {
    while (!states.empty())
        removeState(states.front()->id);
}

std::vector<std::string> StateMachine::getStates() const {
    std::vector<std::string> keys;
    for (const auto& state : states)
        keys.push_back(state->id);
    return keys;
}

std::string StateMachine::startState(std::string key, const StateOverride& params) {
    if (!current.empty())
        return {};
    if (const auto state = find(key)) {
        // Set ahead of the callbacks, so that they see the new state and may already change it.
        current = key;
        onStartState(key);
        state->callOnStart(params);
        onStartedState(key);
    }
    return current;
}

std::string StateMachine::endState(const StateOverride& params) {
    std::string key = current;
    if (key.empty())
        return {};
    // A state dropped by `forget` while current has no record: its callbacks are skipped, but the
    // key still moves to `previous`.
    if (const auto state = find(key)) {
        onEndState(key);
        state->callOnComplete(params);
        onEndedState(key);
    }
    previous = key;
    current.clear();
    return key;
}

void StateMachine::destroy() {
    for (const auto& state : std::exchange(states, {}))
        state->destroy();
    current = previous = next = {};
}

std::shared_ptr<FSMState> StateMachine::find(std::string_view key) const {
    const auto found = std::find_if(states.begin(), states.end(), [&](const auto& state) { return state->id == key; });
    return found == states.end() ? nullptr : *found;
}

void StateMachine::forget(std::string_view key) {
    if (const auto state = find(key)) {
        std::erase(states, state);
        state->destroy();
    }
}

void StateMachine::updateCurrent(const StateOverride& params) const {
    if (const auto state = find(current))
        state->callOnUpdate(params);
}

} // namespace ks::utils
