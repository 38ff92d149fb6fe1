/*
 * Drives the undead mode through three navigator states: an intro story, the day and an end story.
 * One run of the day state is one day. The market is a popup over that state, and closing it
 * restarts the state, which builds a new game from the save record. Day number, gold and
 * projectiles pass between days through that record, while the phase and the market flag live in
 * this object and steer what a restart or a withdrawn exit shows.
 */
#include "classic/game2/root/UndeadFlow.h"

#include "classic/game2/core/undead/UndeadGame.h"
#include "classic/game2/core/undead/UndeadHud.h"
#include "classic/game2/core/undead/ZombieSheets.h"
#include "classic/game2/enums/ProjectileMaterial.h"
#include "classic/game2/menus/UndeadMarket.h"

namespace ks::classic::game2 {
namespace {

constexpr std::string_view FIELD =
    R"({"t":[0,0,0,0,0,0,0],"p":"","c":[],"n":"","l":["tg","mg","bg","wc","in"],"o":-1})";
/// The difficulty would go on rising for this many days after the last.
constexpr unsigned SPARED_DAYS = 3;
constexpr double MARKET_DIMMING = 0.9;

} // namespace

// The last argument runs when a state is left: the two stories fade their music out, while a day
// cuts all sound off at once.
void UndeadFlow::setUp() {
    Flow::setUp();
    navigator->addState(AppState::UNDEAD_INTRO, {this, &UndeadFlow::startIntro}, fading(MAP_MUSIC));
    navigator->addState(AppState::UNDEAD, {this, &UndeadFlow::startDay}, {this, &UndeadFlow::endDay});
    navigator->addState(AppState::UNDEAD_END, {this, &UndeadFlow::startEnd}, fading(END_MUSIC));
}

// A beaten mode asks before starting over, because newUndeadGame overwrites the saved day, gold
// and projectiles.
void UndeadFlow::enter() {
    if (record().hasBeatUndead)
        return popups->showYesNoPopup("You have already beat this mode. Would you like to start a new game?",
                                      {this, &UndeadFlow::newUndeadGame});
    if (record().hasUndeadSave)
        goInto(AppState::UNDEAD);
    else
        newUndeadGame();
    navigator->turnPage();
}

void UndeadFlow::goInto(std::string_view state) {
    // A kind's walk takes longer than a frame to draw, so the sheets are drawn before the zombies come. Every way out
    // of the mode passes through a day, whose end drops those that are still waiting.
    if (context->makesPictures)
        context->zombieSheets().createZombieList();
    navigator->changeState(state);
}

// The fresh record is saved before the intro, so a player who quits during the story comes back to
// day 1 and not to the old game.
void UndeadFlow::newUndeadGame() {
    record().hasUndeadSave = true;
    record().undeadDay = 1;
    record().undeadGold = 0;
    record().undeadProjectiles = {std::string(ProjectileMaterial::WOOD)};
    record().hasBeatUndead = false;
    saves->save();
    goInto(AppState::UNDEAD_INTRO);
}

void UndeadFlow::startIntro() {
    context->sound().loop(MAP_MUSIC);
    showStory("StoryUndeadIntroKPS2BZ", AppState::UNDEAD);
}

void UndeadFlow::startDay() {
    navigator->castle.dizeroCode = FIELD;
    const auto game = navigator->show(make<UndeadGame>(context));
    day = game;
    phase = Phase::Fighting;
    context->caller().resumeAllCalls();
    // With maxZombieDays at 10 and three spared, day 10 is handed over as day 10 of 13, so the
    // last day stays short of the top difficulty.
    game->init(FIELD, {.ownedProjectiles = record().undeadProjectiles,
                       .gold = record().undeadGold,
                       .difficulty = {.day = record().undeadDay, .maxDays = maxZombieDays + SPARED_DAYS}});

    // Day 4 entered from the menu opens the market first. A restart has UNDEAD as its previous
    // state and goes straight to the fight, unless a replay has set showMarket.
    const bool resumed = record().undeadDay != 1 && navigator->previousState() != AppState::UNDEAD;
    if (showMarket || resumed)
        openMarket();
    else
        game->start(0);
    game->addEventListener(KPS2Event::GAME_STARTED, {game, &UndeadGame::play});
    game->addEventListener(KPS2Event::GAME_COMPLETE, {this, &UndeadFlow::onDayWon});
    game->addEventListener(KPS2Event::GAME_OVER, {this, &UndeadFlow::showDefeat});
    game->addEventListener(KPS2Event::GOTO_MAIN_MENU, {this, &UndeadFlow::askToLeave});
}

void UndeadFlow::endDay() {
    context->caller().resumeAllCalls();
    context->sound().stopAll();
}

// The test for beating the mode must come before the flag is set, or the end story would never
// start. Winning day 10 for the first time leads there; other wins open the market. The new day
// and gold are saved before either.
void UndeadFlow::onDayWon(const KPS2Event& event) {
    const bool beatsMode = event.params.day >= maxZombieDays && !record().hasBeatUndead;
    record().undeadGold = event.params.gold;
    record().hasBeatUndead |= beatsMode;
    ++record().undeadDay;
    saves->save();
    if (beatsMode)
        return navigator->changeState(AppState::UNDEAD_END);
    context->sound().play("BeatDizeroSnd");
    openMarket();
}

void UndeadFlow::openMarket() {
    phase = Phase::Shopping;
    // Uses the request up. Left set, it would make the restart in nextDay open the market again
    // and the fight would never begin.
    showMarket = false;
    const auto popup = popups->createPopup(make<UndeadMarket>(context, saves), true, MARKET_DIMMING);
    popup->setButtonCallback("nextDay_btn", {this, &UndeadFlow::nextDay});
    popup->show();
}

// The record is saved as the market left it, and the restarted state reads its gold and
// projectiles from there.
void UndeadFlow::nextDay() {
    saves->save();
    navigator->restartState();
}

// Defeat leaves the record untouched, so a replay meets the same day. It has to ask for the market
// by flag, since a restart doesn't count as resuming.
void UndeadFlow::showDefeat() {
    phase = Phase::Defeated;
    const auto replay = [this] {
        showMarket = true;
        navigator->restartState();
    };
    popups->showGameOverPopup({this, replay}, {navigator, &Navigator::gotoMenu});
}

// The HUD decides which press counts as the last; when none exists, the key does nothing here.
void UndeadFlow::onBackKey() {
    const auto hud = context->undeadHud.lock();
    if (hud && hud->exitUndeadSteps())
        navigator->changeState(AppState::MENU);
}

void UndeadFlow::askToLeave() {
    day.lock()->pause();
    popups->showYesNoPopup("Are you sure you want to go to the main menu?\nYou will lose any progress made.",
                           {navigator, &Navigator::gotoMenu}, {this, &UndeadFlow::stay});
}

// Only a fight has something to resume. The other two phases consist of a popup, which is opened
// anew.
void UndeadFlow::stay() {
    switch (phase) {
    case Phase::Fighting: return day.lock()->resume();
    case Phase::Shopping: return openMarket();
    case Phase::Defeated: return showDefeat();
    }
}

void UndeadFlow::startEnd() {
    context->sound().loop(END_MUSIC);
    showStory("StoryUndeadEndKPS2BZ", AppState::MENU);
    achievements->giveAchievement(edition.achievements.beatUndead.value());
    saves->save();
}

} // namespace ks::classic::game2
