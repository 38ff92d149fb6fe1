#include "common/Global.h"
#include "common/campaign/Levels.h"
#include "engine/environment/CloudStorageDevice2.h"
#include "platform/core/Files.h"
#include "platform/store/Store.h"
#include "support/FakeOnlineService.h"
#include "support/FaultyDisk.h"
#include "support/Journey.h"
#include "support/SaveNotices.h"
#include "support/SlotCopies.h"

#include <algorithm>

namespace ks::test {
namespace {

using namespace drive;
using common::Global;

/// Wandrel's slot store, whose copies are spoilt in the ways that a copy can fail to serve, and what the player is told
/// of them.
struct SlotStore : SlotCopies {
    /// The first slot alone is saved; that copy becomes the previous one when the newest save is made.
    void saveFirstSlot() {
        open("menu");
        Global::openSlot(Global::localStorage(), 0);
        Global::reset();
    }

    void saveSecondSlot() {
        Global::openSlot(Global::localStorage(), 1);
        Global::reset();
    }

    /// From the title that is up.
    static void openTheChooser() {
        click("play_mc_3");
        wait(1000);
    }

    std::filesystem::path aside(int number) const { return file.string() + ".damaged" + std::to_string(number); }
};

TEST_F(SlotStore, EveryCurrentCopyThatCannotServeGivesWayToThePreviousOneAndIsKeptAside) {
    enum Spoil { FOLDER, UNREADABLE, PAYLOAD_THAT_DOES_NOT_DECODE };
    for (const Spoil spoil : {FOLDER, UNREADABLE, PAYLOAD_THAT_DOES_NOT_DECODE}) {
        std::filesystem::remove_all(saves.path);
        restart();
        saveFirstSlot();
        if (spoil == PAYLOAD_THAT_DOES_NOT_DECODE) {
            // A whole copy, checksum and all, whose entry is no save.
            restart();
            Store::open("main", SLOT_STORE)->data().set("saves", 42);
            ASSERT_EQ(Store::open("main", SLOT_STORE)->flush(), FlushResult::FLUSHED);
        } else {
            saveSecondSlot();
        }
        restart();
        if (spoil == FOLDER) {
            std::filesystem::remove(file);
            std::filesystem::create_directories(file / "inside");
        }
        FaultyDisk& disk = FaultyDisk::install();
        if (spoil == UNREADABLE)
            disk.unreadableFiles = {file};
        EXPECT_EQ(openSlots(), notices::WANDREL_LAST_SAVE_LOST) << spoil;
        // What took its name since is another file.
        disk.unreadableFiles.clear();
        EXPECT_EQ(countOf("LOADING..."), 0) << spoil;
        EXPECT_TRUE(shows("SLOT 1")) << spoil;
        EXPECT_EQ(countOf("NEW GAME"), 2) << spoil;

        click("local.slot_2.btn");
        EXPECT_EQ(state(), "cutscene") << spoil << ": a new game on a free slot";
        EXPECT_TRUE(std::filesystem::exists(aside(1))) << spoil;
        EXPECT_EQ(spoil == FOLDER, std::filesystem::is_directory(aside(1))) << spoil;

        restart();
        open("menu");
        openTheChooser();
        EXPECT_TRUE(shows("SLOT 1") && shows("SLOT 3")) << spoil;
    }
}

TEST_F(SlotStore, WhenNoCopyServesTheSlotsAreNewGamesAndTheCopiesAreKept) {
    saveFirstSlot();
    saveSecondSlot();
    const std::string older = readFile(previous);
    restart();
    FaultyDisk& disk = FaultyDisk::install();
    disk.unreadableFiles = {file, previous};
    EXPECT_EQ(openSlots(), notices::WANDREL_SLOTS_LOST);
    disk.unreadableFiles.clear();
    EXPECT_EQ(countOf("NEW GAME"), 3);
    click("local.slot_0.btn");
    EXPECT_EQ(state(), "cutscene");

    std::vector<std::string> kept;
    for (int number = 1; number <= 2; ++number)
        kept.push_back(readFile(aside(number)));
    EXPECT_TRUE(std::ranges::find(kept, older) != kept.end()) << "the older copy is kept, not overwritten";
}

TEST_F(SlotStore, ThePlayerIsToldOnceWhatWasKept) {
    const struct {
        bool bothDamaged;
        const char* told;
        long newGames;
    } cases[] = {
        {false, notices::WANDREL_LAST_SAVE_LOST, 2},
        {true, notices::WANDREL_SLOTS_LOST, 3},
    };
    for (const auto& [bothDamaged, told, newGames] : cases) {
        std::filesystem::remove_all(saves.path);
        restart();
        open("menu");
        Global::openSlot(Global::localStorage(), 0);
        Global::openSlot(Global::localStorage(), 1);
        Global::reset();
        restart();
        writeFile(file, "noise");
        if (bothDamaged)
            writeFile(previous, "more noise");

        EXPECT_EQ(openSlots(), told) << told << ": on the title";
        EXPECT_FALSE(find("OKBtn")) << told << ": and not again by the chooser";
        EXPECT_EQ(countOf("NEW GAME"), newGames) << told;
        click("close_btn");
        wait(1000);
        openTheChooser();
        EXPECT_FALSE(find("OKBtn")) << told << ": once";
        EXPECT_EQ(countOf("NEW GAME"), newGames) << told;
    }
}

// The chooser tells what the loading of a device that it loads itself lost, here the local copy of the online slots,
// which the title cannot have told. Its notice outlives the slot screen and leaves room for the next message.
TEST_F(SlotStore, TheChoosersNoticeOutlivesTheSlotScreenAndLeavesRoomForTheNextMessage) {
    writeFile(StoreFile(saves.path, "main", "cloud").path(), "noise");
    open("menu");
    ASSERT_FALSE(find("OKBtn")) << "the title has nothing to tell";
    const auto service = std::make_shared<FakeOnlineService>();
    Global::vzi() = service;
    Global::cloudStorage() = make<engine::CloudStorageDevice2>("cloud", service);
    openTheChooser();
    ASSERT_TRUE(comesToShow(notices::SLOTS_LOST));
    // A slot behind the notice is opened before the notice is answered. The notice takes every click, so this one
    // comes from elsewhere.
    find("online.slot_0.btn")->dispatchEvent(MouseEvent(MouseEvent::CLICK));
    wait(500);
    ASSERT_EQ(state(), "cutscene");
    click("OKBtn");
    wait(500);
    EXPECT_FALSE(shows(notices::SLOTS_LOST));

    FaultyDisk::install().full = true;
    Global::levels().getLevel("grassland_0")->setCompleted(true);
    Global::save();
    EXPECT_TRUE(comesToShow(notices::WANDREL_NOT_SAVED_FULL)) << "it is not held back";
    Global::vzi() = nullptr;
    Global::cloudStorage() = nullptr;
}

} // namespace
} // namespace ks::test
