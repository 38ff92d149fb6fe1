/*
 * Shows the campaign as two views, the world and one region, which a state machine swaps by
 * showing one on start and hiding it on completion. init copies the save, wires the open regions
 * with their castles, and works out what is new before the first view starts, because the views
 * act on it. A castle's click is announced as an event with its province and dizero. The Memory
 * passed in carries over what was seen and which region was played last, so it must outlive the
 * screen.
 */
#include "classic/game2/menus/Map.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/ShellEdition.h"
#include "classic/game2/utils/KPS2Globals.h"
#include "platform/display/InputEvents.h"
#include "platform/tween/Tweener.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

namespace ks::classic::game2 {
namespace {

constexpr const char *WORLD = "world", *REGION = "region";

// These are the frames of the castle and flag clips, which count from 1.
enum CastleFrame { UNCRUSHED = 1, CRUSHED, GOLDEN, NEW };
enum FlagFrame { CRUSHED_FLAG = 1, GOLDEN_FLAG };

constexpr double GLOW = 0.5, LOCKED_SHADE = 0.5;
constexpr Seconds GLOW_TIME = 0.2, PULSE_TIME = 0.3;
constexpr int PULSE_REPEATS = 10;
constexpr int HIGHEST_POP = 5;

/// The info panel's origin is the middle of its lower edge.
constexpr double INFO_ABOVE = 40, INFO_BELOW = 170, INFO_HEADROOM = 150, INFO_MARGIN = 160;
constexpr Seconds INFO_FADE_IN = 0.3, INFO_FADE_OUT = 0.1;

std::string regionView(unsigned region) {
    return fmt::format("region{}_mc", region);
}

// A region has two clips of the same name: region0_mc is its own view, and world_mc.region0_mc is
// the area over it on the world, which takes the clicks and glows.
std::string regionOverlay(unsigned region) {
    return "world_mc." + regionView(region);
}

std::string shotsText(int shots) {
    return fmt::format("{} shot{}", shots, shots == 1 ? "" : "s");
}

} // namespace

Map::Map(const std::shared_ptr<GameContext>& context, std::shared_ptr<Levels> levels, Memory& memory)
    : Screen(context, ShellEdition::of(*context).symbols.map), levels(std::move(levels)), memory(memory) {}

void Map::init(const SaveRecord& record, bool fromGame) {
    progress = record;
    const auto openAchievements = [this] {
        context().sound().play("PageTurnSnd");
        announce(KPS2Event::GOTO_ACHIEVEMENTS);
    };
    onClick("back_btn", {this, &Map::goBack});
    onClick("achievements_btn", {this, openAchievements});
    child("infoPanel_mc")->setAlpha(0);
    child("world_mc")->setVisible(false);
    // The views of all regions are hidden, but only open ones get listeners, so a locked region
    // reacts to nothing.
    for (unsigned region = 0; region < KPS2Globals::regions; ++region) {
        child(regionView(region))->setVisible(false);
        if (region < openRegions())
            wireRegion(region);
    }

    // Has to come before startState, as showWorld reads newRegion and showRegion reads
    // freshProvince.
    noteWhatIsNew();
    fsm.addState(WORLD, {.onStart = {this, &Map::showWorld},
                         .onComplete = {this, [this] { child("world_mc")->setVisible(false); }}});
    fsm.addState(REGION, {.onStart = {this, &Map::showRegion}, .onComplete = {this, &Map::hideRegion}});
    curRegionIndex = memory.lastRegionIndex.value_or(0);
    // Coming from a game leads back to the region last played, with two exceptions: a newly opened
    // region is first pointed out on the world, and a region that this save has not opened cannot
    // be shown.
    const bool returns = fromGame && memory.lastRegionIndex && !newRegion && curRegionIndex < openRegions();
    fsm.startState(returns ? REGION : WORLD);
}

// With 3 provinces seen and 4 unlocked, freshProvince becomes 4, a count and not an index. Memory
// starts at -1, so the first visit with anything unlocked has something new too. The seen count is
// also overwritten when it falls, so after a reset the provinces become new again.
void Map::noteWhatIsNew() {
    const int unlocked = static_cast<int>(progress.provincesUnlocked);
    const int seen = std::exchange(memory.unlockedProvinces, unlocked);
    if (unlocked <= seen || unlocked == 0)
        return;
    freshProvince = unlocked;
    const int regions = static_cast<int>(openRegions());
    // The newest region's index is one less than the number of open ones.
    if (regions > std::exchange(memory.unlockedRegion, regions))
        newRegion = regions - 1;
}

// The last open province has the index provincesUnlocked - 1, and its region's index plus one is
// the count. With nothing unlocked there is no such province, hence the separate 0.
unsigned Map::openRegions() const {
    return progress.provincesUnlocked == 0 ? 0 : levels->getRegionFromProvince(progress.provincesUnlocked - 1) + 1;
}

// Provinces are numbered through the whole campaign, but their clips start from 0 in each region.
// If regions 0 and 1 have 3 and 4 provinces, province1_mc of region 2 is number 3 + 4 + 1 = 8. A
// castle's dizero is its place among the clip's children, so their order there matters.
std::vector<Map::Castle> Map::castlesOf(unsigned region) const {
    unsigned first = 0;
    for (unsigned earlier = 0; earlier < region; ++earlier)
        first += levels->provincesPerRegion(earlier);

    std::vector<Castle> castles;
    for (unsigned index = 0; index < levels->provincesPerRegion(region); ++index) {
        unsigned dizero = 0;
        for (const auto& button : clip(regionView(region))->clip(fmt::format("province{}_mc", index))->children())
            castles.push_back({std::dynamic_pointer_cast<MovieClip>(button), first + index, dizero++});
    }
    return castles;
}

void Map::wireRegion(unsigned region) {
    const auto enter = [this, region] {
        context().sound().play("PageTurnSnd");
        // Set before the change of state, because showRegion reads it.
        curRegionIndex = region;
        fsm.changeState(REGION);
    };
    const auto overlay = clip(regionOverlay(region));
    overlay->setButtonMode(true);
    overlay->addEventListener(MouseEvent::CLICK, {this, enter});
    overlay->addEventListener(MouseEvent::ROLL_OVER, {this, [this, region] { glow(region, GLOW); }});
    overlay->addEventListener(MouseEvent::ROLL_OUT, {this, [this, region] { glow(region, 0); }});
    for (const Castle& castle : castlesOf(region))
        wireCastle(castle, region);
}

void Map::wireCastle(const Castle& castle, unsigned region) {
    const auto choose = [this, region, province = castle.province, dizero = castle.dizero] {
        // Only choosing a castle records the region; merely looking at one does not change where a
        // game returns to.
        memory.lastRegionIndex = region;
        announce(KPS2Event::GOTO_GAME, {.province = province, .dizero = dizero});
    };
    // The listener belongs to the button, so it holds a plain pointer: a shared one would let the
    // button keep itself alive.
    const auto describe = [this, button = castle.button.get(), province = castle.province, dizero = castle.dizero] {
        showInfo({shared(button), province, dizero});
    };
    castle.button->setButtonMode(true);
    castle.button->addEventListener(MouseEvent::CLICK, {this, choose});
    castle.button->addEventListener(MouseEvent::ROLL_OVER, {this, describe});
    castle.button->addEventListener(MouseEvent::ROLL_OUT, {this, &Map::hideInfo});
}

void Map::goBack() {
    context().sound().play("PageTurnSnd");
    if (fsm.curState() == REGION)
        fsm.changeState(WORLD);
    else
        announce(KPS2Event::GOTO_MAIN_MENU);
}

void Map::showWorld() {
    child("world_mc")->setVisible(true);
    setFieldText("name_txt", context().rules.campaign.worldName);
    for (unsigned region = 0; region < KPS2Globals::regions; ++region)
        markRegion(region);
    // Starts after the loop, since markRegion ends the tweens of each overlay. Taking newRegion
    // out of its field makes the pulse happen once, not on every return to the world.
    if (const auto opened = std::exchange(newRegion, std::nullopt))
        context().tweener().to(clip(regionOverlay(*opened)), PULSE_TIME, {.alpha = GLOW},
                               {.repeat = PULSE_REPEATS, .yoyo = true});
}

void Map::markRegion(unsigned region) {
    const bool open = region < openRegions();
    const auto flag = clip(fmt::format("world_mc.flag{}_mc", region));
    flag->setVisible(open && levels->hasCrushedRegion(region, progress.dizeroThrows));
    flag->gotoAndStop(levels->hasAllGoldsInRegion(region, progress.dizeroThrows) ? GOLDEN_FLAG : CRUSHED_FLAG);

    const auto overlay = clip(regionOverlay(region));
    // A glow or pulse left from before would go on changing the alpha set below. An open region
    // ends up unseen until it glows, a locked one darkened by a half black tint.
    context().tweener().killTweensOf(overlay);
    overlay->setMouseEnabled(open);
    overlay->setBlendMode(open ? BlendMode::Overlay : BlendMode::Multiply);
    if (open)
        overlay->setAlpha(0);
    else
        overlay->setColorTransform(ColorTransform::tint(0x000000, LOCKED_SHADE));
}

void Map::glow(unsigned region, double alpha) {
    context().tweener().to(clip(regionOverlay(region)), GLOW_TIME, {.alpha = alpha}, {.overwrite = Overwrite::All});
}

void Map::showRegion() {
    const ShellEdition& edition = ShellEdition::of(context());
    child(regionView(curRegionIndex))->setVisible(true);
    setFieldText("name_txt", Levels::getRegionName(curRegionIndex));
    castlesPoppedUp = 0;
    unsigned pops = 0;
    for (const auto& [button, province, dizero] : castlesOf(curRegionIndex)) {
        const unsigned best = progress.bestThrows(province, dizero);
        // freshProvince is a count, so the new province's index is one less; its -1 for nothing
        // new gives -2, which matches none. Castles already crushed there are not new and show at
        // once.
        const bool isNew = best == 0 && static_cast<int>(province) == freshProvince - 1;
        button->setVisible(province < progress.provincesUnlocked && !isNew);
        button->gotoAndStop(best == 0 ? UNCRUSHED : levels->hasGold(province, dizero, best) ? GOLDEN : CRUSHED);
        // New castles stay hidden until their turn. If castles 0 and 2 are new and 1 is crushed,
        // they wait 0 and 2 intervals where pops keep their place, and 0 and 1 otherwise.
        if (isNew)
            context().caller().addCall((edition.popsKeepTheirPlace ? dizero : pops++) * edition.popInterval,
                                       {this, &Map::popUp}, std::tuple(button));
    }
}

void Map::hideRegion() {
    // Castles still waiting to pop up would otherwise do so, with their sound, after the region is
    // gone.
    context().caller().removeCall(Callback<std::shared_ptr<MovieClip>>{this, &Map::popUp});
    child(regionView(curRegionIndex))->setVisible(false);
}

void Map::popUp(const std::shared_ptr<MovieClip>& button) {
    // The sounds run from DizeroPopUp0 to DizeroPopUp5, and further castles repeat the last.
    // showRegion starts the count again.
    context().sound().play(fmt::format("DizeroPopUp{}", castlesPoppedUp));
    castlesPoppedUp = std::min(castlesPoppedUp + 1, HIGHEST_POP);
    button->setVisible(true);
    button->gotoAndStop(NEW);
}

void Map::showInfo(const Castle& castle) {
    const auto& [button, province, dizero] = castle;
    const auto panel = clip("infoPanel_mc");
    const Point at = globalToLocal(button->localToGlobal({}));
    // The panel sits above the castle unless that leaves too little headroom. At y 200 it goes to
    // 160; at y 150 it would be at 110, under the 150 needed, so it goes below, to 320. An x of
    // 100 is moved to 160 to keep off the edge.
    panel->setPosition(std::clamp(at.x, INFO_MARGIN, KPS2Globals::screenArea.width - INFO_MARGIN),
                       at.y - INFO_ABOVE < INFO_HEADROOM ? at.y + INFO_BELOW : at.y - INFO_ABOVE);

    const unsigned best = progress.bestThrows(province, dizero);
    const bool gold = levels->hasGold(province, dizero, best);
    panel->setFieldText("name_txt", levels->getLevelName(province, dizero));
    if (context().rules.campaign.playerMadeCastles)
        panel->setFieldText("player_txt", "Created By " + levels->getPlayerName(province, dizero));
    panel->child("medal_mc")->setVisible(gold);
    panel->setFieldText("label0_txt",
                        best == 0 ? "Not crushed yet" : "Crushed in " + shotsText(static_cast<int>(best)));
    panel->setFieldText("label1_txt", gold ? "Gold Achieved!"
                                           : "Needed for Gold: " + shotsText(levels->getGoldShots(province, dizero)));
    panel->setAlpha(0);
    // Overwriting ends the fade-out of the castle just left, which would pull the alpha back to 0.
    context().tweener().to(panel, INFO_FADE_IN, {.alpha = 1}, {.ease = Ease::quadOut, .overwrite = Overwrite::All});
}

void Map::hideInfo() {
    context().tweener().to(clip("infoPanel_mc"), INFO_FADE_OUT, {.alpha = 0}, {.overwrite = Overwrite::All});
}

} // namespace ks::classic::game2
