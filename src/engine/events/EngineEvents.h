#pragma once

#include <string_view>

/// The names of the channels that the engine's own objects fire.
namespace ks::engine {

struct KernelEvent {
    static constexpr std::string_view PRE_UPDATE = "onPreUpdate";
    static constexpr std::string_view POST_UPDATE = "onPostUpdate";
    static constexpr std::string_view PRE_RENDER = "onPreRender";
    static constexpr std::string_view POST_RENDER = "onPostRender";
    static constexpr std::string_view PAUSE = "onPause";
    static constexpr std::string_view RESUME = "onResume";
    static constexpr std::string_view SLEEP = "onSleep";
    static constexpr std::string_view WAKE = "onWake";
};

struct EntityEvent {
    static constexpr std::string_view CREATE = "onCreate";
    static constexpr std::string_view DESTROY = "onDestroy";
    static constexpr std::string_view ACTIVATE = "onActivate";
    static constexpr std::string_view DEACTIVATE = "onDeactivate";
    static constexpr std::string_view DEATH = "onDeath";
    static constexpr std::string_view LIVE = "onLive";
};

struct StateEntityEvent {
    static constexpr std::string_view START_STATE = "onStartState";
    static constexpr std::string_view END_STATE = "onEndState";
};

/// The activator is the entity; for a list, its last one.
struct EntityManagerEvent {
    static constexpr std::string_view CREATE = "create";
    static constexpr std::string_view INITIALIZE = "initialize";
    static constexpr std::string_view ADD = "add";
    static constexpr std::string_view REMOVE = "remove";
};

struct AssetEvent {
    static constexpr std::string_view LOADED = "loaded";
    static constexpr std::string_view UNLOADED = "unloaded";
    /// With the parameter "message".
    static constexpr std::string_view ERROR = "error";
};

/// These bubble up to the root. The activator is the node that gained or lost a child.
struct HUDRendererEvent {
    static constexpr std::string_view CHILD_ADDED = "childAdded";
    static constexpr std::string_view CHILD_REMOVED = "childRemoved";
};

} // namespace ks::engine
