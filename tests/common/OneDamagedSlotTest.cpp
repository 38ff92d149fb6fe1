/*
 * Spoils one of the save slots in each of the ways that SLOT_DAMAGES lists and checks that the
 * loss stays within that slot. The first test works on the two local copies, the second on an
 * online copy alone. Both take the packed form of the spoiled slot, play and save another slot,
 * and compare the packed form again, so a save has to carry along what it cannot read. Each pass
 * starts from a new clone of today's root, which keeps one kind of damage out of the next pass.
 */
#include "common/Global.h"
#include "engine/dynamics/Bundle.h"
#include "engine/environment/CloudStorageDevice2.h"
#include "engine/environment/StoredRoot.h"
#include "support/FakeOnlineService.h"
#include "support/Journey.h"
#include "support/SaveNotices.h"
#include "support/SlotCopies.h"

#include <fmt/format.h>
#include <functional>

namespace ks::test {
namespace {

using namespace drive;
using common::Global;
using engine::Bundle;
using engine::BundlePtr;

// Slots count from zero, so this is the third: "SLOT 1" and "SLOT 2" stay on show beside it.
constexpr int DAMAGED_SLOT = 2;

using OneDamagedSlot = SlotCopies;

TEST_F(OneDamagedSlot, HidesOnlyItselfAndIsKeptByEverySaveUntilItIsDeleted) {
    const BundlePtr today = todaysRoot();
    ASSERT_TRUE(today);
    for (const auto& [what, spoil] : SLOT_DAMAGES) {
        const BundlePtr root = today->clone();
        spoil(*root, DAMAGED_SLOT);
        // A slot that is not played is carried over as it is, so both copies hold it.
        const Value both = storedRoot(root, NEWEST_DATE);
        // Taken after the damage, since it is the spoiled contents that every later save has to
        // preserve.
        const std::string held = packedSlot(*root, DAMAGED_SLOT);
        startWith(both, both);

        EXPECT_EQ(openSlots(), "") << what << ": the title tells nothing";
        EXPECT_FALSE(shows(notices::SLOTS_LOST)) << what;
        // The other two slots are in use, so a count above zero would mean that the damaged one is
        // offered as empty.
        EXPECT_EQ(countOf("NEW GAME"), 0) << what;
        EXPECT_EQ(countOf("DAMAGED"), 1) << what;
        EXPECT_TRUE(shows("SLOT 1") && shows("SLOT 2")) << what;
        EXPECT_EQ(castlesShown(0), "1") << what << ": the castle won in the first slot";
        // Damage within one slot does not make the whole file unreadable, so no copy of it is set
        // aside.
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged1")) << what;

        // Played and saved, the first slot keeps its castle, and both copies what the damaged slot held.
        click("local.slot_0");
        wait(500);
        ASSERT_TRUE(Global::curSaveContainer()) << what << ": the first slot opens";
        Global::save(false);
        Global::saveSettings();
        // Both files are read, because a later start may fall back on the previous copy.
        for (const auto& copy : {file, previous}) {
            const BundlePtr kept = rootOf(copy);
            ASSERT_TRUE(kept) << what;
            EXPECT_EQ(packedSlot(*kept, DAMAGED_SLOT), held) << what << ": " << copy.filename();
            if (const Bundle* result = firstLevelIn(*kept, 0))
                EXPECT_TRUE(result->getBool("completed")) << what;
        }

        // The next run shows it so again, and deleting it lets it go.
        restart();
        openSlots();
        EXPECT_EQ(countOf("DAMAGED"), 1) << what;
        EXPECT_EQ(castlesShown(0), "1") << what;
        // The button is named after the slot's container, and the deletion happens only once its
        // question is answered with yes.
        click(fmt::format("local.{}.delete_btn", Global::slotContainerName(DAMAGED_SLOT)));
        wait(500);
        click("YesBtn");
        wait(1000);
        EXPECT_EQ(countOf("DAMAGED"), 0) << what;
        EXPECT_EQ(countOf("NEW GAME"), 1) << what;
        const BundlePtr after = rootOf(file);
        ASSERT_TRUE(after) << what;
        // A slot that is gone packs to an empty string.
        EXPECT_EQ(packedSlot(*after, DAMAGED_SLOT), "") << what << ": deleted";
        EXPECT_NE(packedSlot(*after, 0), "") << what;
    }
}

TEST_F(OneDamagedSlot, OnTheOnlineDeviceIsNeitherMadeANewGameNorSavedOver) {
    const BundlePtr today = todaysRoot();
    ASSERT_TRUE(today);
    for (const auto& [what, spoil] : SLOT_DAMAGES) {
        const BundlePtr root = today->clone();
        spoil(*root, DAMAGED_SLOT);
        const std::string held = packedSlot(*root, DAMAGED_SLOT);
        // The online copy alone, with no local copy of its own to weigh it against.
        std::filesystem::remove_all(saves.path);
        restart();
        open("menu");
        const auto service = std::make_shared<FakeOnlineService>();
        const std::string key = "cloud" + service->user.username + "_saves";
        // The online data is in place before the device is made, so the device finds it at its
        // first load.
        service->userData[key] = *engine::encodeRoot(*root);
        Global::vzi() = service;
        Global::cloudStorage() = make<engine::CloudStorageDevice2>("cloud", service);

        click("play_mc_3");
        ASSERT_TRUE(waitUntil([] { return shows("ONLINE SLOT 1") && countOf("LOADING...") == 0; })) << what;
        EXPECT_EQ(countOf("DAMAGED"), 1) << what;
        EXPECT_TRUE(shows("ONLINE SLOT 3")) << what;
        click("online.slot_0");
        wait(500);
        // Had a local slot opened instead, the save would leave the online data untouched and the
        // comparison below would pass without proving anything.
        ASSERT_EQ(Global::curStorageDevice(), Global::cloudStorage()) << what << ": the first online slot opens";
        Global::save(false);
        wait(1000);
        const BundlePtr online = engine::decodeRoot(service->userData[key]);
        ASSERT_TRUE(online) << what;
        EXPECT_EQ(packedSlot(*online, DAMAGED_SLOT), held) << what;
        // Both globals would otherwise carry this pass's service into the next restart.
        Global::vzi() = nullptr;
        Global::cloudStorage() = nullptr;
    }
}

} // namespace
} // namespace ks::test
