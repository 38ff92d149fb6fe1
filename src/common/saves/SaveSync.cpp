#include "common/saves/SaveSync.h"

#include "common/Global.h"
#include "common/Shell.h"
#include "debug/Debug.h"
#include "engine/environment/CloudStorageDevice2.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/display/Stage.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"
#include "platform/tween/Tweener.h"

#include <fmt/format.h>

namespace ks::common {
namespace {

using debug::Debug;

constexpr double BADGE_MARGIN = 20;
constexpr Seconds BADGE_LINGER = 1;
constexpr Seconds BADGE_FADE = 0.4;

const char* reasonFor(int code) {
    using Device = engine::CloudStorageDevice2;
    switch (code) {
    case Device::ERROR_DEVICE_NOT_LOADED: return " Storage device not loaded.";
    case Device::ERROR_DEVICE_ALREADY_SYNCING: return " Storage device currently syncing.";
    case Device::ERROR_CORRUPT_DATA: return " Save files are corrupt or invalid.";
    case Device::ERROR_NOT_ENOUGH_LSO_MEMORY: return " Not enough local memory to save files.";
    case Device::ERROR_LSO_SAVE_FAILED: return " LSO failed to save.";
    case Device::ERROR_VZ_SERVICES_NOT_LOADED: return " VZ Services failed to load.";
    case Device::ERROR_VZ_SERVICES_NOT_LOGGED_IN: return " Not logged in to VZ.";
    case Device::ERROR_VZ_SERVICES_FAILED:
        return " VZ Services are unavailable. Make sure you are connected to the internet and try again.";
    default: return "";
    }
}

} // namespace

void SaveSync::start(bool showIndicator) {
    const auto online = Global::globalSaveContainer() ? Global::cloudStorage() : nullptr;
    // Taken now, since the slot may have been closed by the time that the online device answers.
    const auto slotDevice = Global::curStorageDevice();
    if (!online && !slotDevice)
        return;
    destroyAndReset(savingAnim);
    // A run whose stores keep to memory keeps nothing, though each save is done: the title has said so once, and a
    // badge would say otherwise.
    if (showIndicator && !Runtime::current().saveFolder.empty())
        showBadge();
    saving = true;
    Debug::debug("Saving...");
    if (online && online != slotDevice)
        online->sync({this, [this, slotDevice] { syncSlotDevice(slotDevice); }}, {this, &SaveSync::handleError});
    else
        syncSlotDevice(slotDevice);
}

void SaveSync::showBadge() {
    savingAnim = Global::stage().addChild(Library::main().createClip("SavingAnim"));
    savingAnim->setFieldText("label_txt", "Saving...");
    savingAnim->setMouseEnabled(false);
    savingAnim->setMouseChildren(false);
    savingAnim->setPosition(BADGE_MARGIN, Global::HEIGHT() - BADGE_MARGIN);
}

void SaveSync::syncSlotDevice(const std::shared_ptr<engine::StorageDevice>& device) {
    if (device)
        device->sync({this, &SaveSync::handleSaved}, {this, &SaveSync::handleError});
    else
        handleSaved();
}

void SaveSync::handleSaved() {
    saving = false;
    Debug::debug("Saved.");
    if (!savingAnim)
        return;
    savingAnim->stop();
    savingAnim->setFieldText("label_txt", "Saved");
    // A later save destroys this badge, and its fade with it.
    Tweener::main().to(savingAnim, BADGE_FADE, {.alpha = 0},
                       {.delay = BADGE_LINGER, .onComplete = {this, [this] { destroyAndReset(savingAnim); }}});
}

void SaveSync::handleError(int code) {
    destroyAndReset(savingAnim);
    saving = false;
    tellFailure(code);
}

void SaveSync::tellFailure(int code) {
    // Away from Wandrel, beside the words of the collection's other games, the words say whose save it was.
    const std::string message =
        Shell::current().showsWandrel()
            ? fmt::format("Failed to save game.{}", reasonFor(code))
            : fmt::format("Your progress in {} could not be saved.{}", Global::GAME_NAME, reasonFor(code));
    Debug::warnBeyondTheRun(fmt::format("{} Error code {}.", message, code));
    // A win that is not kept must not pass for one that is.
    Global::showOk(message);
}

} // namespace ks::common
