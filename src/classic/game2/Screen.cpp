/*
 * Lets a screen build itself from a library symbol, dispatch its requests on itself and wire its
 * buttons.
 */
#include "classic/game2/Screen.h"

#include "classic/game2/GameContext.h"
#include "platform/display/InputEvents.h"

namespace ks::classic::game2 {

Screen::Screen(std::shared_ptr<GameContext> context, std::string_view symbol)
    : MovieClip(context->library(), symbol), moduleContext(std::move(context)) {}

void Screen::announce(EventType<KPS2Event> type, KPS2Params params) {
    dispatchEvent(KPS2Event(type, std::move(params)));
}

void Screen::onClick(std::string_view button, const Callback<>& action) {
    child(button)->addEventListener(MouseEvent::CLICK, action);
}

} // namespace ks::classic::game2
