/*
 * Takes the running game straight to a named screen, level, map or other view, as the script
 * command asks. open splits off the first word and passes the rest to the opener for it. Openers
 * that need the shell launch it on demand and first bring it to a settled state past its intro.
 * Those for campaign content also make sure that a save slot is open.
 */
#include "openers/Openers.h"

#include "classic/module/ModuleEdition.h"
#include "common/Global.h"
#include "common/campaign/Levels.h"
#include "common/campaign/MapsData.h"
#include "engine/environment/LocalStorageDevice.h"
#include "harness/Driver.h"
#include "harness/Script.h"
#include "platform/core/Error.h"
#include "shell/Main.h"
#include "shell/ModuleHost.h"
#include "shell/states/StoryStates.h"

#include <fmt/format.h>

namespace ks::drive {
namespace {

using common::Global;
namespace ScreenKey = shell::ScreenKey;

// Works for pointers and for plain truth values, and returns what it was given so that a call can
// be chained.
template <class T>
T required(T found, std::string_view kind, std::string_view name) {
    if (!found)
        throw ArgumentError(fmt::format("There is no {} named \"{}\".", kind, name));
    return found;
}

/// Every screen is reached by way of the title menu, which brings the control bar.
shell::ScreenFlow& flowPastIntro() {
    shell::ScreenFlow& flow = runningShell().flow;
    if (runningShell().modules().isShowingModule())
        runningShell().modules().leave();
    else if (flow.isIn(ScreenKey::PUBLISHER_INTRO))
        flow.changeTo(ScreenKey::MENU);
    // A change still pending is given its frames here, so that callers do not ask for another on
    // top of it.
    if (!flow.fsm.nextState().empty())
        waitFrames();
    return flow;
}

/// With the first slot open, and the campaign's opening behind it.
shell::ScreenFlow& flowInCampaign() {
    shell::ScreenFlow& flow = flowPastIntro();
    if (!Global::curSaveContainer())
        Global::openSlot(Global::localStorage(), 0);
    Global::cutscenesPlayed().putBool(shell::CutsceneState::INTRO, true);
    Global::playedStartLevel() = true;
    return flow;
}

void openLevel(std::string_view name) {
    shell::ScreenFlow& flow = flowInCampaign();
    // Read before playLevel, which may itself alter the answer. A level opened from within a level
    // needs the restart to begin afresh.
    const bool again = flow.isIn(ScreenKey::GAME);
    flow.playLevel(required(Global::levels().getLevel(name), "level", name));
    if (again)
        flow.fsm.restartCurState();
}

void openMap(std::string_view area) {
    shell::ScreenFlow& flow = flowInCampaign();
    // Without an area the map opens on whatever area is already saved.
    if (!area.empty()) {
        required(Global::mapsData().getMap(area), "area", area)->setLocked(false);
        Global::setSavedMapArea(area);
        Global::playedMapIntro() = true;
    }
    if (flow.isIn(ScreenKey::MAP))
        flow.fsm.restartCurState();
    else
        flow.changeTo(ScreenKey::MAP);
}

void openModule(std::string_view name) {
    flowPastIntro();
    runningShell().loadVintaraGame(required(classic::ModuleEdition::find(name), "module", name)->path);
}

void openState(std::string_view key) {
    shell::ScreenFlow& flow = flowPastIntro();
    // Added before the check, or else these screens would be refused as unknown.
    flow.addUnreleasedStates();
    required(flow.fsm.hasState(key), "screen", key);
    flow.fsm.changeState(std::string(key));
}

} // namespace

shell::Main& runningShell() {
    if (!shell::Main::instance()) {
        shell::Main::launch();
        wait(shell::Main::START_DELAY);
    }
    return *shell::Main::instance();
}

void open(std::string_view what) {
    // For "level grassland_0" the kind is "level" and "grassland_0" stays in what. A word that
    // matches no kind is tried as a screen key.
    const std::string_view kind = takeWord(what);
    if (kind == "clip")
        openClip(what);
    else if (kind == "intro")
        runningShell();
    else if (kind == "level")
        openLevel(what);
    else if (kind == "map")
        openMap(what);
    else if (kind == "cutscene")
        flowInCampaign().playCutscene(std::string(what), ScreenKey::MAP);
    else if (kind == "module")
        openModule(what);
    else if (kind == "game1_state")
        openGame1State(what);
    else if (kind == "game1_loading")
        openGame1LoadingScreen();
    else if (kind == "widgets")
        openWidgets();
    else
        openState(kind);
    // Lets the new screen come up before the next command looks at it.
    waitFrames();
}

} // namespace ks::drive
