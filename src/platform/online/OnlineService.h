#pragma once

#include "platform/core/Callback.h"
#include "platform/online/OnlineReplies.h"

#include <memory>
#include <optional>
#include <string>

namespace ks::inline platform {

class BitmapData;
class DisplayObject;
class DisplayObjectContainer;

struct ScoresRequest {
    static constexpr const char* WEEKLY = "weekly";

    std::string scoreboardName;
    int scoresPerPage = 3;
    /// Only the public board has one.
    std::string timeFrame;
};

/// The publisher's online service: login, user data, scoreboards, quests and shared castles. It is an outside
/// component that no shipped game loads, so every caller must cope with having none. Replies come later, between
/// frames. The publisher renewed some calls over the years; both generations are here.
class OnlineService {
public:
    template <class Reply>
    using Answer = Callback<const Reply&>;

    virtual ~OnlineService() = default;

    virtual void init(const std::string& apiKey, const std::string& gameId, Answer<OnlineReply> onError,
                      bool debug) = 0;
    virtual std::string version() const = 0;
    virtual bool isConnected() const = 0;

    // The user. `isGuest` and `getUsername` are the second generation's `isLoggedIn` and `getUserName`.
    virtual bool isGuest() const = 0;
    virtual bool isLoggedIn() const = 0;
    virtual std::string getUsername() const = 0;
    virtual std::string getUserName() const = 0;
    virtual OnlineUser getUserData() const = 0;
    virtual Value getUserProfile() const = 0;

    // The service's own panels, which show wherever the caller puts `view()`.
    virtual std::shared_ptr<DisplayObject> view() = 0;
    /// `onLogin` hears every later login.
    virtual void initVZUI(Answer<LoginReply> onLogin) = 0;
    virtual void showLogin(Answer<LoginReply> answer) = 0;
    virtual void showLoginStatus(double x, double y, Answer<LoginReply> answer, DisplayObjectContainer& parent) = 0;
    virtual void hideLoginStatus() = 0;
    virtual void showScoreboard(const Value& parameters, const Value& playerData) = 0;
    virtual void closeScoreboard() = 0;
    virtual bool isVZUIVisible() const = 0;

    // The user's data by key, second generation.
    virtual void retrieveStorage(const std::string& key, Answer<StorageReply> answer) = 0;
    virtual void submitStorage(const std::string& key, const Value& value, Answer<OnlineReply> answer) = 0;

    // First generation. Without a key, `retrieveUserData` gives the record of `submitUserDataObject`.
    virtual void retrieveUserData(Answer<UserDataReply> answer, const std::optional<std::string>& key = {}) = 0;
    virtual void submitUserData(const std::string& key, const Value& value, Answer<OnlineReply> answer) = 0;
    virtual void submitUserDataObject(const Value& record, Answer<OnlineReply> answer) = 0;
    virtual void deleteUserData() = 0;

    // Scores and quests, second generation.
    virtual void submitScoreboard(const std::string& scoreboardName, double score) = 0;
    virtual void retrieveFriendScores(const ScoresRequest& request, Answer<ScoresReply> answer) = 0;
    virtual void retrievePublicScores(const ScoresRequest& request, Answer<ScoresReply> answer) = 0;
    /// `progress` is the fraction of the quest's goal.
    virtual void submitQuest(const std::string& key, double progress) = 0;

    // Scores, first generation.
    virtual void submitScore(const std::string& playerName, unsigned score, const std::string& scoreType,
                             Answer<OnlineReply> answer) = 0;
    virtual void retrieveScores(Answer<ScoresReply> answer, const std::string& scoreType, const std::string& timeFrame,
                                bool descending) = 0;

    // Shared castles. Pages count from 1. A time frame is "daily", "weekly" or "alltime"; a metric "mostviewed" or
    // "mostrated"; a kind "shares" or "likes".
    virtual void retrieveGameShares(const std::string& timeFrame, const std::string& metric,
                                    Answer<GameShareListReply> answer, int page) = 0;
    virtual void retrieveLatestGameShares(Answer<GameShareListReply> answer, int page) = 0;
    virtual void retrieveUserGameShares(Answer<GameShareListReply> answer, const std::string& kind, int page) = 0;
    virtual void retrieveFriendGameShares(Answer<GameShareListReply> answer, const std::string& kind, int page) = 0;
    virtual void retrieveGameShare(const std::string& id, Answer<GameShareReply> answer) = 0;
    virtual void retrieveRandomGameShare(Answer<GameShareReply> answer) = 0;
    virtual void submitGameShare(const std::string& name, const std::string& code, Answer<GameShareReply> answer,
                                 std::shared_ptr<BitmapData> thumbnail) = 0;
    virtual void rateGameShare(const std::string& id, int rating) = 0;
    virtual void incGameShareView(const std::string& id) = 0;
    /// Succeeds with the castle whose link started the game, if one did.
    virtual void isComingFromShareURL(Answer<GameShareReply> answer) = 0;

    // The first generation's `submitGameShare` and `isComingFromShareURL`.
    virtual void shareGameData(const std::string& name, const std::string& code, Answer<GameShareReply> answer) = 0;
    virtual void retrieveGameData(Answer<GameShareReply> answer) = 0;
};

} // namespace ks::inline platform
