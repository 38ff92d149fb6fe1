/*
 * Keeps an object's named output channels and input callbacks, and passes listeners and fired
 * events on to the channel of the given name. Channels are made explicitly by createOutputEvent,
 * or on first use when autoCreateEvents is set. Output and input names are separate, and each must
 * be unique within its own list.
 */
#include "engine/dynamics/Dispatcher.h"

#include "platform/core/Error.h"

#include <fmt/format.h>

#include <algorithm>

namespace ks::engine {

Dispatcher::Dispatcher() = default;

Dispatcher::~Dispatcher() {
    destroyAllEvents();
}

void Dispatcher::tearDown() {
    destroyAllEvents();
}

bool Dispatcher::addListener(std::string_view name, const EventHandler& handler) {
    // An unknown name gives false unless channels are created on demand. Removing a listener never
    // creates one.
    const auto channel = channelToUse(name);
    return channel && channel->addListener(handler);
}

bool Dispatcher::removeListener(std::string_view name, const EventHandler& handler) {
    const auto channel = getOutputEvent(name);
    return channel && channel->removeListener(handler);
}

bool Dispatcher::hasListeners(std::string_view name) const {
    // Asked for every contact of every block, so it shares no channel.
    return std::any_of(_channels.begin(), _channels.end(),
                       [&](const auto& channel) { return channel->type() == name && channel->hasListeners(); });
}

bool Dispatcher::fireOutputEvent(std::string_view name, Dispatcher* activator, const Bundle& params) {
    const auto channel = channelToUse(name);
    if (!channel)
        throw Error(fmt::format("Failed to fire OutputEvent '{}'. No event of that name exists.", name));
    // A listener may let go of the last reference to this object.
    const auto self = channel->hasListeners() ? weak_from_this().lock() : nullptr;
    // The local shared pointer also keeps the channel itself alive if a listener calls
    // destroyAllEvents during the call.
    return channel->fire(activator, params);
}

std::shared_ptr<OutputEvent> Dispatcher::getOutputEvent(std::string_view name) const {
    for (const auto& channel : _channels)
        if (channel->type() == name)
            return channel;
    return nullptr;
}

// The result points into this object's own list, so it must not be kept past destroyAllEvents.
const EventHandler* Dispatcher::getInputCallback(std::string_view name) const {
    for (const auto& [key, callback] : _inputCallbacks)
        if (key == name)
            return &callback;
    return nullptr;
}

std::shared_ptr<OutputEvent> Dispatcher::createOutputEvent(std::string_view name) {
    if (hasOutputEvent(name))
        throw ArgumentError(
            fmt::format("Cannot add OutputEvent '{}'. An OutputEvent of that type already exists.", name));
    return _channels.emplace_back(std::make_shared<OutputEvent>(name, *this));
}

void Dispatcher::createInputCallback(std::string_view name, const EventHandler& callback) {
    if (hasInputCallback(name))
        throw ArgumentError(
            fmt::format("Cannot add Input Callback '{}'. An Input Callback of that type already exists.", name));
    _inputCallbacks.emplace_back(name, callback);
}

void Dispatcher::destroyAllEvents() {
    // Others may still hold a channel they got from getOutputEvent, so each is destroyed
    // explicitly before the list lets go of it. A second call, as when the destructor follows
    // tearDown, finds both lists empty.
    for (const auto& channel : _channels)
        channel->destroy();
    _channels.clear();
    _inputCallbacks.clear();
}

std::shared_ptr<OutputEvent> Dispatcher::channelToUse(std::string_view name) {
    auto channel = getOutputEvent(name);
    return channel || !autoCreateEvents ? channel : createOutputEvent(name);
}

} // namespace ks::engine
