/*
 * Passes the game's calls on to an online service that arrives later, and gives empty answers
 * until it can. setUp asks options.obtain for the service, provide stores it and shows its view,
 * and initialise starts it once the wrapper is on the stage. Success there sets `ready`, the flag
 * that forward tests before it passes a call on. Errors end up in options.onError.
 */
#include "classic/game1/shell/VZI.h"

#include "platform/core/Runtime.h"

namespace ks::classic::game1 {
namespace {

constexpr const char* CALL_FAILED = "VZI has encountered and Error when calling a method. VZI was loaded improperly.";

struct FirstWrapper {
    std::weak_ptr<VZI> instance;
};

} // namespace

std::shared_ptr<VZI> VZI::getInstance() {
    return service<FirstWrapper>().instance.lock();
}

void VZI::setUp() {
    Sprite::setUp();
    // While another wrapper is registered, this one asks for nothing. The registration is a weak
    // pointer, so it lapses when its wrapper is destroyed.
    if (getInstance() || !options.obtain)
        return;
    // Added before obtain runs, since the service may arrive while the wrapper is off the stage;
    // this event then starts it.
    addEventListener(Event::ADDED_TO_STAGE, {this, &VZI::initialise});
    try {
        options.obtain(*this);
        // Reached only if obtain did not throw, so a failed start leaves the place free for a
        // later wrapper.
        service<FirstWrapper>().instance = weak(this);
    } catch (const std::exception&) {
        online = nullptr;
    }
}

void VZI::provide(std::shared_ptr<OnlineService> obtained) {
    if (!obtained)
        return;
    online = std::move(obtained);
    if (const auto panels = online->view())
        addChild(panels);
    if (stage())
        initialise();
    dispatchEvent(Event(COMPLETE));
}

void VZI::fail(Failure failure) const {
    reportError(failure == Failure::NO_CONNECTION
                    ? "VZI failed to load. Please make sure that you are connected to the internet."
                    : "VZI failed to load. Please make sure that you are on a valid domain.");
}

void VZI::initialise() {
    if (!online || ready)
        return;
    try {
        online->init(options.developerKey, options.gameKey, options.onError, options.debug);
        // Set only once init has returned. If init throws, the next arrival on the stage tries
        // again.
        ready = true;
    } catch (const std::exception&) {
        reportError(CALL_FAILED);
    }
}

void VZI::reportError(std::string message) const {
    options.onError({.error = std::move(message)});
}

bool VZI::forward(const std::function<void(OnlineService&)>& call) const {
    try {
        if (ready)
            call(*online);
    } catch (const std::exception& error) {
        reportError(CALL_FAILED + std::string(error.what()));
    }
    return ready;
}

void VZI::showScoreboard(const Value& parameters, const Value& playerData) const {
    forward([&](OnlineService& to) { to.showScoreboard(parameters, playerData); });
}

void VZI::closeScoreboard() const {
    forward(&OnlineService::closeScoreboard);
}

void VZI::retrieveGameData(const Answer<GameShareReply>& answer) const {
    // The lambda borrows `answer` by reference, which holds because forward runs it before
    // returning.
    if (!forward([&](OnlineService& to) { to.retrieveGameData(answer); }))
        answer({});
}

void VZI::shareGameData(const std::string& name, const std::string& code, const Answer<GameShareReply>& answer) const {
    if (!forward([&](OnlineService& to) { to.shareGameData(name, code, answer); }))
        answer({});
}

void VZI::submitScore(const std::string& playerName, unsigned score, const std::string& scoreType,
                      const Answer<OnlineReply>& answer) const {
    if (!forward([&](OnlineService& to) { to.submitScore(playerName, score, scoreType, answer); }))
        answer({});
}

void VZI::retrieveScores(const Answer<ScoresReply>& answer, const std::string& scoreType, const std::string& timeFrame,
                         bool descending) const {
    if (!forward([&](OnlineService& to) { to.retrieveScores(answer, scoreType, timeFrame, descending); }))
        answer({});
}

} // namespace ks::classic::game1
