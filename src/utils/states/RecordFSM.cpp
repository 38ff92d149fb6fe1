/*
 * Turns the key-based operations of the base machine into ones that return state records, by
 * looking keys up with `find`.
 */
#include "utils/states/RecordFSM.h"

namespace ks::utils {

std::shared_ptr<FSMState> RecordFSM::addState(std::string_view key, StateOptions options) {
    if (hasState(key)) {
        onError("State id must be unique");
        return nullptr;
    }
    StateMachine::addState(key, std::move(options));
    return find(key);
}

std::shared_ptr<FSMState> RecordFSM::changeState(std::string key) {
    return key == current ? find(current) : moveTo(std::move(key));
}

void RecordFSM::endState() {
    previous = StateMachine::endState();
}

std::shared_ptr<FSMState> RecordFSM::moveTo(std::string key) {
    endState();
    // An unregistered key leaves `current` empty, and since no state can have an empty key, `find`
    // then gives null.
    return find(StateMachine::startState(std::move(key)));
}

} // namespace ks::utils
