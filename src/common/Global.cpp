/*
 * Holds the state that the screens share, and does the work that cuts across it: start-up, keeping
 * the settings, and opening, reading, writing and deleting save slots. `init` makes and loads the
 * local device, `loadSettings` then looks for its container there, and `saveSettings` writes to
 * the container that was found. The slot calls share a current device and a current container:
 * `openSlot` sets both, and `load` and `save` work on that container or pass the slot over when
 * there is none. Dialogs, messages and tooltips are passed straight on to `Overlays`.
 */
#include "common/Global.h"

#include "common/Analytics.h"
#include "common/Overlays.h"
#include "common/Settings.h"
#include "common/Version.h"
#include "common/campaign/Achievements.h"
#include "common/campaign/Levels.h"
#include "common/campaign/MapsData.h"
#include "common/campaign/Rank.h"
#include "common/campaign/Treasures.h"
#include "common/saves/SaveSync.h"
#include "common/saves/SlotFormat.h"
#include "debug/Debug.h"
#include "engine/assets/Assets.h"
#include "engine/environment/LocalStorageDevice.h"
#include "platform/core/Error.h"
#include "platform/display/Stage.h"
#include "sound/SoundEngine.h"
#include "ui/clips/ShellClipScripts.h"

#include <fmt/format.h>

