#pragma once

#include "common/Global.h"
#include "common/campaign/Level.h"
#include "common/campaign/Levels.h"
#include "engine/common/PackedBundle.h"
#include "engine/dynamics/Bundle.h"
#include "engine/environment/StoredRoot.h"
#include "platform/store/StoreFile.h"
#include "platform/text/TextField.h"
#include "support/Journey.h"
#include "support/ScratchFolder.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <gtest/gtest.h>

/// Wandrel's slot store as the tests of its slots lay it out, copy by copy, and what the chooser shows of it.
namespace ks::test {

constexpr const char* SLOT_STORE = "KPSA_local_beta2";

/// The bundle that `holder` keeps under `key`, or none, failing the test, when it keeps no bundle there.
inline engine::Bundle* bundleIn(engine::Bundle& holder, const std::string& key) {
    engine::Bundle* found = holder.getType(key) == engine::DataType::BUNDLE ? holder.getBundle(key).get() : nullptr;
    if (!found)
        ADD_FAILURE() << "no bundle '" << key << "' where one was expected";
    return found;
}

/// The slot of that index in a root, or none, failing the test, when the root holds no such slot.
inline engine::Bundle* slotIn(engine::Bundle& root, int index) {
    return bundleIn(root, common::Global::slotContainerName(index));
}

/// The result of the first level in that slot, or none as above.
inline engine::Bundle* firstLevelIn(engine::Bundle& root, int index) {
    engine::Bundle* slot = slotIn(root, index);
    engine::Bundle* levels = slot ? bundleIn(*slot, "levels") : nullptr;
    return levels ? bundleIn(*levels, "grassland_0") : nullptr;
}

/// The stored form of whatever a root holds under a slot's name, so that two roots can be seen to hold the same bytes
/// there; empty when it holds nothing there.
inline std::string packedSlot(const engine::Bundle& root, int index) {
    const std::string name = common::Global::slotContainerName(index);
    const auto found = root.hash().find(name);
    if (found == root.hash().end() || !found->second.hasValue())
        return {};
    engine::Bundle alone;
    alone.put(name, found->second.type, found->second.value);
    return engine::packBundle(alone);
}

/// The stored form of a root, every slot in it dated, so that the chooser shows which copy serves.
inline Value storedRoot(engine::BundlePtr root, std::string_view date) {
    for (int index = 0; index < 3; ++index)
        if (const std::string name = common::Global::slotContainerName(index);
            root->getType(name) == engine::DataType::BUNDLE)
            root->getBundle(name)->putString("date", date);
    return Value::record({{"saves", *engine::encodeRoot(*root)}});
}

/// The root that a copy of the store holds, whether it is the current copy or the one before it; none when it holds
/// no root that decodes.
inline engine::BundlePtr rootOf(const std::filesystem::path& copy) {
    const ScratchFolder alone;
    const StoreFile store(alone.path, "main", SLOT_STORE);
    std::filesystem::copy_file(copy, store.path());
    const std::optional<Value> data = StoreFile(alone.path, "main", SLOT_STORE).load().data;
    return data ? engine::decodeRoot((*data)["saves"]) : nullptr;
}

/// The castles that a local slot on the chooser counts, or "(not showing)".
inline std::string castlesShown(int index) {
    const auto field =
        std::dynamic_pointer_cast<TextField>(drive::find(fmt::format("local.slot_{}.castles_txt", index)));
    return field ? field->text() : "(not showing)";
}

/// A run of the application on Wandrel's slot store.
struct SlotCopies : Journey {
    const std::filesystem::path file = StoreFile(saves.path, "main", SLOT_STORE).path();
    const std::filesystem::path previous = file.string() + ".previous";

    /// What the game itself writes today: three slots, and a win in the first.
    engine::BundlePtr todaysRoot() {
        std::filesystem::remove_all(saves.path);
        restart();
        drive::open("menu");
        for (int index = 0; index < 3; ++index) {
            common::Global::openSlot(common::Global::localStorage(), index);
            if (index == 0) {
                common::Global::levels().getLevel("grassland_0")->setCompleted(true);
                common::Global::save(false);
            }
            common::Global::reset();
        }
        restart();
        return rootOf(file);
    }

    /// A fresh run whose store's previous copy holds `older` and its current one `newest`, each whole.
    void startWith(const Value& older, const Value& newest) {
        std::filesystem::remove_all(saves.path);
        restart();
        StoreFile copies(saves.path, "main", SLOT_STORE);
        copies.save(older);
        copies.save(newest);
        restart();
    }

    static void openSlots() {
        drive::open("menu");
        drive::click("play_mc_3");
        drive::wait(1000);
    }

    static long countOf(std::string_view text) { return std::ranges::count(drive::texts(), text); }
};

} // namespace ks::test
