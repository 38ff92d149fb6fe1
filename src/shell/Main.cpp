/*
 * Starts the application in two steps and then drives it. `launch` puts the shell on the stage,
 * and a timer later calls `handleAddedToStage`, which builds the store, the host of the classic
 * games, the screens' states and the level robot. From then on stage events and a per-frame update
 * reach the current screen through `flow`, while requests from games and the menu are passed to
 * the member that does the work. The order of the start matters, because several listeners and
 * accessors dereference these members without a test. `shutDown` belongs before the teardown,
 * which drops the screen without completing it.
 */
#include "shell/Main.h"

#include "classic/module/ModuleEvents.h"
#include "common/Analytics.h"
#include "common/Global.h"
#include "debug/Debug.h"
#include "engine/environment/LocalStorageDevice.h"
#include "game/GameSettings.h"
#include "games/LevelPresentation.h"
#include "platform/core/Runtime.h"
#include "platform/host/Host.h"
#include "platform/library/Library.h"
#include "platform/store/SaveFolder.h"
#include "platform/store/Store.h"
#include "platform/store/StoreLog.h"
#include "platform/text/TextField.h"
#include "shell/AchievementRelay.h"
#include "shell/ControlBar.h"
#include "shell/GameBorder.h"
#include "shell/LevelRobot.h"
#include "shell/ModuleHost.h"
#include "shell/ShellStore.h"
#include "sound/SoundEngine.h"

#include <fmt/format.h>

