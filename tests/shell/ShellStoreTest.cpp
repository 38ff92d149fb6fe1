/*
 * Tests what the player is told when the shell's store cannot be written, or is found damaged at a
 * launch. The ShellStore fixture knows the files of the shell's store and of the slot store and
 * can fill the first with two achievements. The aliases of it only give groups of tests a suite
 * name of their own. Refusals are made by putting a faulty disk under a running game, damage by
 * overwriting the files between two runs, before the next menu reads them.
 */
#include "common/Global.h"
#include "platform/core/Files.h"
#include "platform/store/Disk.h"
#include "platform/store/SaveFolder.h"
#include "platform/store/Store.h"
#include "shell/Main.h"
#include "shell/ShotCycler.h"
#include "support/Answering.h"
#include "support/FaultyDisk.h"
#include "support/Journey.h"
#include "support/SaveNotices.h"

#include <algorithm>
#include <cerrno>
#include <functional>

namespace ks::test {
namespace {

using namespace drive;
using common::Global;
namespace fs = std::filesystem;

/// Refuses every write of one store's copies.
class RefusesOneStore : public Disk {
public:
    // Takes the path of the store's current copy, without the suffix of the copies beside it.
    explicit RefusesOneStore(fs::path refused) : refused(std::move(refused)) {}

    void write(const fs::path& path, std::string_view bytes) override {
        // Taking off the last extension turns main+DUZ_RELEASE.store.new into
        // main+DUZ_RELEASE.store, which is the refused path, and does the same for a .previous
        // copy. A write straight to the .store path would lose that extension instead and not
        // match, so only copies with a further suffix are refused.
        if (path.parent_path() / path.stem() == refused)
            throw DiskError(path, EIO);
        Disk::write(path, bytes);
    }

private:
    fs::path refused;
};

/// The shell's own store, which holds the achievements reported and the quality, beside the slot store.
struct ShellStore : Journey {
    const std::filesystem::path file = StoreFile(saves.path, "main", "DUZ_RELEASE").path();
    const std::filesystem::path slotFile = StoreFile(saves.path, "main", "KPSA_local_beta2").path();

    static long countOf(std::string_view text) { return std::ranges::count(texts(), text); }
    // Read from the shell that is running now, so after a restart it shows what the new run loaded
    // from the disk.
    static const Value& medals() { return runningShell().sharedObjectDUZ()->data()["medals"]; }

    /// Two changes in one run, each of which the store writes at once.
    static void chooseQualityTwice() {
        click("BTN_Q");
        click("BTN_Q");
    }
    static void earnTwoAchievementsAtOnce() {
        runningShell().submitSteamAchievement("KPS3_cultured", 1, false);
        runningShell().submitSteamAchievement("KPS3_hiddenBlock", 1, false);
    }

    /// Two launches, each earning an achievement, so that the previous copy holds only the first.
    void earnTwoAchievements() {
        open("menu");
        runningShell().submitSteamAchievement("KPS3_cultured", 1, false);
        Global::openSlot(Global::localStorage(), 0);
        restart();
        open("menu");
        // This write makes the copy before it the previous one, which has KPS3_cultured and lacks
        // KPS3_hiddenBlock. Damage to the current copy alone therefore costs just the second
        // achievement.
        runningShell().submitSteamAchievement("KPS3_hiddenBlock", 1, false);
        restart();
    }

