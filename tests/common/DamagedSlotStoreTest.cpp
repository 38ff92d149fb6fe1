/*
 * Spoils store files between runs and checks what the next run makes of them. The first two tests
 * go through the slot screen: the player gets one notice, and the slots show what could be kept.
 * The last test works on a store directly, with a runtime for each run, and counts the damaged
 * files that stay in the folder.
 */
#include "common/Global.h"
#include "common/campaign/Levels.h"
#include "platform/core/Files.h"
#include "platform/store/Store.h"
#include "support/FaultyDisk.h"
#include "support/Journey.h"

#include <algorithm>

namespace ks::test {
namespace {

using namespace drive;
using common::Global;

struct DamagedSlotStore : Journey {
    // These two paths are the store's file and the copy from before its last save. Spoiling the
    // first leaves the second to fall back on; spoiling both leaves nothing to read.
    const std::filesystem::path file = StoreFile(saves.path, "main", "KPSA_local_beta2").path();
    const std::filesystem::path previous = file.string() + ".previous";

    static void openSlots() {
        click("play_mc_3");
        wait(1000);
    }

    // Counts the texts that equal `text` in full, so a longer text that merely contains it is not
    // counted.
    static long countOf(std::string_view text) { return std::ranges::count(texts(), text); }
};

TEST_F(DamagedSlotStore, ThePlayerIsToldOnceWhatWasKept) {
    const struct {
        bool bothDamaged;
        const char* told;
        long newGames;
    } cases[] = {
        {false, "Your saves were damaged. The copy from before your last save was kept", 2},
        {true, "Your saves were damaged and could not be read. They were put aside, and the slots start as new games.",
         3},
    };
    for (const auto& [bothDamaged, told, newGames] : cases) {
        // Files of the previous case, including those put aside, would change the outcome, so each
        // case begins with an empty folder.
        std::filesystem::remove_all(saves.path);
        restart();
        open("menu");
        Global::openSlot(Global::localStorage(), 0);
        // Opening a second slot leaves a newer file over an older copy. When only the file is
        // spoiled, the copy knows one slot, and 2 of the 3 read "NEW GAME". With both spoiled, all
        // 3 do.
        Global::openSlot(Global::localStorage(), 1);
        Global::reset();
        restart();
        // Written once the earlier run has ended and before the menu opens the slots, so the noise
        // is what the new run reads.
        writeFile(file, "noise");
        if (bothDamaged)
            writeFile(previous, "more noise");

        open("menu");
        openSlots();
        EXPECT_TRUE(shows(told)) << told;
        EXPECT_EQ(countOf("NEW GAME"), newGames) << told;
        click("OKBtn");
        wait(500);
        EXPECT_FALSE(find("OKBtn")) << told;
        // Closing and opening the slots again within the same run must not bring the notice back,
        // and the slots must still show the same state.
        click("close_btn");
        wait(1000);
        openSlots();
        EXPECT_FALSE(find("OKBtn")) << told << ": once";
        EXPECT_EQ(countOf("NEW GAME"), newGames) << told;
    }
}

TEST_F(DamagedSlotStore, TheNoticeOutlivesTheSlotScreenAndLeavesRoomForTheNextMessage) {
    writeFile(file, "noise");
    open("menu");
    openSlots();
    ASSERT_TRUE(shows("Your saves were damaged"));
    // A slot behind the notice is opened before the notice is answered. The notice takes every click, so this one
    // comes from elsewhere.
    find("local.slot_0.btn")->dispatchEvent(MouseEvent(MouseEvent::CLICK));
    wait(500);
    ASSERT_EQ(state(), "cutscene");
    click("OKBtn");
    wait(500);
    EXPECT_FALSE(shows("Your saves were damaged"));

    // The disk fails only after the notice has been answered. The new message is looked for
    // without a wait, so an old notice still holding its place would make this fail.
    FaultyDisk::install().full = true;
    Global::levels().getLevel("grassland_0")->setCompleted(true);
    Global::save();
    EXPECT_TRUE(shows("Failed to save game. Not enough local memory to save files.")) << "it is not held back";
}

TEST(DamagedCopies, OnlyTheNewestFewAreKept) {
    constexpr int DAMAGES = 6;
    ScratchFolder folder;
    const std::filesystem::path file = StoreFile(folder.path, "game", "progress").path();
    for (int damage = 1; damage <= DAMAGES; ++damage) {
        {
            // The inner scope ends this run before the file is spoiled, and a second runtime then
            // plays the next start.
            const Runtime runtime({.saveFolder = folder.path});
            Store::open("game", "progress")->data().set("level", damage);
            // The second save makes the first one the previous copy.
            for (int save = 0; save < 2; ++save)
                ASSERT_EQ(Store::open("game", "progress")->flush(), FlushResult::FLUSHED);
        }
        writeFile(file, "damage " + std::to_string(damage));
        const Runtime runtime({.saveFolder = folder.path});
        // Both saves of the round hold the same number, so the previous copy gives back `damage`
        // itself. With a single save, the copy would be from an earlier round.
        EXPECT_EQ(Store::open("game", "progress")->data()["level"].intOr(0), damage);
    }
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path))
        if (entry.path().string().find(".damaged") != std::string::npos)
            kept.push_back(readFile(entry.path()));
    // A folder is listed in no particular order, so the contents are sorted first. They sort as
    // text, which matches the numbers only while `DAMAGES` has one digit.
    std::ranges::sort(kept);
    EXPECT_EQ(kept, (std::vector<std::string>{"damage 4", "damage 5", "damage 6"}));
}

} // namespace
} // namespace ks::test
