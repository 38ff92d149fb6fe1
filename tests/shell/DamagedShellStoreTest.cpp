/*
 * Damages the files of the shell's store, and in one case of the slot store too, then checks what
 * the player is told and what survives. Each scenario first earns two achievements over separate
 * launches, so that the current file and its previous copy differ. It then overwrites one or both
 * with noise and opens the menu, where the damage is noticed. The order matters: the noise is
 * written after the last restart and before the menu opens.
 */
#include "common/Global.h"
#include "platform/core/Files.h"
#include "platform/store/Store.h"
#include "support/Journey.h"

#include <algorithm>

namespace ks::test {
namespace {

using namespace drive;
using common::Global;

constexpr const char* LAST_CHANGE_LOST = "The record of your achievements was damaged. The copy from before its last "
                                         "change was kept, so your latest achievement or quality setting may be lost.";
constexpr const char* RECORD_LOST = "The record of your achievements was damaged and could not be read. It was put "
                                    "aside and starts anew, and the quality is back to its default.";
constexpr const char* SLOTS_LOST = "Your saves were damaged and could not be read.";

/// The shell's own store, which holds the achievements reported and the quality, beside the slot store.
struct DamagedShellStore : Journey {
    const std::filesystem::path file = StoreFile(saves.path, "main", "DUZ_RELEASE").path();
    const std::filesystem::path slotFile = StoreFile(saves.path, "main", "KPSA_local_beta2").path();

    // Looks the medals up in the running shell at each call, since a restart replaces the run that
    // an earlier reference came from.
    static const Value& medals() { return runningShell().sharedObjectDUZ()->data()["medals"]; }

    /// Two launches, each earning an achievement, so that the previous copy holds only the first.
    void earnTwoAchievements() {
        open("menu");
        runningShell().submitSteamAchievement("KPS3_cultured", 1, false);
        Global::openSlot(Global::localStorage(), 0);
        restart();
        open("menu");
        runningShell().submitSteamAchievement("KPS3_hiddenBlock", 1, false);
        restart();
    }

    static void answer() {
        click("OKBtn");
        wait(500);
    }
};

TEST_F(DamagedShellStore, TheTitleMenuTellsOnceWhatWasKeptAndHoldsItsButtonsUntilAnswered) {
    // With only the current file damaged, the previous copy is used: KPS3_cultured survives and
    // KPS3_hiddenBlock is lost. With both damaged, neither medal is left.
    const struct {
        bool bothDamaged;
        const char* told;
        bool keptFirst;
    } cases[] = {{false, LAST_CHANGE_LOST, true}, {true, RECORD_LOST, false}};
    for (const auto& [bothDamaged, told, keptFirst] : cases) {
        // Clears the files of the case before, whose medals would otherwise carry over into this
        // one.
        std::filesystem::remove_all(saves.path);
        earnTwoAchievements();
        writeFile(file, "noise");
        if (bothDamaged)
            writeFile(file.string() + ".previous", "more noise");

        open("menu");
        EXPECT_TRUE(shows(told)) << told;
        EXPECT_EQ(medals().has("KPS3_cultured"), keptFirst) << told;
        EXPECT_FALSE(medals().has("KPS3_hiddenBlock")) << told;
        EXPECT_FALSE(find("play_mc_3")) << told << ": the slots wait for the answer";
        answer();
        EXPECT_FALSE(find("OKBtn")) << told;
        ASSERT_TRUE(find("play_mc_3")) << told;

        // A further launch reads the store as it was left after the notice, so a second notice
        // here would mean that the damage was still being found.
        restart();
        open("menu");
        wait(500);
        EXPECT_FALSE(find("OKBtn")) << told << ": once";
    }
}

// The notice is raised at the menu but answered on the map, so closing it must not depend on the
// menu still being there.
TEST_F(DamagedShellStore, TheNoticeClosesAfterTheMenuHasGone) {
    earnTwoAchievements();
    writeFile(file, "noise");
    open("menu");
    ASSERT_TRUE(shows(LAST_CHANGE_LOST));
    open("map");
    answer();
    EXPECT_FALSE(find("OKBtn"));
}

TEST_F(DamagedShellStore, BothNoticesShowWhenTheSlotStoreIsDamagedToo) {
    earnTwoAchievements();
    // Both copies of both stores are spoiled, so neither has anything to fall back on.
    for (const auto& damaged : {file, slotFile}) {
        writeFile(damaged, "noise");
        writeFile(damaged.string() + ".previous", "more noise");
    }
    open("menu");
    ASSERT_TRUE(shows(RECORD_LOST));
    EXPECT_FALSE(shows(SLOTS_LOST));
    // Clicks directly instead of through answer(), whose 500 ms wait would let the first notice
    // finish fading and miss the overlap that is tested here.
    click("OKBtn");
    // The slots are opened at the first moment that the menu allows, while the first notice may still be fading.
    ASSERT_TRUE(waitUntil([] { return find("play_mc_3") != nullptr; }, 1000));
    click("play_mc_3");
    wait(1000);
    EXPECT_FALSE(shows(RECORD_LOST));
    EXPECT_TRUE(shows(SLOTS_LOST)) << "the slot store's notice is not lost behind the first";
    // Nothing of the slot store could be read, so all three slots are offered as new games, and
    // the first can be started below.
    EXPECT_EQ(std::ranges::count(texts(), "NEW GAME"), 3);
    answer();
    EXPECT_FALSE(find("OKBtn"));
    click("local.slot_0.btn");
    EXPECT_EQ(state(), "cutscene");
}

} // namespace
} // namespace ks::test
