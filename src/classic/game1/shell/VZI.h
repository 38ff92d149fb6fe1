#pragma once

#include "platform/display/Sprite.h"
#include "platform/online/OnlineService.h"

#include <functional>

namespace ks::classic::game1 {

/// Hides whether the publisher's online service is there: until it is ready, every call fails at once.
/// The service's own panels show where the wrapper stands. Only the first wrapper of a run gets a service.
class VZI : public Sprite {
public:
    /// Sent when the service has been obtained, whether or not it is ready.
    static constexpr EventType<Event> COMPLETE{"vzi_complete"};

    template <class Reply>
    using Answer = OnlineService::Answer<Reply>;

    struct Options {
        std::string developerKey;
        std::string gameKey;
        Answer<OnlineReply> onError;
        bool debug = false;
        /// Starts obtaining a service that is part of this program, and later calls `provide` or `fail`.
        /// It throws if it cannot even start.
        std::function<void(VZI&)> obtain;
    };

    enum class Failure { NO_CONNECTION, WRONG_DOMAIN };

    explicit VZI(Options options) : options(std::move(options)) {}
    static std::shared_ptr<VZI> getInstance();

    void provide(std::shared_ptr<OnlineService> obtained);
    void fail(Failure failure) const;

    std::string version() const { return online ? online->version() : ""; }
    bool isConnected() const { return online && online->isConnected(); }
    void showScoreboard(const Value& parameters = {}, const Value& playerData = {}) const;
    void closeScoreboard() const;
    void retrieveGameData(const Answer<GameShareReply>& answer) const;
    void shareGameData(const std::string& name, const std::string& code, const Answer<GameShareReply>& answer) const;
    void submitScore(const std::string& playerName, unsigned score, const std::string& scoreType = {},
                     const Answer<OnlineReply>& answer = {}) const;
    void retrieveScores(const Answer<ScoresReply>& answer, const std::string& scoreType = {},
                        const std::string& timeFrame = "all", bool descending = true) const;

protected:
    void setUp() override;

private:
    void initialise();
    /// False when the service is not ready. A call that throws is reported, and its own answer never comes.
    bool forward(const std::function<void(OnlineService&)>& call) const;
    void reportError(std::string message) const;

    Options options;
    std::shared_ptr<OnlineService> online;
    bool ready = false;
};

} // namespace ks::classic::game1
