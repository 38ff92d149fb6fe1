/*
 * Connects the game to the online service for shared castles: it takes one in from a link, browses
 * and plays them, and submits the player's own. The castle in question sits in navigator->castle
 * and its ID in dizeroShareID, which is used later for a like. A submission runs in steps, from
 * shareDizero() through the login to submit() and onSubmitted(), with the answer and the thumbnail
 * kept in fields meanwhile. The service may be absent, so the entry points test context->vzi
 * before they use it.
 */
#include "classic/game2/root/SharingFlow.h"

#include "classic/game2/enums/DizeroCode.h"
#include "classic/game2/shares/LikeButton.h"
#include "game/Links.h"
#include "platform/online/OnlineService.h"

namespace ks::classic::game2 {
namespace {

/// The base edition only pretends to try.
constexpr Millis REFUSAL_DELAY = 1000;
/// Lets the service's login panel close.
constexpr Millis LOGIN_SETTLING = 200;

constexpr std::string_view RANDOM_FAILURE = "An error occured loading a random castle. Please try again later.";

DizeroCode parsed(std::string_view text) {
    DizeroCode code;
    code.fromString(text);
    return code;
}

} // namespace

void SharingFlow::setUp() {
    Flow::setUp();
    // Without sharing the state isn't registered at all, so nothing may change to it then.
    if (edition.hasSharing)
        navigator->addState(AppState::SHARE, {this, &SharingFlow::startBrowser});
}

void SharingFlow::connect() {
    const auto onError = [this] {
        popups->showOKPopup("Keepsmash 2 has encountered an error with the Tarvex Interface and is temporarily "
                            "unavailable. Please try again later.");
    };
    // The castle is only stored here. It waits until the end of a logo, when
    // checkForShareURLData() looks for it.
    const auto onLink = [this](const GameShareReply& reply) {
        if (reply.success)
            adopt(reply.share);
    };
    context->vzi->init(game::Links::address(context->library(), "apiKey"),
                       game::Links::address(context->library(), "gameId"), {this, onError}, true);
    context->vzi->isComingFromShareURL({this, onLink});
}

void SharingFlow::adopt(const GameShare& share) {
    // A share without a name gets an empty one, which checkForShareURLData() treats as no castle.
    navigator->setCurDizero(share.name.value_or(""), share.data);
    dizeroShareID = share.share_id;
}

void SharingFlow::checkForShareURLData(std::string_view nextState) {
    const CurrentDizero& castle = navigator->castle;
    if (!context->vzi || castle.dizeroName.empty() || castle.dizeroCode.empty() || dizeroShareID.empty())
        return navigator->changeState(nextState);
    // The record has to be loaded before play, because the level may read hasBeatUndead from it.
    saves->loadSave();
    // MENU as the back state makes this a shared castle and no campaign level, and the back button
    // leads to the menu.
    navigator->play(AppState::MENU);
}

void SharingFlow::openBrowser() {
    if (!context->vzi)
        return popups->showOKPopup(
            "An error occured loading the Dadivu'r Avodoz.\nPlease refresh the page and try again.");
    navigator->clearCurDizero();
    navigator->gotoBackState.clear();
    navigator->changeState(AppState::SHARE);
}

void SharingFlow::startBrowser() {
    const auto leave = [this] {
        navigator->clearCurDizero();
        navigator->gotoBackState.clear();
        navigator->changeState(AppState::MENU);
    };
    const auto browser = navigator->show(make<ShareUI>(context, popups, browserMemory));
    browser->init(navigator->previousState() == AppState::EDITOR);
    browser->addEventListener(KPS2Event::GOTO_MAIN_MENU, {this, leave});
    browser->addEventListener(KPS2Event::GOTO_GAME, {this, &SharingFlow::playFromBrowser});
}

void SharingFlow::playFromBrowser(const KPS2Event& event) {
    navigator->setCurDizero(event.params.dizeroName, event.params.dizeroCode);
    // Kept for the like button of the end popup, which has no other way to know the share.
    dizeroShareID = event.params.shareID;
    navigator->play(AppState::SHARE);
}

void SharingFlow::shareDizero(const KPS2Params& castle, const Answer& answer) {
    // Stored first, since the outcome may come only after popups, a login and the service's reply.
    submitAnswer = answer;
    if (!edition.hasSharing)
        return context->caller().addCall(REFUSAL_DELAY, {this, &SharingFlow::reportFailure});
    if (!context->vzi)
        return reportFailure();

    // The steps after the questions take no castle as a parameter; submit() reads it from the
    // navigator and the thumbnail from its field.
    navigator->setCurDizero(castle.dizeroName, castle.dizeroCode);
    dizeroThumbnail = castle.thumbnail;
    if (parsed(castle.dizeroCode).totalCharacters() > 0)
        return submitOnceLoggedIn();
    popups->showYesNoPopup(
        "Oops! There are no People in your castle to crush. Are you sure you want to submit to the Dadivu'r Avodoz?",
        {this, &SharingFlow::submitOnceLoggedIn});
}

void SharingFlow::submitOnceLoggedIn() {
    // Asked at the moment of submitting, so a player who is already logged in sees no question.
    // Declining the login counts as a failure.
    if (context->vzi->isLoggedIn())
        return submit();
    popups->showYesNoPopup("You must be logged in to share a castle. Would you like to log in now?",
                           {this, &SharingFlow::logIn}, {this, &SharingFlow::reportFailure});
}

void SharingFlow::logIn() {
    if (const auto panel = context->vzi->view())
        panel->bringToFront();
    // Owned by the editor's screen, so a login that ends after the player has left submits
    // nothing.
    context->vzi->showLogin({navigator->screen(), [this](const LoginReply& reply) { onLogin(reply); }});
}

void SharingFlow::onLogin(const LoginReply& reply) {
    // A reply can succeed without a login, so both are needed. The owner is again the screen, in
    // case the player leaves during the delay.
    if (reply.success && reply.loggedIn)
        context->caller().addCall(LOGIN_SETTLING, {navigator->screen(), [this] { submit(); }});
    else
        popups->showOKPopup("Error: Failed to log in. Please try again later.", {this, &SharingFlow::reportFailure});
}

void SharingFlow::submit() {
    popups->showLoadingPopup("Submitting your castle to the Dadivu'r Avodoz...");
    // A reference, so the code with the player's name in it also replaces the navigator's copy,
    // and both match what is submitted.
    CurrentDizero& castle = navigator->castle;
    DizeroCode code = parsed(castle.dizeroCode);
    code.playerName = context->vzi->getUserName();
    castle.dizeroCode = code.toString();
    context->vzi->submitGameShare(castle.dizeroName, castle.dizeroCode, {this, &SharingFlow::onSubmitted},
                                  dizeroThumbnail);
    // Given for submitting; it doesn't wait for the reply.
    achievements->giveAchievement(edition.achievements.sharedCastle);
}

void SharingFlow::onSubmitted(const GameShareReply& reply) {
    // The answer goes out for success and failure alike, but only a success is added to the save.
    submitAnswer(reply);
    if (!reply.success)
        return;
    const GameShare& share = reply.share;
    // Each share is stored as a JSON text, with empty strings for a missing name or thumbnail.
    record().sharedDizeros.push_back(Value::record({{"name", share.name.value_or("")},
                                                    {"share_id", share.share_id},
                                                    {"url", share.url},
                                                    {"thumb_url", share.thumb_url.value_or("")}})
                                         .toJson());
    saves->save();
}

void SharingFlow::completeDizero(int shots) {
    // The castle's code holds its own limit for gold: with 3 throws, 3 shots still earn it and 4
    // don't. It is compared now, before the delay, while the castle is the one just won.
    const auto announce = [this, gold = shots <= parsed(navigator->castle.dizeroCode).throws] {
        const Popups::SharedEndActions actions{.onLike = {this, &SharingFlow::like},
                                               .onRandom = {this, &SharingFlow::playRandom},
                                               .onReplay = {navigator, &Navigator::restartState},
                                               .onOK = {this, [this] { navigator->leaveFor(AppState::SHARE); }}};
        if (gold)
            popups->showVizorGoldSharePopup(actions);
        else
            popups->showVizorSharePopup(actions);
    };
    context->caller().addCall(VICTORY_DELAY, {this, announce});
}

void SharingFlow::like() {
    // Needs the end popup to be still open, as the like is shown on its graphic.
    if (context->vzi)
        spendLike(*popups->getPopup()->graphic, *context->vzi, dizeroShareID);
}

void SharingFlow::playRandom() {
    if (!context->vzi)
        return popups->showOKPopup(RANDOM_FAILURE);
    // Owned by the level's screen, so a reply that arrives after the player has left can't start a
    // castle.
    context->vzi->retrieveRandomGameShare(
        {navigator->screen(), [this](const GameShareReply& reply) { onRandomDizero(reply); }});
    popups->showLoadingPopup("Choosing a random castle to play...");
}

void SharingFlow::onRandomDizero(const GameShareReply& reply) {
    if (!reply.success)
        return popups->showOKPopup(RANDOM_FAILURE);
    context->vzi->incGameShareView(reply.share.share_id);
    // Must precede the restart, which loads whatever castle the navigator holds. The back state
    // stays as it was, so the back button leads to the same place as from the castle before.
    adopt(reply.share);
    navigator->restartState();
}

} // namespace ks::classic::game2
