#pragma once

#include "classic/game2/progress/SaveRecord.h"
#include "platform/core/Callback.h"

#include <memory>
#include <string_view>

namespace ks::inline platform {
struct UserDataReply;
}

namespace ks::classic::game2 {

class Achievements;
class GameContext;

/// Keeps an edition's record in its store, and with the online service while a user is logged in. The root owns it.
class Saves : public Object {
public:
    static constexpr std::string_view STORE_NAME = "keepsmash-2";

    Saves(std::shared_ptr<GameContext> context, std::shared_ptr<Achievements> achievements);

    /// Opens the store, and starts with a fresh record.
    void initSave();
    /// Reads the record unless that has been done. The answer, which the online service delays, says whether there is
    /// a campaign to continue.
    void loadSave(const Callback<bool>& answer = {}, bool force = false);
    void save();
    /// The fresh record is not written yet. When the store refuses to be erased, the player is told and the record
    /// stays as it was; the answer is whether it was replaced.
    bool newSave(bool clearStore = true);

    SaveRecord saveObject;

private:
    bool isOnline() const;
    void onOnlineRecord(const UserDataReply& reply);
    void loadLocally();
    void adopt(const Value& stored);

    std::shared_ptr<GameContext> context;
    std::shared_ptr<Achievements> achievements;
    bool loadedSave = false;
    Callback<bool> loadSaveCallback;
};

} // namespace ks::classic::game2
