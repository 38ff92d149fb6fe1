/*
 * Stands in for the online service in tests, with its state open to them. A test sets up the user,
 * the shares or the failures to come, lets the game make its calls, and then checks `calls` and
 * the stored data. The getters read the fields directly, and requests answer through callbacks, so
 * a test has to let the runtime's clock run before it expects a reply. Older and newer calls of
 * the interface work on the same fields, so what one stores the other finds.
 */
#pragma once

#include "platform/core/Time.h"
#include "platform/online/OnlineService.h"

#include <map>
#include <vector>

namespace ks::test {

/// An online service in memory. A request takes effect at once and is answered after `latency` on the runtime's
/// clock. Tests set and read the public fields.
class FakeOnlineService : public OnlineService {
public:
    // Read when a request is made, so a change applies to later requests only. While it is the
    // same for all, replies come due in the order of their requests.
    Millis latency = 10;
    /// This many of the next requests that have an answer fail, with the error "offline", and change nothing.
    int failuresLeft = 0;

    // The user starts logged in. A test clears this to play as a guest, and a successful
    // `showLogin` sets it again; no other call changes it.
    bool loggedIn = true;
    // Its name and picture also go into the scores of `submitScoreboard`, and its name into every
    // share added, as they are at that moment. A later change leaves those entries alone.
    OnlineUser user{"Ada", "avatars/ada.png"};
    // Set by tests alone: neither the login nor the scoreboard calls change it.
    bool panelVisible = false;
    std::shared_ptr<DisplayObject> panel;

    /// Both generations' data by key; the record without a key is under "".
    std::map<std::string, Value> userData;
    // By board name, each in the order of submission. Both `submitScoreboard` and `submitScore`
    // append, so a player who submits twice is listed twice.
    std::map<std::string, std::vector<OnlineScore>> scoreboards;
    // The last progress submitted for each quest, even when it is lower than the one before.
    std::map<std::string, double> quests;
    /// Every listing pages through these.
    std::vector<GameShare> shares;
    // The share that the player's link led to. Both `isComingFromShareURL` and `retrieveGameData`
    // answer with it, and unsuccessfully while it is empty.
    std::optional<GameShare> linkedShare;
    // From the latest `submitGameShare`, whatever came of the request; `shareGameData` leaves it
    // as it is.
    std::shared_ptr<BitmapData> lastThumbnail;

    /// Each request as its name and its plain arguments: "retrieveGameShares weekly mostrated 1".
    std::vector<std::string> calls;

    /// Adds castles with the ids "1", "2" and so on, named "Castle 1" and so on.
    void addShares(int count, const std::string& code);

    // Counts as a request, so a pending failure is used up here before any later call meets it.
    void init(const std::string& apiKey, const std::string& gameId, Answer<OnlineReply> onError, bool debug) override;
    std::string version() const override { return "fake"; }
    // Says no as long as failures are still to come, and yes again once requests have used them
    // up. Asking does not use one up.
    bool isConnected() const override { return failuresLeft == 0; }

    bool isGuest() const override { return !loggedIn; }
    bool isLoggedIn() const override { return loggedIn; }
    std::string getUsername() const override { return user.username; }
    std::string getUserName() const override { return user.username; }
    OnlineUser getUserData() const override { return user; }
    Value getUserProfile() const override { return Value::record({{"username", user.username}}); }

    std::shared_ptr<DisplayObject> view() override { return panel; }
    // The listener is kept for every later `showLogin`, and a second call replaces it. This leaves
    // no entry in `calls`.
    void initVZUI(Answer<LoginReply> listener) override { onLogin = listener; }
    /// Logs the user in, unless it fails.
    void showLogin(Answer<LoginReply> answer) override;
    void showLoginStatus(double x, double y, Answer<LoginReply> answer, DisplayObjectContainer& parent) override;
    void hideLoginStatus() override { calls.emplace_back("hideLoginStatus"); }
    void showScoreboard(const Value&, const Value&) override { calls.emplace_back("showScoreboard"); }
    void closeScoreboard() override { calls.emplace_back("closeScoreboard"); }
    bool isVZUIVisible() const override { return panelVisible; }