namespace ks::shell {
namespace {

using common::Global;
using debug::Debug;
using game::GameSettings;
using sound::SoundEngine;

constexpr std::string_view STORE_NAME = "DUZ_RELEASE";
constexpr std::string_view PLAY_COUNT_KEY = "playCount";
/// A narrower margin beside the stage counts as none.
constexpr int LEAST_BORDER = 5;
constexpr Millis QUALITY_REFRESH_DELAYS[] = {250, 500};

void handleUncaughError(const std::exception& error) {
    Debug::error(error.what());
}

/// The pictures of the two screens before stay, so that going to and fro between map and level decodes nothing.
void handleNewScreen() {
    Library::main().releaseIdlePictures(2);
}

// Has to run before `openStore`, so that whatever the store logs while it opens already has
// somewhere to go.
void startLogger(Stage& stage) {
    Debug::init(stage, false);
    Debug::formatOutput(true, true, false, true);
    Debug::setOutputLevel(Debug::LEVEL_ALL);
    // What the disk refused is told to the player in a word; the log keeps the path and the system's own words, also
    // on standard error, which a terminal or the desktop's journal keeps once the run and its console are gone.
    Runtime::current().service<StoreLog>().write = [](const std::string& line) { Debug::warnBeyondTheRun(line); };
}

/// The player is told at the first title; the terminal and the journal keep why.
void warnOfAnUnusableFolder() {
    const SaveFolder* folder = Runtime::current().findService<SaveFolder>();
    if (!folder || folder->state() != SaveFolder::Claim::UNUSABLE)
        return;
    constexpr std::string_view NOT_KEPT = "nothing of this run will be kept";
    if (folder->path().empty())
        Debug::warnBeyondTheRun(fmt::format("There is no folder for saved games: {}.", NOT_KEPT));
    else
        Debug::warnBeyondTheRun(fmt::format("The save folder {} cannot be used ({}): {}.", folder->path().string(),
                                            folder->problem().message(), NOT_KEPT));
}

/// Where the file system offers no lock, two copies on one folder would each undo what the other saved.
void warnOfAnUnlockedFolder() {
    const SaveFolder* folder = Runtime::current().findService<SaveFolder>();
    if (folder && folder->state() == SaveFolder::Claim::OWNED && !folder->refusesOthers())
        Debug::warn(fmt::format("The save folder {} cannot be locked ({}): a second copy of the game started on it "
                                "cannot be refused.",
                                folder->path().string(), folder->lockProblem().message()));
}

} // namespace

// The shell returned here is not started yet: its border, store and module host are still null
// until the timer has run.
Main& Main::launch() {
    Runtime& runtime = Runtime::current();
    const auto shell = Stage::current().addChild(make<Main>());
    runtime.setTimeout(START_DELAY, {shell, &Main::handleAddedToStage});
    return *shell;
}

Main* Main::instance() {
    return Runtime::current().findService<Main>();
}

void Main::handleAddedToStage() {
    Runtime& runtime = Runtime::current();
    // A child of the stage and not of the shell, so it can lie above the screens. The loop over
    // children in `tearDown` does not reach it.
    gameBorder = stage()->addChild(make<GameBorder>());
    // From here on `instance` finds the shell, though `quality`, `modules` and `robot` may only be
    // used once the steps below have filled their members.
    runtime.provide(shared(this));
    runtime.provide<common::Shell>(shared(this));
    startLogger(*stage());
    Global::init(*stage());
    games::LevelPresentation::install();
    warnOfAnUnusableFolder();
    warnOfAnUnlockedFolder();

    // The store and the module host come before `listenToStage`, because the listeners use both: a
    // request for the quality reads `qualitySetting`, and a key press asks `moduleHost`.
    openStore();
    moduleHost = make<ModuleHost>(*this);
    registerClassicModules(*moduleHost);
    listenToStage();
    flow.addStates();
    flow.fsm.onStartState = &handleNewScreen;
    utils::FSM::setRefreshHook({this, &Main::refreshGlobalControl});
    runtime.uncaughtError.add(&handleUncaughError);

    // The settings and tables are read, and the hooks above set, before the first screen starts.
    loadGameData();
    flow.fsm.startState(ScreenKey::PUBLISHER_INTRO);
    addEventListener(Event::ENTER_FRAME, {this, &Main::handleEnterFrame});
    // Made last, so `autoPlay` answers false during the start. The control bar is tested for null
    // because it is made only when `showGlobalControl` is first called.
    levelRobot = make<LevelRobot>(
        flow, moduleHost, [this] { return Global::awaitsAnswer() || (globalControl && globalControl->isAsking()); });
}

// Completing the game state is what records a won level. In other states there is nothing to end.
void Main::shutDown() {
    if (flow.isIn(ScreenKey::GAME))
        flow.fsm.endState();
}

void Main::tearDown() {
    // The screen goes without its state completing, which would save and start music.
    flow.fsm.destroy();
    // The remaining children move down after each removal, so taking index 0 until none is left
    // reaches them all.
    while (numChildren() > 0)
        removeChildAt(0)->destroy();
    // The robot holds the host only through a weak pointer, so it does not keep the host alive,
    // and once the host is gone it simply sees no classic game.
    destroyAndReset(moduleHost);
    destroyAndReset(levelRobot);
    destroyAndReset(globalControl);
    Sprite::tearDown();
}

void Main::loadGameData() {
    Global::loadSettings();
    Global::loadAssets();
    Global::analytics().play();
}

void Main::openStore() {
    store = Store::open(engine::LocalStorageDevice::STORE_MODULE, STORE_NAME, &readableShellStore);
    refusalsTold = tellShellStoreRefusals(*store);
    GameSettings::setShellStore(store);
    // `Quality` puts a default level into the store if it finds no valid one. The write at the end
    // therefore carries both that default and the new play count.
    qualitySetting.emplace(store);
    achievements = make<AchievementRelay>(store, Value::fromJson(Library::main().text("AchievementIdentifiers")));
    // A store without a count reads as 0, so the first run stores 1.
    store->data().set(PLAY_COUNT_KEY, store->data()[PLAY_COUNT_KEY].numberOr(0) + 1);
    writeShellStoreQuietly(*store);
}

void Main::listenToStage() {
    stage()->addEventListener(classic::ModuleEvents::GET_GAME_QUALITY, {this, &Main::sendGameQuality});
    stage()->addEventListener(classic::ModuleEvents::SAVES_NOTICE,
                              {this, [](TextEvent& notice) { Global::showOk(notice.text); }});
    stage()->addEventListener(KeyboardEvent::KEY_DOWN, {this, &Main::onKeyDown});
    stage()->addEventListener(Event::DEACTIVATE, {this, &Main::onPause});
    stage()->addEventListener(Event::ACTIVATE, {this, &Main::onResume});
}

// An open debug console halts the current screen, as its states are not updated. The window is
// measured before the update, so that the screen works with this frame's size.
void Main::handleEnterFrame() {
    if (Debug::console().isOpen())
        return;
    if (!GameSettings::isMobile())
        trackWindow();
    flow.fsm.update();
}

void Main::trackWindow() {
    GameSettings::Window& window = GameSettings::window();
    const auto [width, height] = Host::current().outerSize();
    window.nativeWindowWidth = width;
    window.nativeWindowHeight = height;
    // The size is compared with the last one handled, so `onResize` runs on a change and not on
    // every frame.
    if (width == window.nativeWindowWidthOld && height == window.nativeWindowHeightOld)
        return;
    // The border is the whole width left over beside a picture that fills the height below the
    // window's chrome, both sides together. If the picture is 800 wide, a window of 1000 gives
    // 200, one of 803 gives 3 and so 0, and a narrower one gives a negative number and so 0 too.
    const int border = toInt32(width - Global::BASE_WIDTH * (height - window.chromeHeight) / Global::BASE_HEIGHT);
    window.borderWid = border < LEAST_BORDER ? 0 : border;
    window.nativeWindowWidthOld = width;
    window.nativeWindowHeightOld = height;
    Global::onResize()();
}

// Goes one screen back: from a level to the map, from the map to the menu, and from the menu to
// the exit dialog. A classic game on show keeps the key for itself. On other screens the key does
// nothing, but its default action is still prevented.
void Main::onKeyDown(KeyboardEvent& event) {
    if (event.keyCode != Key::BACK || moduleHost->isShowingModule())
        return;
    event.preventDefault();
    if (flow.isIn(ScreenKey::MENU))
        globalControl->askToExit();
    else if (flow.isIn(ScreenKey::MAP))
        flow.changeTo(ScreenKey::MENU);
    else if (flow.isIn(ScreenKey::GAME))
        flow.changeTo(ScreenKey::MAP);
}

void Main::onPause() {
    // Remembers whether the sound was on, so that `onResume` does not unmute a player who had
    // muted it before leaving the window.
    mutedForBackground = !SoundEngine::isMuted();
    if (mutedForBackground)
        SoundEngine::mute();
}

void Main::onResume() {
    // The flag is cleared as it is read, so a second activation without a pause between changes
    // nothing.
    if (std::exchange(mutedForBackground, false))
        SoundEngine::unMute();
}

void Main::showGlobalControl() {
    if (!globalControl)
        globalControl = make<ControlBar>(*qualitySetting, Callback<>{this, &Main::sendGameQuality});
    refreshGlobalControl();
}

void Main::refreshGlobalControl() {
    // Going back means leaving only at the menu itself, not while a classic game is on show.
    if (globalControl)
        globalControl->refresh(flow.isIn(ScreenKey::MENU) && !moduleHost->isShowingModule());
}

void Main::layGlobalControl(std::optional<Point> rightEnd) {
    if (globalControl)
        globalControl->lieAt(rightEnd);
}

// Runs both when a classic game asks for the quality and after the player changes it. The bar then
// refreshes 250 and 500 milliseconds later, and a refresh is what brings in the level's
// `whenRefreshed` drawing quality.
void Main::sendGameQuality() {
    stage()->dispatchEvent(TextEvent(classic::ModuleEvents::GAME_QUALITY, std::string(quality().level().name)));
    for (const Millis delay : QUALITY_REFRESH_DELAYS)
        Runtime::current().setTimeout(delay, {this, &Main::refreshGlobalControl});
}

void Main::initLog() {
    logField = addChild(make<TextField>());
    logField->setSize(Stage::WIDTH, Stage::HEIGHT);
    logField->setTextColor(0xFF0000);
    logField->setSelectable(true);
    // The field covers the whole stage, so it must let clicks through to the screens beneath.
    logField->setMouseEnabled(false);
    logField->setText("Debug text");
}

void Main::log(std::initializer_list<std::string_view> values) {
    if (!logField)
        return;
    logField->appendText(fmt::format("\n log: {}   {}", numberText(now()), fmt::join(values, ",")));
    logField->setScrollV(logField->maxScrollV());
    // Adding the field to the stage with each entry brings it back above whatever was raised since
    // the last one.
    stage()->addChild(logField);
}

bool Main::autoPlay() const {
    return levelRobot && levelRobot->autoPlay;
}

// The robot takes notice only while it searches for crush limits, and then only of the first
// report in each try.
void Main::addFailedLevel() {
    levelRobot->addFailedLevel();
}

// The unnamed flag, `isRank` in the interface, has no effect here.
void Main::submitSteamAchievement(const std::string& name, double value, bool) {
    achievements->submit(name, value);
}

void Main::updateGameBorder(Stage& stage) {
    if (gameBorder)
        gameBorder->update();
    // The control bar lies on the border, as it does whenever it refreshes, whatever brought the border up: a screen
    // that starts again shows its loading graphic without a change of state, and so without a refresh to follow.
    if (globalControl && globalControl->parent() == &stage)
        globalControl->bringToFront();
}

void Main::raiseOwnControls(Stage& stage) {
    updateGameBorder(stage);
}

void Main::loadVintaraGame(std::string_view path) {
    moduleHost->loadModule(std::string(path));
}

void Main::showMedalsMobile(DisplayObject* button) {
    achievements->showMedalsMobile(button);
}

// This and `smoothsScenery` compare names, so the texts must match those in the table of
// `Quality`. HIGH allows both moving and smoothed scenery, MED only moving scenery, and LOW
// neither.
bool Main::allowsMovingScenery() const {
    return quality().level().name != "LOW";
}

bool Main::smoothsScenery() const {
    return quality().level().name == "HIGH";
}

} // namespace ks::shell
