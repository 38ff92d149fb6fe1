#pragma once

#include "engine/dynamics/OutputEvent.h"
#include "platform/core/Object.h"

namespace ks::engine {

/// The base of every engine object that publishes events, on channels that are made at first use:
///
///     block->addListener(EntityEvent::DEATH, {this, &Score::onBlockDeath});
///     fireOutputEvent("dialog", nullptr, {{"text", line}});
class Dispatcher : public Object {
public:
    Dispatcher();
    ~Dispatcher() override;

    /// False when the handler is subscribed already.
    bool addListener(std::string_view name, const EventHandler& handler);
    bool removeListener(std::string_view name, const EventHandler& handler);

    /// Lets a busy publisher skip building parameters that nobody would read.
    bool hasListeners(std::string_view name) const;

    /// For the publishing object and the parts that it is made of. False when nobody ever listened.
    virtual bool fireOutputEvent(std::string_view name, Dispatcher* activator = nullptr, const Bundle& params = {});

    std::shared_ptr<OutputEvent> getOutputEvent(std::string_view name) const;
    bool hasOutputEvent(std::string_view name) const { return getOutputEvent(name) != nullptr; }
    const std::vector<std::shared_ptr<OutputEvent>>& outputEvents() const { return _channels; }

    using InputCallbacks = std::vector<std::pair<std::string, EventHandler>>;
    const EventHandler* getInputCallback(std::string_view name) const;
    bool hasInputCallback(std::string_view name) const { return getInputCallback(name) != nullptr; }
    const InputCallbacks& inputCallbacks() const { return _inputCallbacks; }

    bool autoCreateEvents = true;

protected:
    void tearDown() override;

    // Both throw `ArgumentError` for a name that is taken.
    std::shared_ptr<OutputEvent> createOutputEvent(std::string_view name);
    void createInputCallback(std::string_view name, const EventHandler& callback);

    void destroyAllEvents();

private:
    std::shared_ptr<OutputEvent> channelToUse(std::string_view name);

    // An object has a handful of channels at most, for which a search beats a hash table.
    std::vector<std::shared_ptr<OutputEvent>> _channels;
    InputCallbacks _inputCallbacks;
};

} // namespace ks::engine
