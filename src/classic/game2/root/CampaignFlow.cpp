/*
 * Leads the player through the campaign: the intro, the map, the choice of a castle, the record of
 * a win and the ending. A chosen castle goes through navigator->castle to the GAME state, and its
 * victory comes back through completeDizero(), which picks the map or the ending. The flags cache
 * what the save says about all castles together. They follow the record only when
 * checkAllDizeroThrows() runs, so it has to run after each change to the record and before the
 * flags are read.
 */
#include "classic/game2/root/CampaignFlow.h"

#include "classic/game2/enums/DizeroCode.h"
#include "classic/game2/menus/AchievementList.h"
#include "classic/game2/root/Analytics.h"

#include <algorithm>

namespace ks::classic::game2 {
namespace {

/// The provinces, counted from 1, with which the mason, the technician and the wizard join.
constexpr std::array CRAFTSMEN_JOIN_AT{1, 7, 12};
constexpr Millis INTRODUCTION_DELAY = 500;

/// The expansion's hidden achievements that the list describes after each milestone.
constexpr int REVEALED_BY_CRUSHING[] = {21, 22}, REVEALED_BY_GOLD = 20, REVEALED_BY_UNDEAD = 23;

// Frames of the ending's clip, one of which startEnd() stops on.
constexpr int CRUSHED_ENDING = 1, GOLDEN_ENDING = 2;

} // namespace

CampaignFlow::CampaignFlow(const RootServices& services)
    : Flow(services), levels(make<Levels>(context->rules.campaign)) {}

void CampaignFlow::setUp() {
    Flow::setUp();
    levels->init(context->library());
    navigator->addState(AppState::INTRO, {this, &CampaignFlow::startIntro});
    // INTRO has no such end action, so its music plays on into the map, and startMap() needn't
    // start it again.
    navigator->addState(AppState::MAP, {this, &CampaignFlow::startMap}, fading(MAP_MUSIC));
    navigator->addState(AppState::END, {this, &CampaignFlow::startEnd}, fading(END_MUSIC));
}

void CampaignFlow::continueCampaign() {
    checkAllDizeroThrows();
    navigator->leaveFor(AppState::MAP);
}

void CampaignFlow::newCampaign() {
    navigator->turnPage();
    // This happens before the question, so the castle is gone even if the player keeps the old
    // game.
    navigator->clearCurDizero();
    if (record().hasSave)
        popups->showYesNoPopup("Are you sure you want to start a new game?\nThis will erase your saved game.",
                               {this, &CampaignFlow::beginCampaign});
    else
        beginCampaign();
}

void CampaignFlow::beginCampaign() {
    // The rows take their lengths from the castles, which the expansion reads a frame after start-up.
    levels->readNow();
    campaign().startAnew();
    saves->save();
    // The flags still describe the erased game until this runs.
    checkAllDizeroThrows();
    navigator->changeState(AppState::INTRO);
}

void CampaignFlow::checkAllDizeroThrows() {
    flags = campaign().standing();
    if (flags.crushedAllDizeros)
        achievements->checkAchievements(edition.achievements.crushedAll, false);
    if (flags.gotGoldOnAllDizeros)
        achievements->checkAchievements(edition.achievements.goldOnAll, false);
}

void CampaignFlow::startIntro() {
    context->sound().loop(MAP_MUSIC);
    showStory(edition.symbols.intro, AppState::MAP);
}

void CampaignFlow::startMap() {
    if (navigator->previousState() != AppState::INTRO)
        context->sound().loop(MAP_MUSIC);
    const auto map = navigator->show(make<Map>(context, levels, mapMemory));
    map->init(record(), navigator->previousState() == AppState::GAME);

    // The province is copied into the listener, so that it needn't hold the map it is attached to.
    const auto onChoice = [this, newProvince = map->newProvince()](const KPS2Event& event) {
        chooseDizero(event.params.province, event.params.dizero, newProvince);
    };
    map->addEventListener(KPS2Event::GOTO_GAME, {this, onChoice});
    map->addEventListener(KPS2Event::GOTO_MAIN_MENU, {this, [this] { navigator->changeState(AppState::MENU); }});
    map->addEventListener(KPS2Event::GOTO_ACHIEVEMENTS, {this, &CampaignFlow::showAchievementList});
    if (edition.presentsUnlocks && map->unlockedNewProvince())
        introduceCraftsman(map->newProvince());
}

void CampaignFlow::introduceCraftsman(int newProvince) {
    const auto joining = std::ranges::find(CRAFTSMEN_JOIN_AT, newProvince);
    if (joining == CRAFTSMEN_JOIN_AT.end())
        return;
    // The frame is the place in the list, counted from 1: province 7 stands second and gives frame
    // 2. Other provinces have returned above.
    const int frame = static_cast<int>(joining - CRAFTSMEN_JOIN_AT.begin()) + 1;
    // Owned by the map's screen, so the popup is dropped if the player leaves the map within the
    // delay.
    context->caller().addCall(INTRODUCTION_DELAY,
                              {navigator->screen(), [this, frame] { popups->showNewCharacterPopup(frame); }});
}

void CampaignFlow::chooseDizero(unsigned province, unsigned dizero, int newProvince) {
    DizeroCode code;
    code.fromString(levels->getLevelCode(province, dizero).value_or(""));
    const Arsenal arsenal{context->rules, record().provincesUnlocked, flags, record().hasBeatUndead};
    // Has to be asked before the next step fills the projectiles, after which empty() no longer
    // tells whether the castle brought its own.
    newProjectileIndex = arsenal.newProjectileIndex(newProvince, code.projectiles->empty());
    if (code.projectiles->empty())
        code.projectiles = arsenal.projectiles();
    navigator->setCurDizero(levels->getLevelName(province, dizero), code.toString(), province, dizero);
    // The empty back state marks a campaign level. Its province and dizero, set just above, are
    // where completeDizero() will record the win.
    navigator->play({});
}

void CampaignFlow::showAchievementList() {
    // The achievements are unlocked before the list is made, so that it is built with them
    // revealed.
    if (context->rules.hasExpansionContent) {
        if (flags.crushedAllDizeros)
            for (const int id : REVEALED_BY_CRUSHING)
                achievements->unlockAchievement(id);
        if (flags.gotGoldOnAllDizeros)
            achievements->unlockAchievement(REVEALED_BY_GOLD);
        if (record().hasBeatUndead)
            achievements->unlockAchievement(REVEALED_BY_UNDEAD);
    }
    const auto list = make<AchievementList>(context);
    list->init(*achievements);
    const auto popup = popups->createPopup(list);
    popup->setButtonCallback("back_btn");
    popup->show();
}

void CampaignFlow::completeDizero(int shots, const Callback<>& onReplay) {
    const CurrentDizero& castle = navigator->castle;
    // A castle that fell by itself counts as one throw, since 0 stands for not crushed.
    const auto throws = static_cast<unsigned>(std::max(shots, 1));
    // A copy from before the win. The ending is due when a flag turns from false to true, not
    // whenever it is true.
    const CampaignStanding before = flags;
    campaign().recordWin(castle.province, castle.dizero, throws);
    checkAllDizeroThrows();

    // Crushing the last castle leads to the ending if the game wasn't beaten before. Gold on the
    // last one leads there too, even if it was. Winning again a castle that changes neither flag
    // leads to the map.
    const bool firstCrushing = flags.crushedAllDizeros && !before.crushedAllDizeros && !record().hasBeatGame;
    const bool ends = firstCrushing || (flags.gotGoldOnAllDizeros && !before.gotGoldOnAllDizeros);
    record().hasBeatGame |= ends;
    const Callback<> onOK(navigator, ends ? &Navigator::gotoEnd : &Navigator::gotoMap);
    // Gold is worked out now and not after the delay, while the castle is surely still the one
    // just won. Only the plain popup offers a replay.
    const auto announce = [this, onReplay, onOK, gold = levels->hasGold(castle.province, castle.dizero, throws)] {
        if (gold)
            popups->showVizorGoldPopup(onOK);
        else
            popups->showVizorPopup(onReplay, onOK);
    };
    context->caller().addCall(VICTORY_DELAY, {this, announce});
    Analytics::levelCounterMetric("Completes", castle.dizeroName);
    // Comes last, so that the win and hasBeatGame are written together.
    saves->save();
}

void CampaignFlow::startEnd() {
    context->sound().loop(END_MUSIC);
    // The frames are two versions of the ending, so the first click leaves for the menu instead of
    // turning to the other one.
    const auto story = showStory(edition.symbols.end, AppState::MENU, Paging::OneFrame);
    checkAllDizeroThrows();
    if (flags.crushedAllDizeros)
        achievements->giveAchievement(edition.achievements.crushedAll);
    if (flags.gotGoldOnAllDizeros)
        achievements->giveAchievement(edition.achievements.goldOnAll);
    saves->save();
    // Gold takes precedence when both flags are set, though both achievements are given.
    story->gotoAndStop(flags.gotGoldOnAllDizeros ? GOLDEN_ENDING : CRUSHED_ENDING);
}

} // namespace ks::classic::game2
