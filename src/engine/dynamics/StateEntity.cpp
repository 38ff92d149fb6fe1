/*
 * Runs a small state machine whose states are sets of callbacks found by name. A change passes
 * through `switchTo`, which ends the current state and then starts the next; the order matters,
 * because `startState` refuses while a state is current. `_curState`, `_prevState` and
 * `_nextState` are updated around the callbacks and events, so that these can tell where the
 * change stands.
 */
#include "engine/dynamics/StateEntity.h"

#include "engine/dynamics/MetaData.h"

#include <algorithm>

namespace ks::engine {

void StateEntity::defineClass() {
    auto def = MetaData::beginEntityDef<StateEntity, Entity>();
    // A restored name is set directly, with no callback and no event.
    const auto defineName = [&def](std::string_view property, std::string StateEntity::*name) -> auto& {
        return def.defineSaveProperty(
            property,
            [name](StateEntity& entity) { return (entity.*name).empty() ? std::nullopt : std::optional(entity.*name); },
            [name](StateEntity& entity, const std::optional<std::string>& value) { entity.*name = *value; });
    };
    defineName("prevState", &StateEntity::_prevState).labelled("Previous State");
    defineName("curState", &StateEntity::_curState).labelled("Current State");
    def.defineOutput(StateEntityEvent::START_STATE).labelled("On State Start");
    def.defineOutput(StateEntityEvent::END_STATE).labelled("On State End");
}

void StateEntity::create(Kernel& owningKernel) {
    // The base comes first, so that a state started by `createStates` runs on an entity that has
    // been through `Entity::create`.
    Entity::create(owningKernel);
    createStates();
}

void StateEntity::tearDown() {
    // Ended while the states and names are still there, so that the complete callback runs and
    // END_STATE is fired.
    endState();
    _states.clear();
    _hasStates = false;
    _prevState.clear();
    _curState.clear();
    _nextState.clear();
    Entity::tearDown();
}

void StateEntity::update(Millis step) {
    if (const State* state = findState(_curState))
        state->update(step);
}

std::string StateEntity::changeState(std::string_view name) {
    return name == _curState ? _curState : switchTo(std::string(name));
}

std::string StateEntity::restartCurState() {
    return _curState.empty() ? std::string() : switchTo(_curState);
}

std::string StateEntity::switchTo(std::string name) {
    // Set before the old state ends, so that its complete callback and the END_STATE handlers can
    // read what comes next.
    _nextState = std::move(name);
    endState();
    // Passed as a copy, because `startState` clears `_nextState` while it holds only a view of the
    // name. With an unknown name no state becomes current: going from "idle" to a missing "fly"
    // leaves `_prevState` "idle" and `_curState` empty.
    startState(std::string(_nextState));
    return _curState;
}

std::vector<std::string> StateEntity::states() const {
    std::vector<std::string> names;
    for (const State& state : _states)
        names.push_back(state.name);
    return names;
}

void StateEntity::addState(std::string_view name, Callback<> start, Callback<Millis> update, Callback<> complete) {
    if (!findState(name))
        _states.push_back({std::string(name), std::move(start), std::move(update), std::move(complete)});
    _hasStates = true;
}

void StateEntity::removeState(std::string_view name) {
    // Copied, because the view may point into `_curState` or into the very state that is erased.
    const std::string removed(name);
    if (findState(removed) && removed == _curState)
        endState();
    std::erase_if(_states, [&](const State& state) { return state.name == removed; });
}

std::string StateEntity::startState(std::string_view name) {
    if (!_curState.empty() || !_hasStates)
        return {};
    if (const State* state = findState(name)) {
        // Set before the callback, which thus sees its own state as current.
        _curState = state->name;
        state->start();
    }
    _nextState.clear();
    fireOutputEvent(StateEntityEvent::START_STATE);
    return _curState;
}

std::string StateEntity::endState() {
    if (_curState.empty() || !_hasStates)
        return {};
    // The state is still current during its complete callback; the END_STATE handlers already find
    // it in `_prevState`.
    if (const State* state = findState(_curState))
        state->complete();
    // The result is kept apart, because a handler of the event may change `_prevState` again.
    const std::string ended = _prevState = std::exchange(_curState, {});
    fireOutputEvent(StateEntityEvent::END_STATE);
    return ended;
}

const StateEntity::State* StateEntity::findState(std::string_view name) const {
    // The pointer holds only until `_states` is next changed.
    const auto found = std::ranges::find(_states, name, &State::name);
    return found == _states.end() ? nullptr : &*found;
}

} // namespace ks::engine
