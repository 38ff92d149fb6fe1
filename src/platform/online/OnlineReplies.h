#pragma once

#include "platform/core/Value.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

/// What the publisher's online service answers. Beyond `error`, a reply's fields count only with `success`.
namespace ks::inline platform {

struct OnlineReply {
    bool success = false;
    std::string error;
};

struct OnlineUser {
    std::string username;
    std::string avatar_url;
};

struct LoginReply : OnlineReply {
    bool loggedIn = false;
};

/// `data` is null when nothing is stored.
struct UserDataReply : OnlineReply {
    Value data;
};

/// `keys` is a record that holds the requested key if anything is stored under it.
struct StorageReply : OnlineReply {
    Value keys;
};

struct OnlineScore {
    std::string username;
    double score = 0;
    std::string avatarURL;
    std::string profileURL;
};

struct ScoresReply : OnlineReply {
    std::vector<OnlineScore> scores;
};

/// A castle that a player has shared.
struct GameShare {
    std::string share_id;
    std::optional<std::string> name;
    std::string username;
    std::string url;
    std::optional<std::string> thumb_url;
    /// The castle's code.
    std::string data;
    std::string createdOn;
    /// Plays and likes by time frame: "daily", "weekly", "monthly" and "alltime".
    std::map<std::string, int> views;
    std::map<std::string, int> rating;
};

struct GameShareReply : OnlineReply {
    GameShare share;
};

struct GameShareListReply : OnlineReply {
    /// A shorter page is the last.
    static constexpr int PAGE_SIZE = 32;

    std::vector<GameShare> list;
    int page = 1;
    /// Over all pages.
    int total = 0;
};

} // namespace ks::inline platform