    void retrieveStorage(const std::string& key, Answer<StorageReply> answer) override;
    void submitStorage(const std::string& key, const Value& value, Answer<OnlineReply> answer) override;
    void retrieveUserData(Answer<UserDataReply> answer, const std::optional<std::string>& key) override;
    void submitUserData(const std::string& key, const Value& value, Answer<OnlineReply> answer) override;
    void submitUserDataObject(const Value& record, Answer<OnlineReply> answer) override;
    void deleteUserData() override;

    void submitScoreboard(const std::string& scoreboardName, double score) override;
    void retrieveFriendScores(const ScoresRequest& request, Answer<ScoresReply> answer) override;
    void retrievePublicScores(const ScoresRequest& request, Answer<ScoresReply> answer) override;
    // Leaves no entry in `calls`, so a test looks in `quests` instead.
    void submitQuest(const std::string& key, double progress) override { quests[key] = progress; }
    void submitScore(const std::string& playerName, unsigned score, const std::string& scoreType,
                     Answer<OnlineReply> answer) override;
    void retrieveScores(Answer<ScoresReply> answer, const std::string& scoreType, const std::string& timeFrame,
                        bool descending) override;

    void retrieveGameShares(const std::string& timeFrame, const std::string& metric, Answer<GameShareListReply> answer,
                            int page) override;
    void retrieveLatestGameShares(Answer<GameShareListReply> answer, int page) override;
    void retrieveUserGameShares(Answer<GameShareListReply> answer, const std::string& kind, int page) override;
    void retrieveFriendGameShares(Answer<GameShareListReply> answer, const std::string& kind, int page) override;
    void retrieveGameShare(const std::string& id, Answer<GameShareReply> answer) override;
    void retrieveRandomGameShare(Answer<GameShareReply> answer) override;
    void submitGameShare(const std::string& name, const std::string& code, Answer<GameShareReply> answer,
                         std::shared_ptr<BitmapData> thumbnail) override;
    // The entry names the share but not the rating given, and the share itself is not changed.
    void rateGameShare(const std::string& id, int) override { calls.push_back("rateGameShare " + id); }
    void incGameShareView(const std::string& id) override { calls.push_back("incGameShareView " + id); }
    void isComingFromShareURL(Answer<GameShareReply> answer) override;
    void shareGameData(const std::string& name, const std::string& code, Answer<GameShareReply> answer) override;
    void retrieveGameData(Answer<GameShareReply> answer) override;

private:
    // Defined in the source file, which is enough because only this class's own methods there use
    // it. `serve` fills in the reply and changes the data, and is called for a successful request
    // only.
    template <class Reply, class Serve>
    void request(std::string call, Answer<Reply> answer, Serve serve);
    void store(std::string call, const std::string& key, const Value& value, Answer<OnlineReply> answer);
    void listScores(std::string call, const std::string& board, size_t most, Answer<ScoresReply> answer);
    void listShares(const std::string& call, int page, Answer<GameShareListReply> answer);
    // Takes the share already looked up by the caller; an empty one turns the reply into an
    // unsuccessful one.
    void giveShare(std::string call, std::optional<GameShare> share, Answer<GameShareReply> answer);
    void share(const std::string& call, const std::string& name, const std::string& code,
               Answer<GameShareReply> answer);
    GameShare& addShare(const std::string& code);

    // Set by `initVZUI` and called on each login after the caller's own answer.
    Answer<LoginReply> onLogin;
    // Set by `showLoginStatus` and called last. `hideLoginStatus` does not clear it, so it goes on
    // hearing logins after that.
    Answer<LoginReply> onStatusLogin;
};

} // namespace ks::test