    static void answer() {
        click("OKBtn");
        wait(500);
    }
};

using QuietWrites = ShellStore;

TEST_F(QuietWrites, OnlyWhatThePlayerChoseIsToldWhenTheShellsStoreIsRefused) {
    const struct {
        const char* what;
        std::function<void()> act;
        bool told;
    } rows[] = {
        {"the shot cycle's first key", [] { key("0"); }, false},
        {"a longer shot cycle", [] { key("9"); }, false},
        {"a shorter shot cycle", [] { key("8"); }, false},
        {"the quality button", [] { click("BTN_Q"); }, true},
    };
    for (const auto& [what, act, told] : rows) {
        // The new run also drops the faulty disk of the row before, so the menu opens on one that
        // works.
        restart();
        open("menu");
        wait(1500);
        // The cycler works on the shell's own store, so what its keys change is saved there, as
        // the quality is.
        const auto cycler = make<shell::ShotCycler>(runningShell().sharedObjectDUZ(), nullptr);
        std::vector<std::string> logged;
        debug::Debug::setOutputCallback(unowned([&](const std::string& line) { logged.push_back(line); }));
        FaultyDisk::install().full = true;

        act();
        wait(1000);
        EXPECT_EQ(find("OKBtn") != nullptr, told) << what;
        EXPECT_EQ(shows(notices::SHELL_NOT_SAVED_FULL), told) << what;
        // The log line is expected in every row, told or not. It proves that the key did cause a
        // write and that the disk refused it, without which the silence of the first three rows
        // would show nothing.
        EXPECT_TRUE(std::ranges::any_of(logged, [](const std::string& line) {
            return line.find("The shell's store could not be saved: the disk is full.") != std::string::npos;
        })) << what;
        // Only the quality row has a message to answer.
        if (told)
            click("OKBtn");
        cycler->destroy();
    }
}

using ShellStoreRefusal = ShellStore;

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
        {"menu", "menu", "play_mc_3", &ShellStore::chooseQualityTwice, false},
        {"menu", "menu", "play_mc_3", &ShellStore::chooseQualityTwice, true},
        {"map", "map", "grassland_map", &ShellStore::earnTwoAchievementsAtOnce, false},
        {"map", "map", "grassland_map", &ShellStore::earnTwoAchievementsAtOnce, true, true},
        {"level grassland_0", "game", "fan_mc", &ShellStore::earnTwoAchievementsAtOnce, true},
        {"module Keepsmash2", nullptr, "resetSaves_btn", &ShellStore::earnTwoAchievementsAtOnce, false},
        {"module Keepsmash1BZ", nullptr, "newGame_btn", &ShellStore::chooseQualityTwice, true},
    };
    // Destructured under the name shellState, so that state() in the body still calls the driver.
    for (const auto& [screen, shellState, playable, changeTwice, full, slotSaveFirst] : cases) {
        const char* told = full ? notices::SHELL_NOT_SAVED_FULL : notices::SHELL_NOT_SAVED_REFUSED;
        const std::string where = std::string(screen) + ": " + told;
        // Without this the medals earned in one row would already be stored in the next, and
        // earning them again might change nothing.
        std::filesystem::remove_all(saves.path);
        restart();
        open(screen);
        ASSERT_TRUE(waitUntil([&] { return find(playable) != nullptr; })) << where;
        wait(500);
        hearOut();
        // The copy to compare with is taken after the screen has opened and before the first
        // refusal, so it is the last one written in full.
        const std::string before = readFile(file);
        FaultyDisk& disk = FaultyDisk::install();
        disk.readOnly = !full;
        disk.full = full;

        // Puts another message up first. The shell's own has to wait behind it, counted 0 times
        // now and once after the click on OK, and must be neither lost nor shown on top.
        if (slotSaveFirst) {
            Global::save();
            ASSERT_TRUE(shows(full ? notices::WANDREL_NOT_SAVED_FULL : notices::WANDREL_NOT_SAVED_REFUSED)) << where;
        }
        changeTwice();
        if (slotSaveFirst) {
            EXPECT_EQ(countOf(told), 0) << where << ": behind the message that is up";
            click("OKBtn");
            wait(500);
        }
        // Two refused writes give one message.
        EXPECT_EQ(countOf(told), 1) << where;
        click("OKBtn");
        wait(500);
        EXPECT_EQ(countOf(told), 0) << where;
        if (shellState)
            EXPECT_EQ(state(), shellState) << where;
        EXPECT_TRUE(find(playable)) << where << ": the game is played on";
        EXPECT_EQ(readFile(file), before) << where << ": the last good copy is kept";
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".new")) << where;
    }
}

using DamagedShellStore = ShellStore;

