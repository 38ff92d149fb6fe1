/*
 * Runs the castle held in navigator->castle as a level in the GAME state, and decides what follows
 * it. startGame() builds the level, starts it and then attaches the listeners, through which a
 * restart, a victory or a way out comes back here. Two fields that Navigator::play() sets steer
 * the branches: isCampaignLevel picks the campaign or the sharing flow, and gotoBackState says
 * where the back button leads.
 */
#include "classic/game2/root/BattleFlow.h"

#include "classic/game2/core/Game.h"
#include "classic/game2/root/Analytics.h"
#include "classic/game2/root/CampaignFlow.h"
#include "classic/game2/root/SharingFlow.h"
#include "classic/module/Module.h"

#include <utility>

namespace ks::classic::game2 {

BattleFlow::BattleFlow(const RootServices& services, std::shared_ptr<CampaignFlow> campaign,
                       std::shared_ptr<SharingFlow> sharing)
    : Flow(services), campaign(std::move(campaign)), sharing(std::move(sharing)) {}

void BattleFlow::setUp() {
    Flow::setUp();
    navigator->addState(AppState::GAME, {this, &BattleFlow::startGame}, {this, [this] { context->sound().stopAll(); }});
}

void BattleFlow::startGame() {
    context->caller().resumeAllCalls();
    const CurrentDizero& castle = navigator->castle;
    // Without expansion content this reads the flags that checkAllDizeroThrows() stored last, not
    // the save itself.
    const bool upgraded =
        context->rules.hasExpansionContent ? record().hasBeatUndead : campaign->standing().crushedAllDizeros;
    const auto game = navigator->show(make<Game>(context));
    game->init(castle.dizeroName, castle.dizeroCode,
               {.notCampaign = !navigator->isCampaignLevel,
                .newProjectileIndex = campaign->newProjectileIndex,
                .upgradedTrebuchet = upgraded});
    // Only a campaign castle carries its real place; for others province and dizero stay 0 and
    // would pick an unrelated level.
    if (navigator->isCampaignLevel && context->rules.campaign.playerMadeCastles)
        game->setPlayerLink(campaign->levels->getPlayerLink(castle.province, castle.dizero));
    game->start(isRestart() ? 0 : 1);
    listenTo(*game);
    // Opening the castle is enough, without a win. One that came by a share link has MENU as its
    // back state and doesn't count.
    if (navigator->gotoBackState == AppState::SHARE)
        achievements->giveAchievement(edition.achievements.playedSharedCastle);
}

void BattleFlow::listenTo(Game& game) {
    const auto askForMap = [this] {
        popups->showYesNoPopup(
            "Are you sure you want to go back to the map?\nYou will lose any progress made on this castle.",
            {navigator, &Navigator::gotoMap});
    };
    const auto askForMenu = [this] {
        popups->showYesNoPopup(
            "Are you sure you want to go to the main menu?\nYou will lose any progress made on this castle.",
            {navigator, &Navigator::gotoMenu});
    };
    game.addEventListener(KPS2Event::GAME_STARTED, {&game, [this, &game] { onStarted(game); }});
    game.addEventListener(KPS2Event::RESTART, {this, &BattleFlow::restart});
    game.addEventListener(KPS2Event::GAME_COMPLETE, {this, &BattleFlow::onComplete});
    game.addEventListener(KPS2Event::GOTO_MAP, {this, askForMap});
    game.addEventListener(KPS2Event::GOTO_MAIN_MENU, {this, askForMenu});
    game.addEventListener(KPS2Event::GOTO_BACK, {this, &BattleFlow::goBack});
}

void BattleFlow::onStarted(Game& game) {
    // Cleared whether or not the popup shows, so an unlock is presented once and a restart finds
    // NONE. If it shows, the level waits for the popup to call Game::play().
    const int unlocked = std::exchange(campaign->newProjectileIndex, Arsenal::NONE);
    if (edition.presentsUnlocks && unlocked != Arsenal::NONE && navigator->isCampaignLevel && !isRestart())
        popups->showProjectileUnlockPopup(unlocked, {&game, &Game::play});
    else
        game.play();
}

// A test from the editor, with EDITOR as its back state, ends here without a record or a popup.
void BattleFlow::onComplete(const KPS2Event& event) {
    if (navigator->isCampaignLevel)
        campaign->completeDizero(event.params.shots, {this, &BattleFlow::restart});
    else if (navigator->gotoBackState != AppState::EDITOR)
        sharing->completeDizero(event.params.shots);
}

void BattleFlow::restart() {
    if (navigator->isCampaignLevel)
        Analytics::levelCounterMetric("Restarts", navigator->castle.dizeroName);
    navigator->restartState();
}

void BattleFlow::goBack(const KPS2Event& event) {
    navigator->turnPage();
    // Taken and cleared first, since changeState() starts the next screen before it returns. After
    // a test it holds EDITOR, and the castle returns with the event; after a campaign level it is
    // empty and means the map.
    const std::string destination = std::exchange(navigator->gotoBackState, {});
    if (destination == AppState::EDITOR)
        navigator->setCurDizero(event.params.dizeroName, event.params.dizeroCode);
    navigator->changeState(destination.empty() ? AppState::MAP : destination);
    if (destination.empty())
        Module::announceLevelEnd();
}

void BattleFlow::abandon() {
    navigator->gotoBackState.clear();
    // This may be the run's first sight of the map.
    if (!navigator->isCampaignLevel)
        campaign->checkAllDizeroThrows();
    navigator->changeState(AppState::MAP);
}

} // namespace ks::classic::game2