namespace ks::common {
namespace {

using engine::Assets;
using engine::LocalStorageDevice;
using sound::SoundEngine;

constexpr const char* LOCAL_STORE = "KPSA_local_beta2";
/// Names both the container and its one key.
constexpr std::string_view SETTINGS = "settings";
/// No sound starts twice within this time.
constexpr Millis SOUND_TICK = 200;

// Looks the callback up at each resize, so a screen can replace it without touching the stage's
// listeners.
void handleResize() {
    Global::onResize()();
}

} // namespace

Global::State::State()
    : levels(std::make_shared<Levels>()), treasures(std::make_shared<Treasures>()),
      mapsData(std::make_shared<MapsData>()), rank(make<Rank>()), achievements(make<Achievements>()),
      analytics(std::make_shared<Analytics>()) {
    SoundEngine::create(SOUND_TICK);
    settings = std::make_shared<Settings>();
}

Global::State& Global::state() {
    return service<State>();
}

bool Global::init(Stage& stage) {
    state().frameRate = toInt32(stage.frameRate());
    if (DETECT_RESIZING) {
        stage.addEventListener(Event::RESIZE, &handleResize);
        stage.addEventListener(Stage::FULL_SCREEN, &handleResize);
    }
    // Called once by hand, because the listeners only hear of later changes.
    handleResize();
    ui::bindClipScripts();
    analytics().init();
    state().localStorage = make<LocalStorageDevice>(LOCAL_STORE, &readableRoot, &readableContainer);
    // Set before `load`, so that it is in place for whatever the loading refuses.
    localStorage()->onRefusedWriteBack = &SaveSync::tellFailure;
    localStorage()->load();
    return true;
}

void Global::loadAssets() {
    levels().addFromCSV(Assets::CampaignLevelsCSV.text(), LEVEL_GROUP_CAMPAIGN);
    levels().addFromCSV(Assets::PremiumForestLevelsCSV.text(), LEVEL_GROUP_FOREST);
    levels().addFromCSV(Assets::PremiumVolcanoLevelsCSV.text(), LEVEL_GROUP_VOLCANO);
    mapsData().addFromCSV(Assets::MapsCSV.text());
}

Stage& Global::stage() {
    return Stage::current();
}

double Global::WIDTH() {
    return stage().stageWidth();
}

double Global::HEIGHT() {
    return stage().stageHeight();
}

// The smaller ratio wins, so the whole base area fits: a stage of 1728 by 864 gives min(2, 1.5) =
// 1.5.
double Global::contentScale() {
    return std::min(WIDTH() / BASE_WIDTH, HEIGHT() / BASE_HEIGHT);
}

void Global::setLevelVizorFactor(const Level*) {
    levelVizorFactor() = levelImpulseFactor() = 1;
    // The name itself is dropped; the call is made for the report that goes with a changed rank.
    rank().getRankName(Rank::estimateLevel(mapsData().totalCompletedObjectives()));
}

// Needs `init` first, which makes the local device. Without a loaded device, or when the container
// cannot be opened, the settings fall back to a reset.
void Global::loadSettings() {
    settings().init(stage());
    BundlePtr& container = state().settingsContainer;
    if (const auto& device = localStorage(); device && device->isLoaded())
        container =
            device->containerExists(SETTINGS) ? device->openContainer(SETTINGS) : device->createContainer(SETTINGS);
    if (!container || !container->read(SETTINGS, settings()))
        settings().reset();
}

void Global::saveSettings() {
    if (const BundlePtr& container = state().settingsContainer) {
        container->putBundle(SETTINGS, engine::makeBundle(settings()));
        localStorage()->sync();
    }
    // Told even when there was no container to write to, since the settings in memory still count
    // for this run.
    settingsSaved().emit();
}

// With the slot let go, a save made before another is opened writes no slot, so the emptied
// records cannot replace stored ones.
void Global::reset() {
    curStorageDevice() = nullptr;
    curSaveContainer() = nullptr;
    levels().resetAll();
    treasures().resetAll();
    mapsData().resetAll();
    // The count of the areas last read: a slot read next that records no areas counts none.
    lastDeserialisedLength() = 0;
    rank().reset();
    achievements().resetAll();
    state().progress = Progress();
}

void Global::load() {
    if (curSaveContainer())
        readSlot(*curSaveContainer());
}

void Global::save(bool showIndicator) {
    if (curSaveContainer())
        writeSlot(*curSaveContainer());
    service<SaveSync>().start(showIndicator);
}

bool Global::saving() {
    return service<SaveSync>().isSaving();
}

// Slot 2 is "slot_2". Opening and deleting both find a slot by this name, so another format would
// leave existing saves unfound.
std::string Global::slotContainerName(int slot) {
    return fmt::format("slot_{}", slot);
}

// The device is taken by value, so `curStorageDevice()` itself can be passed although `reset`
// clears it. When this throws, the state is already new and no slot is open.
void Global::openSlot(std::shared_ptr<LocalStorageDevice> device, int slot) {
    reset();
    const std::string name = slotContainerName(slot);
    const BundlePtr existing = device->openContainer(name);
    // Made anew or read in part, it would be saved over; left alone, each save of the device writes it as it was.
    if (existing ? !readableSlot(*existing) : device->containerExists(name))
        throw Error(fmt::format("The save slot '{}' holds what the game cannot read.", name));
    // Both are set before the branch below, because `load` and `save` work on the current
    // container.
    curStorageDevice() = device;
    curSaveContainer() = existing ? existing : device->createContainer(name);
    if (existing)
        load();
    else
        save(false);
}

void Global::deleteSlot(std::shared_ptr<LocalStorageDevice> device, int slot) {
    reset();
    device->deleteContainer(slotContainerName(slot));
    curStorageDevice() = device;
    // No container is open here, so this writes no slot and only syncs the device, which carries
    // the deletion through.
    save(false);
}

Global::MessageId Global::showOk(std::string_view text, const Callback<>& onOk) {
    return service<Overlays>().showOk(text, onOk);
}

void Global::unshowOk(MessageId id) {
    service<Overlays>().unshowOk(id);
}

bool Global::isMessagePending(MessageId id) {
    return service<Overlays>().isMessagePending(id);
}

void Global::showYesNo(std::string_view text, const Callback<>& onYes, const Callback<>& onNo) {
    service<Overlays>().showYesNo(text, onYes, onNo);
}

void Global::unshowYesNo() {
    service<Overlays>().unshowYesNo();
}

void Global::showSettings(const Callback<>& onClose) {
    service<Overlays>().showSettings(onClose);
}

void Global::showCharacterSpeech(std::string_view text, std::string_view frameLabel, const Callback<>& onDone) {
    service<Overlays>().showCharacterSpeech(text, frameLabel, onDone);
}

void Global::unshowCharacterSpeech() {
    service<Overlays>().unshowCharacterSpeech();
}

bool Global::showingDialog() {
    return service<Overlays>().showingDialog();
}

bool Global::awaitsAnswer() {
    return service<Overlays>().awaitsAnswer();
}

void Global::showToolTip(std::string_view text, const DisplayObject& target, bool above) {
    service<Overlays>().showToolTip(text, target, above);
}

void Global::showToolTipGraphic(std::shared_ptr<DisplayObject> graphic, const DisplayObject& target, bool above) {
    service<Overlays>().showToolTipGraphic(std::move(graphic), target, above);
}

void Global::unshowToolTip() {
    service<Overlays>().unshowToolTip();
}

void Global::showLoading() {
    service<Overlays>().showLoading();
}

void Global::unshowLoading() {
    service<Overlays>().unshowLoading();
}

std::string Global::version() {
    return fmt::format("{}.{}.{}", Version::Major, Version::Minor, Version::Build);
}

std::string Global::getDateFormatted() {
    const Date date = Runtime::current().date();
    return fmt::format("{}/{}/{} {}:{}", date.day, date.month, date.year, date.hour, date.minute);
}

// A later call returns before its callbacks are registered, so they are not called. The mark stays
// after an error too, so a failed load is not tried again.
void Global::loadSound(const Callback<>& onComplete, const Callback<>& onError, const Callback<>& onProgress) {
    if (std::exchange(state().soundRequested, true))
        return;
    SoundEngine& sounds = SoundEngine::instance();
    // The listeners are added before `load`, so that nothing it reports while starting is missed.
    sounds.addEventListener(Event::COMPLETE, onComplete);
    sounds.addEventListener(SoundEngine::IO_ERROR, onError);
    sounds.addEventListener(SoundEngine::PROGRESS, onProgress);
    sounds.load(soundAssetsURL);
}

void Global::handleAchievementOutputCallback(const std::string& text) {
    debug::Debug::out(text);
}

} // namespace ks::common
