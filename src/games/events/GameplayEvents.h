#pragma once

#include <string_view>

/// The names of the output events that the entities of a level fire, besides the engine's.
namespace ks::games {

struct BlockEvent {
    static constexpr std::string_view COLLISION = "collision";
    static constexpr std::string_view EXPLODE = "explode";
    static constexpr std::string_view BREAK = "break";
};

struct BlockCharacterEvent {
    /// With the parameter "text".
    static constexpr std::string_view DIALOG = "dialog";
};

struct BlockChestEvent {
    /// With the parameter "itemName".
    static constexpr std::string_view UNLOCK_TREASURE = "unlockTreasure";
};

struct SiegeWeaponEvent {
    static constexpr std::string_view FIRED = "fired";
    static constexpr std::string_view LOADED = "loaded";
};

struct PlayerEvent {
    /// With the parameters "score" (the new total) and "amount".
    static constexpr std::string_view SCORE_ADD = "scoreAdd";
};

struct ObjectiveEvent {
    static constexpr std::string_view COMPLETED = "completed";
    static constexpr std::string_view REVOKED = "revoked";
};

} // namespace ks::games
