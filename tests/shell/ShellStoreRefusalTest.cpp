/*
 * Lets the disk refuse the shell's store while the player is on different screens, and checks that
 * one message tells of it and that play goes on. Each row of the table names a screen, a pair of
 * changes and the kind of fault. The loop opens the screen on a sound disk, makes the disk faulty,
 * makes both changes, answers the message and then looks at the screen and at the files left
 * behind.
 */
#include "common/Global.h"
#include "platform/core/Files.h"
#include "platform/store/Store.h"
#include "shell/Main.h"
#include "support/Answering.h"
#include "support/FaultyDisk.h"
#include "support/Journey.h"

#include <algorithm>

namespace ks::test {
namespace {

using namespace drive;
using common::Global;

constexpr const char* REFUSED = "Your latest achievement or quality setting was not saved: the disk refused it.";
constexpr const char* FULL = "Your latest achievement or quality setting was not saved: the disk is full.";

struct ShellStoreRefusal : Journey {
    const std::filesystem::path file = StoreFile(saves.path, "main", "DUZ_RELEASE").path();

    // Compares whole texts, so the message has to be shown word for word to be counted.
    static long countOf(std::string_view text) { return std::ranges::count(texts(), text); }

    /// Two changes, each of which the store writes at once.
    static void chooseQualityTwice() {
        click("BTN_Q");
        click("BTN_Q");
    }
    static void earnTwoAchievements() {
        runningShell().submitSteamAchievement("KPS3_cultured", 1, false);
        runningShell().submitSteamAchievement("KPS3_hiddenBlock", 1, false);
    }
};

TEST_F(ShellStoreRefusal, AChangeThatTheDiskRefusesIsToldOnceWhereverThePlayerIs) {
    const struct {
        const char* screen;
        /// The shell's screen, none where the driver opens a classic game alone, and an object that stands while the
        /// screen can be played.
        const char* state;
        const char* playable;
        void (*changeTwice)();
        /// Or else read-only.
        bool full;
        /// Wandrel's save is refused first, and its message is up.
        bool slotSaveFirst = false;
    } cases[] = {
        {"menu", "menu", "play_mc_3", &ShellStoreRefusal::chooseQualityTwice, false},
        {"menu", "menu", "play_mc_3", &ShellStoreRefusal::chooseQualityTwice, true},
        {"map", "map", "grassland_map", &ShellStoreRefusal::earnTwoAchievements, false},
        {"map", "map", "grassland_map", &ShellStoreRefusal::earnTwoAchievements, true, true},
        {"level grassland_0", "game", "fan_mc", &ShellStoreRefusal::earnTwoAchievements, true},
        {"module Keepsmash2", nullptr, "resetSaves_btn", &ShellStoreRefusal::earnTwoAchievements, false},
        {"module Keepsmash1BZ", nullptr, "newGame_btn", &ShellStoreRefusal::chooseQualityTwice, true},
    };
    // The row's state is bound as shellState, because a variable called state would hide the
    // driver's function that is called below.
    for (const auto& [screen, shellState, playable, changeTwice, full, slotSaveFirst] : cases) {
        const char* told = full ? FULL : REFUSED;
        const std::string where = std::string(screen) + ": " + told;
        // An emptied folder keeps the achievements and the quality of one row out of the next.
        std::filesystem::remove_all(saves.path);
        restart();
        open(screen);
        ASSERT_TRUE(waitUntil([&] { return find(playable) != nullptr; })) << where;
        wait(500);
        hearOut();
        // Read once the screen stands, since a launch may itself write to the store, and before
        // the disk turns faulty.
        const std::string before = readFile(file);
        FaultyDisk& disk = FaultyDisk::install();
        // Exactly one of the two faults is on in a row, and it decides which wording is expected.
        disk.readOnly = !full;
        disk.full = full;

        if (slotSaveFirst) {
            Global::save();
            ASSERT_TRUE(shows("Failed to save game.")) << where;
        }
        changeTwice();
        if (slotSaveFirst) {
            EXPECT_EQ(countOf(told), 0) << where << ": behind the message that is up";
            click("OKBtn");
            wait(500);
        }
        // Both changes were refused, yet the count is 1. On the quality rows, for example, the
        // clicks to MED and to LOW each fail to be written, and the second adds no message.
        EXPECT_EQ(countOf(told), 1) << where;
        click("OKBtn");
        wait(500);
        EXPECT_EQ(countOf(told), 0) << where;
        // The classic games opened alone have no shell screen to compare, so their rows hold a
        // null here.
        if (shellState)
            EXPECT_EQ(state(), shellState) << where;
        EXPECT_TRUE(find(playable)) << where << ": the game is played on";
        EXPECT_EQ(readFile(file), before) << where << ": the last good copy is kept";
        // A save is written under this name first, so a refused one must not leave it lying there.
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".new")) << where;
    }
}

} // namespace
} // namespace ks::test
