#pragma once

#include "common/Global.h"
#include "common/Overlays.h"
#include "common/campaign/Level.h"
#include "common/campaign/Levels.h"
#include "engine/common/PackedBundle.h"
#include "engine/dynamics/Bundle.h"
#include "engine/environment/StoredRoot.h"
#include "platform/core/Runtime.h"
#include "platform/store/StoreFile.h"
#include "platform/text/TextField.h"
#include "support/Journey.h"
#include "support/ScratchFolder.h"
#include "ui/dialogs/MessageDialog.h"
#include "utils/MessageTurns.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

/// Wandrel's slot store as the tests of its slots lay it out, copy by copy, and what the chooser shows of it.
namespace ks::test {

constexpr const char* SLOT_STORE = "KPSA_local_beta2";

/// The dates that the slots of each copy carry, so that the chooser shows which copy a slot comes from, and the days
/// that it shows of them.
inline constexpr const char* OLDER_DATE = "1/2/2020 3:4";
inline constexpr const char* NEWEST_DATE = "5/6/2021 7:8";
inline constexpr const char* OLDER_DAY = "1/2/2020";
inline constexpr const char* NEWEST_DAY = "5/6/2021";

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

/// Spoils the slot of that index in a root.
using SlotSpoil = std::function<void(engine::Bundle& root, int index)>;

/// Spoils a slot of the root, failing the test when the root has no such slot.
inline SlotSpoil inSlot(std::function<void(engine::Bundle& slot)> spoil) {
    return [spoil = std::move(spoil)](engine::Bundle& root, int index) {
        if (engine::Bundle* slot = slotIn(root, index))
            spoil(*slot);
    };
}

/// Spoils a bundle in a slot, failing the test when the slot has no such bundle.
inline SlotSpoil inPart(std::string key, std::function<void(engine::Bundle& part)> spoil) {
    return inSlot([key = std::move(key), spoil = std::move(spoil)](engine::Bundle& slot) {
        if (engine::Bundle* part = bundleIn(slot, key))
            spoil(*part);
    });
}

/// Spoils the result of the first level, which a slot that has not played it is given.
inline SlotSpoil inFirstLevel(std::function<void(engine::Bundle& result)> spoil) {
    return inPart("levels", [spoil = std::move(spoil)](engine::Bundle& levels) {
        if (levels.getType("grassland_0") != engine::DataType::BUNDLE)
            levels.putBundle("grassland_0", engine::makeBundle());
        spoil(*levels.getBundle("grassland_0"));
    });
}

/// Names a siege weapon in a slot.
inline SlotSpoil weapon(std::string name) {
    return inSlot([name = std::move(name)](engine::Bundle& slot) { slot.putString("savedSiegeWeapon", name); });
}

/// A way that a slot can hold what the game cannot read.
struct SlotDamage {
    const char* what;
    SlotSpoil spoil;
};

/// Every way that a slot can hold what the game cannot read.
inline const SlotDamage SLOT_DAMAGES[] = {
    {"levels as a text", inSlot([](engine::Bundle& slot) { slot.putString("levels", "oops"); })},
    {"map areas as a text", inSlot([](engine::Bundle& slot) { slot.putString("mapsData", "oops"); })},
    {"an area as a flag", inPart("mapsData", [](engine::Bundle& areas) { areas.putBool("grassland", true); })},
    {"a level's objectives as a number", inFirstLevel([](engine::Bundle& result) { result.putInt("objectives", 1); })},
    {"a level's win as a text", inFirstLevel([](engine::Bundle& result) { result.putString("completed", "yes"); })},
    {"treasures as a text", inPart("treasures", [](engine::Bundle& treasures) { treasures.putString("i", "x"); })},
    {"tutorials as a list", inSlot([](engine::Bundle& slot) { slot.putBoolArray("tutorials", {true}); })},
    {"an unknown siege weapon", weapon("NoSuchWeapon")},
    {"a class that is no siege weapon", weapon("Block")},
    {"no name of a siege weapon", weapon("")},
    {"a slot as a text",
     [](engine::Bundle& root, int index) { root.putString(common::Global::slotContainerName(index), "oops"); }},
    {"a slot as a list",
     [](engine::Bundle& root, int index) {
         root.putIntArray(common::Global::slotContainerName(index), {1, 2});
     }},
};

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

    /// The words of the shell's message that is on the stage, if one is.
    static std::optional<std::string> messageUp() {
        for (const DisplayObject* object = drive::find("OKBtn").get(); object; object = object->parent())
            if (const auto* message = dynamic_cast<const ui::MessageDialog*>(object))
                return message->text();
        return std::nullopt;
    }

    /// Opens Wandrel's chooser from the title, once the player has answered each message that the title told, whose
    /// words it gives in turn: empty only when the shell held no message at all, up or waiting its turn.
    static std::string openSlots() {
        // A message asked for again at its answer would be told without end.
        constexpr std::size_t MOST_MESSAGES = 8;
        drive::open("menu");
        std::vector<std::string> told;
        for (std::optional<std::string> words = messageUp(); words && told.size() < MOST_MESSAGES;
             words = messageUp()) {
            told.push_back(std::move(*words));
            drive::click("OKBtn");
            drive::wait(500);
        }
        // One that waits behind what is not a message, such as the king's talk, is told all the same.
        if (service<utils::MessageTurns>().holdsAny(service<common::Overlays>()))
            told.emplace_back("(a message waiting its turn)");
        drive::click("play_mc_3");
        drive::wait(1000);
        return fmt::format("{}", fmt::join(told, " / "));
    }

    static long countOf(std::string_view text) { return std::ranges::count(drive::texts(), text); }
};

} // namespace ks::test