TEST_F(DamagedShellStore, TheTitleMenuTellsOnceWhatWasKeptAndHoldsItsButtonsUntilAnswered) {
    const struct {
        bool bothDamaged;
        const char* told;
        bool keptFirst;
    } cases[] = {{false, notices::SHELL_LAST_CHANGE_LOST, true}, {true, notices::SHELL_RECORD_LOST, false}};
    // With only the current copy damaged, the previous one is read: KPS3_cultured is there and
    // KPS3_hiddenBlock is not. With both damaged neither is there, and the message speaks of the
    // whole record.
    for (const auto& [bothDamaged, told, keptFirst] : cases) {
        std::filesystem::remove_all(saves.path);
        restart();
        earnTwoAchievements();
        // The set-up has ended with a restart and the menu is not open yet, so the noise is what
        // the next launch reads.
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

        // A further run on the same folder has to find nothing left to tell, so the first one must
        // not leave the damage as it was.
        restart();
        open("menu");
        wait(500);
        EXPECT_FALSE(find("OKBtn")) << told << ": once";
    }
}

TEST_F(DamagedShellStore, TheNoticeClosesAfterTheMenuHasGone) {
    earnTwoAchievements();
    writeFile(file, "noise");
    open("menu");
    ASSERT_TRUE(shows(notices::SHELL_LAST_CHANGE_LOST));
    // The screen that raised the notice goes while the notice is still up. The answer then has no
    // menu to give its buttons back to, and the notice must close all the same.
    open("map");
    answer();
    EXPECT_FALSE(find("OKBtn"));
}

TEST_F(DamagedShellStore, BothNoticesShowWhenTheSlotStoreIsDamagedToo) {
    earnTwoAchievements();
    // Four files are spoilt, the current and the previous copy of both stores, so neither store
    // has anything to fall back on.
    for (const auto& damaged : {file, slotFile}) {
        writeFile(damaged, "noise");
        writeFile(damaged.string() + ".previous", "more noise");
    }
    open("menu");
    ASSERT_TRUE(shows(notices::SHELL_RECORD_LOST));
    EXPECT_FALSE(shows(notices::WANDREL_SLOTS_LOST)) << "one at a time";
    click("OKBtn");
    // The second notice comes some time after the first is answered, hence a wait of up to a
    // second and not a look at once.
    ASSERT_TRUE(comesToShow(notices::WANDREL_SLOTS_LOST, 1000))
        << "the slot store's notice is not lost behind the first";
    EXPECT_FALSE(shows(notices::SHELL_RECORD_LOST));
    EXPECT_FALSE(find("play_mc_3")) << "the slots wait for the second answer";
    click("OKBtn");
    ASSERT_TRUE(waitUntil([] { return find("play_mc_3") != nullptr; }, 1000));
    click("play_mc_3");
    wait(1000);
    EXPECT_FALSE(find("OKBtn")) << "the chooser tells it no more";
    // With the record of the slots lost, all three are offered as new, and the click below shows
    // that one of them can be played.
    EXPECT_EQ(std::ranges::count(texts(), "NEW GAME"), 3);
    click("local.slot_0.btn");
    EXPECT_EQ(state(), "cutscene");
}

TEST_F(ShellStore, AWriteBackThatTheDiskRefusesIsToldAsARefusedSaveOfItIs) {
    // The run is given its claim on the folder before the shell starts, so the stores opened from
    // here on find it.
    runtime->provide(std::make_shared<SaveFolder>(SaveFolder::claim(saves.path)));
    drive::open("menu");
    drive::wait(1500);
    // Nothing is up yet, so the notice expected further down can only come from the write-back.
    ASSERT_FALSE(drive::find("OKBtn"));

    fs::remove_all(saves.path);
    // Comes after the launch, whose own saves must succeed. The other store's files do not match
    // the refused path and are written as usual.
    runtime->provide<Disk>(std::make_shared<RefusesOneStore>(StoreFile(saves.path, "main", "DUZ_RELEASE").path()));
    // Another store's first save finds the folder gone, makes it again and writes the shell's store back.
    const std::shared_ptr<Store> other = Store::open("game", "progress");
    other->data().set("level", 1);
    // The other store's own save counts as done even though the write-back made along with it was
    // refused.
    EXPECT_EQ(other->flush(), FlushResult::FLUSHED);
    EXPECT_TRUE(comesToShow(notices::SHELL_NOT_SAVED_REFUSED));
    drive::click("OKBtn");
    drive::wait(500);
}

} // namespace
} // namespace ks::test
