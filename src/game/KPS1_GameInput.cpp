/*
 * Tracks held keys and the mouse button through listeners that init puts on one target, all tied
 * to a session object so that release can end them together.
 */
#include "game/KPS1_GameInput.h"

#include "platform/core/EventDispatcher.h"
#include "platform/display/InputEvents.h"

namespace ks::game {

void KPS1_GameInput::init(EventDispatcher& target) {
    // Ends an earlier session first, so a second init replaces the listeners instead of doubling
    // them.
    release();
    session = make<Object>();
    const auto listen = [&](auto type, auto listener) { target.addEventListener(type, {session, listener}); };
    listen(KeyboardEvent::KEY_DOWN, [this](KeyboardEvent& event) {
        held.insert(event.keyCode);
        lastKeyDown = true;
    });
    listen(KeyboardEvent::KEY_UP, [this](KeyboardEvent& event) {
        held.erase(event.keyCode);
        lastKeyDown = false;
    });
    listen(MouseEvent::MOUSE_DOWN, [this] { buttonDown = true; });
    listen(MouseEvent::MOUSE_UP, [this] { buttonDown = false; });
}

void KPS1_GameInput::release() {
    destroyAndReset(session);
    held.clear();
}

} // namespace ks::game
