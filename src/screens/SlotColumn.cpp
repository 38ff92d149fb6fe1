#include "screens/SlotColumn.h"

#include "common/Global.h"
#include "debug/Debug.h"
#include "engine/environment/CloudStorageDevice2.h"
#include "platform/core/Error.h"
#include "screens/SaveSlot.h"
#include "screens/SlotDamageNotice.h"
#include "utils/Caller.h"

#include <fmt/format.h>

namespace ks::screens {
namespace {

using common::Global;
using debug::Debug;
using Device = engine::CloudStorageDevice2;

constexpr int SLOTS = 3;
constexpr Millis ONLINE_READ_DELAY = 100;

constexpr const char* DELETE_QUESTION = "Are you sure you want to delete this save?\nThis cannot be undone.";
/// A slot that no copy of the store can read is kept as it is until the player lets it go, which the question says.
constexpr const char* DELETE_DAMAGED_QUESTION =
    "This save is damaged and cannot be read.\nDeleting it removes it for good and makes the slot a new game. "
    "Delete it?";

std::string localLoadFailure(int code) {
    switch (code) {
    case Device::ERROR_DEVICE_ALREADY_LOADED:
        return "Failed to load local storage. Local storage device already loaded.";
    case Device::ERROR_DEVICE_ALREADY_LOADING:
        return "Failed to load local storage. Local storage device currently loading.";
    case Device::ERROR_CORRUPT_DATA: return "Failed to load local storage. Save files are corrupt or invalid.";
    case Device::ERROR_LSO_LOAD_FAILED: return "Failed to load local storage. LSO failed to load.";
    default: return "Failed to load local storage.";
    }
}

std::string onlineLoadFailure(int code) {
    switch (code) {
    case Device::ERROR_DEVICE_ALREADY_LOADED:
        return "Failed to load online storage. Online storage device already loaded.";
    case Device::ERROR_DEVICE_ALREADY_LOADING:
        return "Failed to load online storage. Online storage device currently loading.";
    case Device::ERROR_CORRUPT_DATA: return "Failed to load online storage. Save files are corrupt or invalid.";
    case Device::ERROR_LSO_LOAD_FAILED: return "Failed to load online storage. LSO failed to load.";
    case Device::ERROR_VZ_SERVICES_FAILED:
        return "Failed to load online storage. VZ Services are unavailable. Make sure you are connected to the "
               "internet and try again.";
    case Device::ERROR_VZ_SERVICES_NOT_LOADED: return "Failed to load online storage. VZ Services failed to load.";
    case Device::ERROR_VZ_SERVICES_NOT_LOGGED_IN: return "Failed to load online storage. Not logged in to VZ.";
    case Device::ERROR_LOCAL_CLOUD_CONFLICT:
        return "There is a conflict between a locally stored version of your game save and a version stored online. "
               "Please select which game-save version to use.";
    default: return "Failed to load online storage.";
    }
}

} // namespace

void SlotColumn::addChildren() {
    setSpacing(10);
    setAlignment(Alignment::Center);
    for (int index = 0; index < SLOTS; ++index) {
        const auto& slot = slots.emplace_back(make<SaveSlot>(this));
        slot->setName(Global::slotContainerName(index));
        slot->addEventListener(Event::SELECT, {this, [this, index] { open(index); }});
        slot->addEventListener(SaveSlot::CLEAR, {this, [this, index] { askToDelete(index); }});
    }
}

std::shared_ptr<engine::LocalStorageDevice> SlotColumn::device() const {
    return place == Place::Local ? Global::localStorage() : Global::cloudStorage();
}

void SlotColumn::load() {
    const auto storage = device();
    if (!storage) {
        onLoaded(false);
    } else if (place == Place::Online && (storage->isLoaded() || storage->isLoading())) {
        utils::Caller::addCall(ONLINE_READ_DELAY, {this, &SlotColumn::read});
    } else if (storage->isLoaded()) {
        read();
    } else {
        for (const auto& slot : slots)
            slot->showLoading();
        storage->load({this, &SlotColumn::read}, {this, &SlotColumn::onLoadError});
    }
}

void SlotColumn::onLoadError(int code) {
    Debug::warn(place == Place::Local ? localLoadFailure(code) : onlineLoadFailure(code),
                fmt::format("Error code {}.", code));
    onLoaded(false);
}

void SlotColumn::read() {
    const auto storage = device();
    if (!reading)
        return;
    // Somebody else started the load, so its answer goes to them.
    if (!storage->isLoaded())
        return storage->isLoading() ? load() : onLoaded(false);

    onLoaded(true);
    for (int index = 0; index < SLOTS; ++index) {
        Global::reset();
        if (!storage->containerExists(Global::slotContainerName(index))) {
            slots[index]->showNewGame();
            continue;
        }
        const std::string name = fmt::format("{}{}", place == Place::Local ? "SLOT " : "ONLINE SLOT ", index + 1);
        Debug::beginTest();
        try {
            Global::openSlot(storage, index);
            slots[index]->showSave(name, *Global::curSaveContainer());
        } catch (const Error& error) {
            // Each slot is a game of its own: one that cannot be read hides only itself, and the others are still to
            // be played.
            Debug::warn(fmt::format("Failed to read save slot '{}'.", Global::slotContainerName(index)), error.what());
            slots[index]->showDamaged(name);
        }
        Debug::endTest("Show slot");
    }
    // A slot that was only looked at must not stay open, or a later save would stamp it.
    Global::reset();
    // What an opening lost is told once, where the run first finds it: the title tells it of the device that the
    // start-up loads, and this of a device loaded here. The notice may outlive the column, when a slot behind it is
    // opened before it is answered.
    if (const char* notice = slotDamageNotice(storage->takeDamage(), SlotNoticePlace::CHOOSER))
        Global::showOk(notice);
}

void SlotColumn::open(int slot) {
    const std::string container = Global::slotContainerName(slot);
    const bool existed = device()->containerExists(container);
    Global::openSlot(device(), slot);
    if (place == Place::Local)
        Debug::debug((existed ? "Opened local save slot '" : "Created local save slot '") + container + "'.");
    onOpened();
}

void SlotColumn::askToDelete(int slot) {
    const auto answer = [this, slot](bool yes) {
        return Callback<>{this, [this, slot, yes] {
                              Global::unshowYesNo();
                              onAsking(false);
                              if (yes) {
                                  Global::deleteSlot(device(), slot);
                                  read();
                              }
                          }};
    };
    onAsking(true);
    Global::showYesNo(slots[slot]->showsDamaged() ? DELETE_DAMAGED_QUESTION : DELETE_QUESTION, answer(true),
                      answer(false));
}

} // namespace ks::screens
