#pragma once

#include "classic/game2/root/Flow.h"
#include "classic/game2/shares/ShareUI.h"
#include "platform/online/OnlineReplies.h"

namespace ks::classic::game2 {

/// Other players' castles, and the player's own on their way to them. Without an online service, as in every shipped
/// build, each request ends in an apology.
class SharingFlow : public Flow {
public:
    using Answer = Callback<const GameShareReply&>;

    using Flow::Flow;

    /// Connects to the context's service, and asks whether a castle's link started the game.
    void connect();
    /// Plays that castle if there is one.
    void checkForShareURLData(std::string_view nextState);

    void openBrowser();
    /// Submits the builder's castle, once the player has agreed and is logged in.
    void shareDizero(const KPS2Params& castle, const Answer& answer);
    /// The current castle, which is another player's, has been crushed.
    void completeDizero(int shots);

protected:
    void setUp() override;

private:
    void startBrowser();
    void playFromBrowser(const KPS2Event& event);
    void adopt(const GameShare& share);

    void submitOnceLoggedIn();
    void logIn();
    void onLogin(const LoginReply& reply);
    void submit();
    void onSubmitted(const GameShareReply& reply);
    void reportFailure() { submitAnswer({}); }

    void like();
    void playRandom();
    void onRandomDizero(const GameShareReply& reply);

    ShareUI::Memory browserMemory;
    std::string dizeroShareID;
    std::shared_ptr<BitmapData> dizeroThumbnail;
    Answer submitAnswer;
};

} // namespace ks::classic::game2
