/*
 * Runs one edition of the game on Main's state machine: it adds the logo states, supplies the map,
 * the editor and the progress, and decides where screens lead. A crushed castle is recorded and
 * saved before the state changes, and the next map is built afresh from that progress. mapIndex
 * outlives the map screen, so a player returns from a battle to the area they left unless it has
 * been reset. A castle fetched through the wrapper waits in dizeroData until an editor is made.
 */
#include "classic/game1/shell/MainKPS1BZ.h"

#include "classic/game1/editor/EditorKPS1BZ.h"
#include "classic/game1/shell/PartnerLogo.h"
#include "classic/game1/shell/TerritoryMap.h"
#include "classic/game1/shell/VZI.h"
#include "game/GameEvent.h"
#include "game/QVLogo.h"
#include "platform/display/Stage.h"

#include <fmt/format.h>

namespace ks::classic::game1 {
namespace {

/// Everywhere but in the menu.
constexpr double FRAME_RATE = 120;
constexpr double DIMMED = 0.5;

} // namespace

void MainKPS1BZ::setUp() {
    Main::setUp();
    addLogoStates();
    progress.load(context->store());
}

void MainKPS1BZ::resetProgress() {
    progress.reset();
    mapIndex.reset();
}

void MainKPS1BZ::startMenu() {
    // Stopped before Main::startMenu, so that any sound it starts is not cut off.
    context->sound().stopAll();
    Main::startMenu();
    onClick(*screen, "original_btn", context->link("baseEdition"));
    onClick(*screen, "levelSelect_btn", {this, &MainKPS1BZ::handleLevelSelect});
    const auto levelSelect = screen->clip("levelSelect_btn");
    levelSelect->setAlpha(hasProgress() ? 1 : DIMMED);
    setInteractive(*levelSelect, hasProgress());
}

void MainKPS1BZ::endMenu() {
    Main::endMenu();
    Stage::current().setFrameRate(FRAME_RATE);
}

void MainKPS1BZ::handleLevelSelect() {
    // This way in opens the overview, whereas leaving a battle keeps the last area.
    mapIndex.reset();
    changeState(MAP);
}

void MainKPS1BZ::leaveModule() {
    context->sound().stopAll();
    Main::leaveModule();
}

void MainKPS1BZ::startMap() {
    turnPage();
    reportMapProgress();
    showScreen(make<TerritoryMap>(context, levels(), progress,
                                  TerritoryMap::Options{.openArea = mapIndex,
                                                        .onAreaChanged = {this, &MainKPS1BZ::handleAreaChanged},
                                                        .onChosen = {this, &MainKPS1BZ::playLevel},
                                                        .onLeave = goTo(MENU)}));
}

void MainKPS1BZ::handleAreaChanged(std::optional<int> area) {
    mapIndex = area;
    if (area)
        turnPage();
}

void MainKPS1BZ::reportMapProgress() const {
    // Sent again each time the map starts, from the progress as it then stands. With every castle
    // of territory 2 crushed, complete_progress_area2 goes out with 1.
    for (int territory = 0; territory < BonanzoProgress::TERRITORIES; ++territory) {
        const BonanzoProgress::Tally tally = progress.territory(territory);
        if (tally.allCrushed())
            report(fmt::format("complete_progress_area{}", territory), 1);
        if (tally.allGold())
            report(fmt::format("gold_progress_area{}", territory), 1);
    }
    report("gold_progress", progress.total().gold);
}

void MainKPS1BZ::endGame() {
    Main::endGame();
    loopMusic(0.35);
}

/// A castle that earned no medal is crushed all the same.
void MainKPS1BZ::handleLevelComplete(const game::GameEvent& event) {
    // Read before recordCrush, because the comparison below needs the old value: when the crush
    // unlocks something, the map starts at the overview instead of the old area.
    const int lastOpen = progress.unlockedLevels();
    progress.recordCrush(curLevel, toUint32(event.params["shots"].toNumber()));
    if (progress.unlockedLevels() != lastOpen)
        mapIndex.reset();
    report("level_progress", progress.total().crushed);

    // Claimed before the save, so that whatever the claim changes in the progress is stored with
    // it.
    const bool ending = progress.claimEnding();
    progress.save(context->store());
    changeState(ending ? OUTRO : MAP);
    if (!ending)
        announceLevelEnd();
}

void MainKPS1BZ::startOutro() {
    Main::startOutro();
    screen->gotoAndStop(progress.hasSeenGoldEnding() ? 2 : 1);
}

void MainKPS1BZ::leaveOutro() {
    progress.save(context->store());
    if (progress.hasSeenGoldEnding())
        mapIndex.reset();
    changeState(MAP);
}

void MainKPS1BZ::addLogoStates() {
    const Callback<> remove{this, &MainKPS1BZ::removeScreen};
    constexpr Point CENTRE{WIDTH / 2, HEIGHT / 2};
    // The kind is captured by value and the logo is made inside the callback, so each entry to the
    // state plays a new clip.
    const auto partner = [this](const PartnerLogo::Kind& kind, Point place, const char* next) {
        return Callback<>{this, [=, this] { playLogo(make<PartnerLogo>(context, kind), place, next); }};
    };
    const auto developer = [=, this] {
        playLogo(make<game::QVLogo>(context->library(), game::LogoClip::Manner::Started), CENTRE, BRISKO_LOGO);
    };
    addState(TARVEX_LOGO, partner(PartnerLogo::VZIntro, CENTRE, PEMBY_LOGO), remove);
    addState(PEMBY_LOGO, {this, developer}, remove);
    addState(BRISKO_LOGO, partner(PartnerLogo::BriskoLogo, {230, 170}, MENU), remove);
    addState(WUMBLO_LOGO, partner(PartnerLogo::WumbloLogo, {100, 76}, ALL_LOGOS), remove);
    // Shows nothing of its own: entering it goes straight on to the menu.
    addState(ALL_LOGOS, goTo(MENU), remove);
}

void MainKPS1BZ::playLogo(const std::shared_ptr<game::LogoClip>& logo, Point place, const char* next) {
    // The next state is chosen when the logo calls back, not when it starts, so a castle that
    // arrives while it plays still skips the rest.
    logo->init({this, [this, next] { checkDizeroData(next); }});
    logo->start();
    showScreen(logo).setPosition(place);
}

std::shared_ptr<Editor> MainKPS1BZ::makeEditor() {
    const auto made = make<EditorKPS1BZ>(context, progress.unlockedProjectiles());
    made->addEventListener(EditorKPS1BZ::SHARE, {this, &MainKPS1BZ::handleSharing});
    // Only a waiting castle is imported. endEditor clears it, so the next editor does not get it
    // again.
    if (!dizeroData.empty())
        made->importStr(dizeroData, true);
    return made;
}

void MainKPS1BZ::endEditor() {
    Main::endEditor();
    dizeroData.clear();
}

void MainKPS1BZ::connect(std::shared_ptr<VZI> wrapper) {
    vzi = addChild(std::move(wrapper));
    // The request waits for the wrapper's COMPLETE event. Its reply only fills dizeroData and
    // changes no screen by itself.
    vzi->addEventListener(VZI::COMPLETE, {this, [this] { vzi->retrieveGameData({this, &MainKPS1BZ::handleGetData}); }});
}

void MainKPS1BZ::handleOnlineError(const OnlineReply& reply) const {
    context->log().tracer("VZI Failed to connect. " + reply.error);
}

void MainKPS1BZ::handleGetData(const GameShareReply& reply) {
    context->log().tracer("VZI Retrieved Data");
    // A failed reply leaves the string empty, so the logos run their full course.
    dizeroData = reply.success ? DizeroCode::renamed(reply.share.data, reply.share.name.value_or("")) : "";
}

void MainKPS1BZ::handleSharing(const game::GameEvent& event) {
    const std::string code = event.params["data"].toText();
    if (vzi)
        vzi->shareGameData(DizeroCode::getDizeroName(code), code, {this, &MainKPS1BZ::handleSharingFinished});
    else
        handleSharingFinished({});
}

void MainKPS1BZ::handleSharingFinished(const GameShareReply& reply) {
    context->log().tracer("VZI Shared Data");
    // The reply may find no editor, hence the check. The cast relies on makeEditor, which makes
    // nothing but an EditorKPS1BZ.
    if (editor)
        static_cast<EditorKPS1BZ&>(*editor).urlToShare(reply.success ? reply.share.url : "");
}

} // namespace ks::classic::game1
