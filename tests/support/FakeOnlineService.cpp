/*
 * Answers the online service's calls from fields that a test can fill and read. Requests that are
 * answered go through `request`, mostly by way of `store`, `listScores`, `listShares`, `giveShare`
 * or `share`: it notes the call, reads or changes the fields at once, and leaves the reply to a
 * timer of the runtime. The data has therefore changed before the caller hears of it. The other
 * calls write to the fields or to `calls` directly, so they neither fail nor use up a failure.
 */
#include "support/FakeOnlineService.h"

#include "platform/core/Runtime.h"

#include <algorithm>
#include <fmt/format.h>

namespace ks::test {

// Success is settled before `serve` runs, and a failed request skips `serve`, which is what leaves
// the data as it was. With `failuresLeft` at 2, two requests fail and count it down to 1 and 0,
// and the third is served. `serve` runs before this returns, so callers may capture their
// parameters and locals in it by reference.
template <class Reply, class Serve>
void FakeOnlineService::request(std::string call, Answer<Reply> answer, Serve serve) {
    calls.push_back(std::move(call));
    Reply reply;
    reply.success = failuresLeft == 0;
    if (reply.success) {
        serve(reply);
    } else {
        --failuresLeft;
        reply.error = "offline";
    }
    // The timer fires after this call has returned, so the answer and the reply are captured by
    // copy. A reply already on its way keeps the latency it was sent with.
    Runtime::current().setTimeout(latency, unowned([answer, reply] { answer(reply); }));
}

// The listener is passed on only when this request is about to fail, so a successful start is not
// reported to it. The choice is made before `request` counts the failure down; made afterwards,
// the last failure would go unheard.
void FakeOnlineService::init(const std::string&, const std::string& gameId, Answer<OnlineReply> onError, bool) {
    request<OnlineReply>("init " + gameId, failuresLeft > 0 ? onError : nullptr, [](OnlineReply&) {});
}

void FakeOnlineService::showLogin(Answer<LoginReply> answer) {
    // The listeners are copied when the login is asked for, so one registered before the reply
    // arrives does not hear this login. The caller's own answer comes first, then the two
    // registered ones, and a failed login reaches all three too.
    const auto tellAll = [answer, ui = onLogin, status = onStatusLogin](const LoginReply& reply) {
        for (const auto& listener : {answer, ui, status})
            listener(reply);
    };
    request<LoginReply>("showLogin", unowned(tellAll), [&](LoginReply& reply) { reply.loggedIn = loggedIn = true; });
}

// Registers the listener in place of the one before it and answers nothing now; it hears the next
// `showLogin`. The parent is left untouched.
void FakeOnlineService::showLoginStatus(double x, double y, Answer<LoginReply> answer, DisplayObjectContainer&) {
    calls.push_back(fmt::format("showLoginStatus {} {}", x, y));
    onStatusLogin = answer;
}

// Keeps a deep copy, so that a caller who goes on changing its value does not change what was
// stored. An earlier value under the same key is replaced whole, not merged.
void FakeOnlineService::store(std::string call, const std::string& key, const Value& value,
                              Answer<OnlineReply> answer) {
    request<OnlineReply>(std::move(call), answer, [&](OnlineReply&) { userData[key] = value.deepCopy(); });
}

// A key that was never stored still gives a successful reply, with an empty record. Testing with
// `contains` first keeps the lookup by `[]` from adding the key.
void FakeOnlineService::retrieveStorage(const std::string& key, Answer<StorageReply> answer) {
    request<StorageReply>("retrieveStorage " + key, answer, [&](StorageReply& reply) {
        reply.keys = userData.contains(key) ? Value::record({{key, userData[key].deepCopy()}}) : Value::record();
    });
}

void FakeOnlineService::submitStorage(const std::string& key, const Value& value, Answer<OnlineReply> answer) {
    store("submitStorage " + key, key, value, answer);
}

// Without a key this looks up the record that `submitUserDataObject` stores. When nothing is found
// the reply still succeeds, and its data stays as a new reply has it.
void FakeOnlineService::retrieveUserData(Answer<UserDataReply> answer, const std::optional<std::string>& key) {
    request<UserDataReply>(key ? "retrieveUserData " + *key : "retrieveUserData", answer, [&](UserDataReply& reply) {
        if (const auto found = userData.find(key.value_or("")); found != userData.end())
            reply.data = found->second.deepCopy();
    });
}

void FakeOnlineService::submitUserData(const std::string& key, const Value& value, Answer<OnlineReply> answer) {
    store("submitUserData " + key, key, value, answer);
}

void FakeOnlineService::submitUserDataObject(const Value& record, Answer<OnlineReply> answer) {
    store("submitUserDataObject", "", record, answer);
}

// Erases only the record without a key; values stored under keys of their own remain.
void FakeOnlineService::deleteUserData() {
    calls.emplace_back("deleteUserData");
    userData.erase("");
}

void FakeOnlineService::submitScoreboard(const std::string& scoreboardName, double score) {
    calls.push_back(fmt::format("submitScoreboard {} {}", scoreboardName, score));
    scoreboards[scoreboardName].push_back({user.username, score, user.avatar_url});
}

// Gives the scores in the order they were submitted, unsorted. A board that nobody has written to
// is created empty by the lookup, so it gives an empty list and not a failure.
void FakeOnlineService::listScores(std::string call, const std::string& board, size_t most,
                                   Answer<ScoresReply> answer) {
    request<ScoresReply>(std::move(call), answer, [&](ScoresReply& reply) {
        reply.scores = scoreboards[board];
        // Taking the smaller number means the list is only ever cut, never padded with blank
        // scores: of 3 scores, a limit of 2 keeps the first 2, and a limit of 10 keeps all 3.
        reply.scores.resize(std::min(most, reply.scores.size()));
    });
}

// There is no notion of friends here: the whole board is read, just as for the public scores.
void FakeOnlineService::retrieveFriendScores(const ScoresRequest& wanted, Answer<ScoresReply> answer) {
    listScores("retrieveFriendScores " + wanted.scoreboardName, wanted.scoreboardName, wanted.scoresPerPage, answer);
}

void FakeOnlineService::retrievePublicScores(const ScoresRequest& wanted, Answer<ScoresReply> answer) {
    listScores(fmt::format("retrievePublicScores {} {}", wanted.scoreboardName, wanted.timeFrame),
               wanted.scoreboardName, wanted.scoresPerPage, answer);
}

// The score type serves as the board's name, so these scores share a list with those of
// `submitScoreboard` under the same name. The type is not part of the noted call.
void FakeOnlineService::submitScore(const std::string& playerName, unsigned score, const std::string& scoreType,
                                    Answer<OnlineReply> answer) {
    request<OnlineReply>(fmt::format("submitScore {} {}", playerName, score), answer, [&](OnlineReply&) {
        scoreboards[scoreType].push_back({playerName, double(score)});
    });
}

// `SIZE_MAX` lifts the limit, so the whole board is given. The time frame is only noted in the
// call, and the order asked for is ignored.
void FakeOnlineService::retrieveScores(Answer<ScoresReply> answer, const std::string& scoreType,
                                       const std::string& timeFrame, bool) {
    listScores("retrieveScores " + timeFrame, scoreType, SIZE_MAX, answer);
}

void FakeOnlineService::listShares(const std::string& call, int page, Answer<GameShareListReply> answer) {
    request<GameShareListReply>(fmt::format("{} {}", call, page), answer, [&](GameShareListReply& reply) {
        reply.page = page;
        reply.total = int(shares.size());
        // Pages count from 1, and page n runs from the end of page n - 1 to its own end. Were a
        // page 10 long, 25 shares would give page 3 the items from 20 up to 25, while page 4 would
        // start and end at 25 and be empty. The clamp keeps both iterators inside the list, for
        // page 0 as well.
        const auto endOfPage = [&](int number) {
            return shares.begin() + std::clamp(number * GameShareListReply::PAGE_SIZE, 0, reply.total);
        };
        reply.list.assign(endOfPage(page - 1), endOfPage(page));
    });
}

void FakeOnlineService::retrieveGameShares(const std::string& timeFrame, const std::string& metric,
                                           Answer<GameShareListReply> answer, int page) {
    listShares(fmt::format("retrieveGameShares {} {}", timeFrame, metric), page, answer);
}

void FakeOnlineService::retrieveLatestGameShares(Answer<GameShareListReply> answer, int page) {
    listShares("retrieveLatestGameShares", page, answer);
}

void FakeOnlineService::retrieveUserGameShares(Answer<GameShareListReply> answer, const std::string& kind, int page) {
    listShares("retrieveUserGameShares " + kind, page, answer);
}

void FakeOnlineService::retrieveFriendGameShares(Answer<GameShareListReply> answer, const std::string& kind, int page) {
    listShares("retrieveFriendGameShares " + kind, page, answer);
}

// A share that was not found makes an unsuccessful reply without the error "offline" and without
// using up a failure, so a test can tell the two cases apart.
void FakeOnlineService::giveShare(std::string call, std::optional<GameShare> found, Answer<GameShareReply> answer) {
    request<GameShareReply>(std::move(call), answer, [&](GameShareReply& reply) {
        reply.success = found.has_value();
        reply.share = found.value_or(GameShare{});
    });
}

void FakeOnlineService::retrieveGameShare(const std::string& id, Answer<GameShareReply> answer) {
    const auto found = std::ranges::find(shares, id, &GameShare::share_id);
    giveShare("retrieveGameShare " + id, found == shares.end() ? std::nullopt : std::optional(*found), answer);
}

// Gives the share added last, so that the result is predictable.
void FakeOnlineService::retrieveRandomGameShare(Answer<GameShareReply> answer) {
    giveShare("retrieveRandomGameShare", shares.empty() ? std::nullopt : std::optional(shares.back()), answer);
}

void FakeOnlineService::isComingFromShareURL(Answer<GameShareReply> answer) {
    giveShare("isComingFromShareURL", linkedShare, answer);
}

void FakeOnlineService::retrieveGameData(Answer<GameShareReply> answer) {
    giveShare("retrieveGameData", linkedShare, answer);
}

// The id is the new size of the list, so ids stay unique only while no share is removed. The
// reference lasts until the next share is added, which may move the list.
GameShare& FakeOnlineService::addShare(const std::string& code) {
    const std::string id = std::to_string(shares.size() + 1);
    return shares.emplace_back(GameShare{.share_id = id,
                                         .name = "Castle " + id,
                                         .username = user.username,
                                         .url = "https://castles.example/" + id,
                                         .thumb_url = "thumbs/" + id + ".png",
                                         .data = code});
}

void FakeOnlineService::addShares(int count, const std::string& code) {
    while (count-- > 0)
        addShare(code);
}

// The share gets its generated name first and the player's after it, while its id and addresses
// stay the generated ones. A failed request adds nothing, so the next share takes the id this one
// would have had.
void FakeOnlineService::share(const std::string& call, const std::string& name, const std::string& code,
                              Answer<GameShareReply> answer) {
    request<GameShareReply>(call + " " + name, answer, [&](GameShareReply& reply) {
        addShare(code).name = name;
        reply.share = shares.back();
    });
}

// The thumbnail is kept before the request is made, so `lastThumbnail` changes even when the
// submission fails.
void FakeOnlineService::submitGameShare(const std::string& name, const std::string& code, Answer<GameShareReply> answer,
                                        std::shared_ptr<BitmapData> thumbnail) {
    lastThumbnail = std::move(thumbnail);
    share("submitGameShare", name, code, answer);
}

void FakeOnlineService::shareGameData(const std::string& name, const std::string& code, Answer<GameShareReply> answer) {
    share("shareGameData", name, code, answer);
}

} // namespace ks::test
