#pragma once

#include "utils/states/StateMachine.h"

namespace ks::utils {

/// The state machine of classic game 1: a change completes inside the call, and operations hand out the states'
/// records, or null where there is none.
class RecordFSM : private StateMachine {
public:
    /// `onError` hears of a key that is registered twice.
    explicit RecordFSM(Callback<std::string_view> onError = {}) : onError(std::move(onError)) {}

    std::shared_ptr<FSMState> addState(std::string_view key, StateOptions options = {});
    std::shared_ptr<FSMState> getStatebyId(std::string_view key) const { return find(key); }
    /// Drops a state without ending it, even the current one.
    void killState(std::string_view key) { forget(key); }

    /// Does nothing for the current key.
    std::shared_ptr<FSMState> changeState(std::string key);
    std::shared_ptr<FSMState> startState(std::string key) { return changeState(std::move(key)); }
    std::shared_ptr<FSMState> restartCurState() { return moveTo(current); }
    /// With no state current this empties `prevState`.
    void endState();
    void update() { updateCurrent({}); }

    using StateMachine::curState;
    using StateMachine::destroy;
    using StateMachine::prevState;

private:
    std::shared_ptr<FSMState> moveTo(std::string key);

    Callback<std::string_view> onError;
};

} // namespace ks::utils
