#include "support/SlotCopies.h"
#include "common/Global.h"
#include "common/saves/SlotFormat.h"
#include "engine/dynamics/Bundle.h"
#include "engine/environment/LocalStorageDevice.h"
#include "support/Journey.h"
#include "support/SaveNotices.h"
#include "support/SteppedDisk.h"

#include <fmt/format.h>
#include <functional>

namespace ks::test {
namespace {

using namespace drive;
using common::Global;
using engine::Bundle;
using engine::BundlePtr;

/// The copies of the store that hold the damaged slot.
enum class Spoilt { CURRENT, PREVIOUS, BOTH };

std::string_view nameOf(Spoilt copy) {
    switch (copy) {
    case Spoilt::CURRENT: return "the current copy";
    case Spoilt::PREVIOUS: return "the previous copy";
    case Spoilt::BOTH: return "both copies";
    }
    return {};
}

using ReadableSlotCopy = SlotCopies;

// Whichever copy of the store cannot read a slot, the chooser plays the slot from the copy that can, and the title says
// once that the newest progress of it was lost; a save then keeps that readable version, so the next run shows it
// again. Only a slot that no copy can read shows as damaged, and every save carries it over as it was.
TEST_F(ReadableSlotCopy, IsPlayedAndKeptWhicheverCopyCannotReadTheSlot) {
    const BundlePtr today = todaysRoot();
    ASSERT_TRUE(today);
    for (const auto& [kind, spoil] : SLOT_DAMAGES)
        for (int slot = 0; slot < 3; ++slot)
            for (const Spoilt copy : {Spoilt::CURRENT, Spoilt::PREVIOUS, Spoilt::BOTH}) {
                const std::string what = fmt::format("{} in slot {}, in {}", kind, slot + 1, nameOf(copy));
                const auto stored = [&](bool spoilt, const char* date) {
                    const BundlePtr root = today->clone();
                    if (spoilt)
                        spoil(*root, slot);
                    return std::pair{storedRoot(root, date), root};
                };
                const auto [older, olderRoot] = stored(copy != Spoilt::CURRENT, OLDER_DATE);
                const auto [newest, newestRoot] = stored(copy != Spoilt::PREVIOUS, NEWEST_DATE);
                // The version of the slot that a save must keep: the newest that can be read, or else the newest.
                const std::string kept = packedSlot(copy == Spoilt::CURRENT ? *olderRoot : *newestRoot, slot);
                const bool damaged = copy == Spoilt::BOTH;
                const std::string castles = slot == 0 ? "1" : "0";
                // The slot that is deleted, whose save writes the store.
                const int other = (slot + 1) % 3;
                startWith(older, newest);

                EXPECT_EQ(openSlots(), copy == Spoilt::CURRENT ? notices::WANDREL_LAST_SAVE_LOST : "")
                    << what << ": told on the title";
                EXPECT_FALSE(shows(notices::LAST_SAVE_LOST)) << what << ": and not again by the chooser";
                EXPECT_EQ(countOf("LOADING..."), 0) << what;
                EXPECT_EQ(countOf("DAMAGED"), damaged ? 1 : 0) << what;
                EXPECT_EQ(countOf("NEW GAME"), 0) << what;
                EXPECT_EQ(countOf(OLDER_DAY), copy == Spoilt::CURRENT ? 1 : 0) << what << ": the copy played";
                EXPECT_EQ(countOf(NEWEST_DAY), copy == Spoilt::PREVIOUS ? 3 : 2) << what << ": the copy played";
                if (!damaged)
                    EXPECT_EQ(castlesShown(slot), castles) << what << ": the castles of the slot played";

                // The first save of another slot keeps the version of the slot that can be read.
                click(fmt::format("local.{}.delete_btn", Global::slotContainerName(other)));
                wait(500);
                click("YesBtn");
                wait(1000);
                EXPECT_FALSE(shows(notices::LAST_SAVE_LOST)) << what << ": told once";
                EXPECT_EQ(countOf("NEW GAME"), 1) << what;
                const BundlePtr current = rootOf(file);
                ASSERT_TRUE(current) << what;
                EXPECT_EQ(packedSlot(*current, slot), kept) << what << ": the slot as the save keeps it";
                EXPECT_EQ(packedSlot(*current, other), "") << what << ": deleted";

                // And the next run shows it so again, with nothing more to tell.
                restart();
                EXPECT_EQ(openSlots(), "") << what << ": after the save";
                EXPECT_FALSE(shows(notices::LAST_SAVE_LOST)) << what << ": after the save";
                EXPECT_EQ(countOf("DAMAGED"), damaged ? 1 : 0) << what << ": after the save";
                EXPECT_EQ(countOf("NEW GAME"), 1) << what << ": after the save";
                EXPECT_EQ(countOf(OLDER_DAY), copy == Spoilt::CURRENT ? 1 : 0) << what << ": after the save";
                EXPECT_EQ(countOf(NEWEST_DAY), copy == Spoilt::PREVIOUS ? 2 : 1) << what << ": after the save";
                if (!damaged)
                    EXPECT_EQ(castlesShown(slot), castles) << what << ": after the save";
            }
}

// A slot taken from the other copy is in a copy that the next opening reads before anything else is done: a run
// that only looks at the chooser leaves it readable for the next one, which has nothing more to tell, even where the
// opening set aside the copy that held it, whose settings could not be read.
TEST_F(ReadableSlotCopy, IsInACopyThatTheNextRunReadsWithNoSaveBetween) {
    const BundlePtr today = todaysRoot();
    ASSERT_TRUE(today);
    const SlotSpoil unreadableSlot = weapon("NoSuchWeapon");
    const SlotSpoil unreadableSettings = [](Bundle& root, int) { root.putString("settings", "oops"); };
    const struct {
        const char* what;
        SlotSpoil spoilNewest;
        SlotSpoil spoilOlder;
    } cases[] = {
        {"the slot unreadable in the current copy", unreadableSlot, {}},
        {"the current copy's settings unreadable, and the slot in the previous copy", unreadableSettings,
         unreadableSlot},
    };
    for (const auto& [what, spoilNewest, spoilOlder] : cases)
        for (int slot = 0; slot < 3; ++slot) {
            const std::string where = fmt::format("{}, slot {}", what, slot + 1);
            const auto stored = [&](const SlotSpoil& spoil, const char* date) {
                const BundlePtr root = today->clone();
                if (spoil)
                    spoil(*root, slot);
                return storedRoot(root, date);
            };
            startWith(stored(spoilOlder, OLDER_DATE), stored(spoilNewest, NEWEST_DATE));
            EXPECT_EQ(openSlots(), notices::WANDREL_LAST_SAVE_LOST) << where << ": told on the title";
            EXPECT_FALSE(shows(notices::LAST_SAVE_LOST)) << where << ": and not again by the chooser";
            EXPECT_EQ(countOf("DAMAGED"), 0) << where;
            EXPECT_EQ(castlesShown(slot), slot == 0 ? "1" : "0") << where;

            for (int run = 2; run <= 3; ++run) {
                restart();
                EXPECT_EQ(openSlots(), "") << where << ", run " << run << ": told once";
                EXPECT_FALSE(shows(notices::LAST_SAVE_LOST)) << where << ", run " << run << ": told once";
                EXPECT_EQ(countOf("DAMAGED"), 0) << where << ", run " << run;
                EXPECT_EQ(castlesShown(slot), slot == 0 ? "1" : "0") << where << ", run " << run;
            }
            ASSERT_TRUE(std::filesystem::exists(file)) << where << ": no current copy";
            const BundlePtr current = rootOf(file);
            ASSERT_TRUE(current) << where;
            const Bundle* kept = slotIn(*current, slot);
            EXPECT_TRUE(kept && common::readableSlot(*kept)) << where << ": in the current copy";
        }
}

// The write at load of a slot taken from the previous copy, failed with an I/O error at each of its steps in turn, or
// with the run ended there and what was not synced lost: the next opening still reads the slot, and so does the one
// after a save.
TEST_F(ReadableSlotCopy, StaysReadableWhereverItsWriteAtLoadFailsOrStops) {
    using Fault = SteppedDisk::Fault;
    const BundlePtr today = todaysRoot();
    ASSERT_TRUE(today);
    const BundlePtr spoilt = today->clone();
    weapon("NoSuchWeapon")(*spoilt, 0);
    const Value older = storedRoot(today->clone(), OLDER_DATE);
    const Value newest = storedRoot(spoilt, NEWEST_DATE);
    const std::string name = Global::slotContainerName(0);
    const auto slotDevice = [] {
        return make<engine::LocalStorageDevice>(SLOT_STORE, &common::readableRoot, &common::readableContainer);
    };
    // A store whose current copy cannot read the first slot and whose previous copy can.
    const auto startWithSpoiltSlot = [&](const std::filesystem::path& folder) {
        const Runtime run({.saveFolder = folder});
        StoreFile copies(folder, engine::LocalStorageDevice::STORE_MODULE, SLOT_STORE);
        copies.save(older);
        copies.save(newest);
    };
    const auto loadThrough = [&](const std::filesystem::path& folder, const std::shared_ptr<SteppedDisk>& disk) {
        Runtime run({.saveFolder = folder});
        run.provide<Disk>(disk);
        const auto device = slotDevice();
        device->onRefusedWriteBack = unowned([](int) {});
        device->load();
    };

    int steps = 0;
    {
        const ScratchFolder folder;
        startWithSpoiltSlot(folder.path);
        const auto disk = std::make_shared<SteppedDisk>();
        loadThrough(folder.path, disk);
        steps = disk->steps();
    }
    ASSERT_GT(steps, 0);
    // The step after the last is the run's end once the load is over.
    for (int step = 1; step <= steps + 1; ++step)
        for (const Fault fault : {Fault::FAIL, Fault::END}) {
            if (step > steps && fault == Fault::FAIL)
                continue;
            const std::string what =
                fmt::format("the load {} at step {} of {}", fault == Fault::FAIL ? "failed" : "ended", step, steps);
            const ScratchFolder folder;
            startWithSpoiltSlot(folder.path);
            const auto disk = std::make_shared<SteppedDisk>();
            disk->faultAt(step, fault);
            loadThrough(folder.path, disk);
            if (fault == Fault::END)
                disk->loseWhatWasNotSynced();

            for (const char* opening : {"the next opening", "the opening after its save"}) {
                const Runtime run({.saveFolder = folder.path});
                const auto device = slotDevice();
                device->load();
                ASSERT_TRUE(device->isLoaded()) << what << ", " << opening;
                const BundlePtr slot = device->openContainer(name);
                ASSERT_TRUE(slot) << what << ", " << opening;
                EXPECT_TRUE(common::readableSlot(*slot)) << what << ", " << opening;
                device->sync();
            }
        }
}

} // namespace
} // namespace ks::test
