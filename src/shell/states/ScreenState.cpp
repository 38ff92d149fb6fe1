/*
 * Wires a screen's events to changes of state. Listeners are attached to `screen`, so a state must
 * call `show` before `on`, `changeOn` or `restartOn`.
 */
#include "shell/states/ScreenState.h"

#include "shell/Main.h"

#include <algorithm>

namespace ks::shell {

ScreenState::ScreenState(Main& shell) : shell(shell), flow(shell.flow) {}

void ScreenState::present(std::shared_ptr<DisplayObject> made) {
    screen = shell.addChild(std::move(made));
}

void ScreenState::changeOn(GameEvent::Type event, const char* key) {
    // Holds the pointer `key`, not its text, so the string must outlive the listener, as the
    // `ScreenKey` constants do.
    on(event, {this, [this, key] { flow.changeTo(key); }});
}

void ScreenState::restartOn(GameEvent::Type event) {
    on(event, {this, [this] { flow.fsm.restartCurState(); }});
}

bool ScreenState::nextIsOneOf(std::initializer_list<const char*> keys) const {
    return std::ranges::find(keys, flow.fsm.nextState()) != keys.end();
}

} // namespace ks::shell
