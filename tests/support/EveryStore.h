#pragma once

#include "engine/environment/LocalStorageDevice.h"
#include "platform/core/Callback.h"
#include "platform/store/Store.h"
#include "shell/ShellStore.h"
#include "utils/SaveUtil.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace ks::test {

/// One kind of the game's stores, reached as its owner reaches it: Wandrel's slots on their device, the shell's own
/// store, and a classic edition's progress through its `SaveUtil`.
struct StoreKind {
    const char* name;
    /// Where its file is named from.
    std::string_view module;
    std::string_view storeName;
    /// Whether its owner hears why a save was refused; Wandrel's device answers with a code alone.
    bool hearsWhy;
    /// Opens the store in the current runtime, puts `level` in it and saves it. Empty when it was kept, otherwise
    /// what the owner heard.
    std::string (*save)(int level);
    /// What opening it in the current runtime finds of `level`: none when nothing.
    std::optional<int> (*read)();
    /// Whether opening it told of damage, once.
    bool (*toldOfDamage)();
};

namespace stores {

constexpr std::string_view WANDREL = "KPSA_local_beta2";
constexpr std::string_view SHELL = "DUZ_RELEASE";
constexpr std::string_view EDITION = "Keepsmash2BZ";
constexpr std::string_view CLASSIC = "keepsmash-2";

inline std::shared_ptr<engine::LocalStorageDevice> loadedDevice() {
    auto device = make<engine::LocalStorageDevice>(std::string(WANDREL));
    device->load();
    return device;
}

inline std::string saveWandrel(int level) {
    const auto device = loadedDevice();
    device->createContainer("slot_0")->putInt("level", level);
    std::string heard;
    device->sync({}, unowned([&heard](int code) { heard = "error " + std::to_string(code); }));
    return heard;
}

inline std::optional<int> readWandrel() {
    const engine::BundlePtr slot = loadedDevice()->openContainer("slot_0");
    return slot ? std::optional(slot->getInt("level")) : std::nullopt;
}

inline bool wandrelDamage() {
    return loadedDevice()->takeDamage() != StoreDamage::NONE;
}

inline std::shared_ptr<Store> shellStore() {
    return Store::open(engine::LocalStorageDevice::STORE_MODULE, SHELL, &shell::readableShellStore);
}

inline std::string saveShell(int level) {
    const std::shared_ptr<Store> store = shellStore();
    store->data().set("playCount", level);
    const FlushResult result = store->flush();
    return result == FlushResult::FLUSHED ? std::string() : std::string(describe(result));
}

inline std::optional<int> readShell() {
    const Value& count = shellStore()->data()["playCount"];
    return count.isNumber() ? std::optional(count.intOr(0)) : std::nullopt;
}

inline bool shellDamage() {
    return shellStore()->takeDamage() != StoreDamage::NONE;
}

/// A classic edition's progress, as its context holds it.
struct Classic {
    Classic() {
        saves.tellPlayer = unowned([this](const utils::SaveUtil::Notice& notice) { heard = notice.text; });
        saves.init(CLASSIC);
    }

    utils::SaveUtil saves{std::string(EDITION)};
    std::string heard;
};

inline std::string saveClassic(int level) {
    Classic classic;
    classic.saves.setData("level", level);
    classic.saves.save();
    return classic.heard;
}

inline std::optional<int> readClassic() {
    const Value level = Classic().saves.getData("level");
    return level.isNumber() ? std::optional(level.intOr(0)) : std::nullopt;
}

inline bool classicDamage() {
    Classic classic;
    classic.saves.tellDamage();
    return !classic.heard.empty();
}

} // namespace stores

inline constexpr StoreKind EVERY_STORE[] = {
    {"Wandrel's slots", engine::LocalStorageDevice::STORE_MODULE, stores::WANDREL, false, &stores::saveWandrel,
     &stores::readWandrel, &stores::wandrelDamage},
    {"the shell's store", engine::LocalStorageDevice::STORE_MODULE, stores::SHELL, true, &stores::saveShell,
     &stores::readShell, &stores::shellDamage},
    {"a classic edition's progress", stores::EDITION, stores::CLASSIC, true, &stores::saveClassic, &stores::readClassic,
     &stores::classicDamage},
};

/// Puts `level` in every store of the current runtime and saves each, as a run that has played them all.
inline void saveEveryStore(int level) {
    for (const StoreKind& kind : EVERY_STORE)
        ASSERT_EQ(kind.save(level), "") << kind.name;
}

/// Checks that the current runtime finds `saved`'s last save in it, and `before` in every other store.
inline void expectOnlyItsSaveChanged(const StoreKind& saved, int level, int before) {
    for (const StoreKind& kind : EVERY_STORE)
        EXPECT_EQ(kind.read(), &kind == &saved ? level : before) << kind.name << " after a save of " << saved.name;
}

} // namespace ks::test
