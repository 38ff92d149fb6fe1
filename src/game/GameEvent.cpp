/*
 * Builds an event that does not bubble but can be cancelled, and describes it as text without its
 * parameters or payload.
 */
#include "game/GameEvent.h"

#include <fmt/format.h>

namespace ks::game {

// `params` is tested before it is moved from.
GameEvent::GameEvent(std::string_view type, Value params, std::any payload)
    : Event(type, false, true), params(params.toBool() ? std::move(params) : Value::record()),
      payload(std::move(payload)) {}

std::string GameEvent::toString() const {
    return fmt::format(R"([GameEvent type="{}" bubbles={} cancelable={} eventPhase={}])", type(), bubbles(),
                       cancelable(), static_cast<int>(eventPhase()));
}

} // namespace ks::game
