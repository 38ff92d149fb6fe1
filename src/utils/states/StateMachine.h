#pragma once

#include "utils/states/FSMState.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ks::utils {

/// What every state machine has: named states, of which at most one is current. The empty key means no state.
///
/// A machine is a plain member of its owner. Its callbacks may call it again, and `destroy()` it or that owner,
/// whose memory then lasts until the frame ends.
class StateMachine {
public:
    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    /// Ignores a key that is already registered.
    void addState(std::string_view key, StateOptions options = {});
    /// Ends the state first if it is current.
    void removeState(std::string key);
    void removeAllStates();
    bool hasState(std::string_view key) const { return find(key) != nullptr; }
    /// In order of registration.
    std::vector<std::string> getStates() const;
    std::size_t totalStates() const { return states.size(); }

    /// Starts a state only while none is current. Gives the current key.
    std::string startState(std::string key, const StateOverride& params = {});
    /// Gives the key of the state that it ended.
    std::string endState(const StateOverride& params = {});

    const std::string& curState() const { return current; }
    const std::string& prevState() const { return previous; }
    /// The state that is coming, during a change.
    const std::string& nextState() const { return next; }

    /// Drops every state without calling any of its callbacks.
    void destroy();

    /// Each is told the key, before and after the state's own callback.
    using Observer = Callback<const std::string&>;
    Observer onEndState;
    Observer onEndedState;
    Observer onStartState;
    Observer onStartedState;

protected:
    ~StateMachine() = default;

    std::shared_ptr<FSMState> find(std::string_view key) const;
    void forget(std::string_view key);
    void updateCurrent(const StateOverride& params) const;

    std::string current;
    std::string previous;
    std::string next;

private:
    std::vector<std::shared_ptr<FSMState>> states;
};

} // namespace ks::utils
