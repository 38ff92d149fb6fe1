/*
 * Checks what the player is told, and what stays on the disk, when a save is refused or found
 * damaged. The first test drives SaveUtil directly and collects its notices through a callback.
 * The others open whole editions through the Journey fixture, click as a player would and look for
 * texts and buttons on the screen. Disk faults are switched on only after the run and its stored
 * record are in place, because the set-up needs a disk that works.
 */
#include "utils/SaveUtil.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/store/Store.h"
#include "support/FaultyDisk.h"
#include "support/Journey.h"
#include "support/SaveNotices.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace ks::test {
namespace {

using namespace drive;

// The first row's text alone is as long as LARGEST_COPY, before the rest of the record is added to
// it. The second row saves only ten characters, so that the full disk is the one possible reason
// for the refusal.
TEST(TooLarge, ASaveRefusedAtTheStoresBoundSaysItIsTooLarge) {
    const struct {
        const char* what;
        bool full;
        std::size_t size;
        const char* told;
    } rows[] = {
        {"a save too large", false, StoreFile::LARGEST_COPY, "Your progress could not be saved: it is too large."},
        {"a full disk", true, 10, notices::PROGRESS_NOT_SAVED_FULL},
    };
    for (const auto& [what, full, size, told] : rows) {
        // Each row has its own folder and runtime, so nothing of the first refusal reaches the
        // second. The folder is declared first and therefore outlives the runtime that saves into
        // it.
        const ScratchFolder folder;
        Runtime runtime({.saveFolder = folder.path});
        FaultyDisk::install().full = full;
        std::vector<std::string> heard;
        utils::SaveUtil saves("game1");
        saves.tellPlayer = unowned([&](const utils::SaveUtil::Notice& notice) { heard.push_back(notice.text); });
        saves.init("KeepsmashVZ3");
        saves.setData("castles", std::string(size, 'x'));
        saves.save();
        // Comparing the whole list also demands that the notice comes exactly once, and that init
        // and setData say nothing.
        EXPECT_EQ(heard, std::vector<std::string>{told}) << what;
    }
}

/// A classic edition, with the store that it keeps and a button that stands once its menu is up.
struct ClassicEdition {
    const char* module;
    const char* store;
    const char* menuButton;
};

// The tests of the second game pick their editions as EDITIONS[2] and EDITIONS[3], so the order of
// these rows matters.
constexpr ClassicEdition EDITIONS[] = {
    {"Keepsmash1", "KeepsmashVZ3", "newGame_btn"},
    {"Keepsmash1BZ", "KeepsmashVZ3", "newGame_btn"},
    {"Keepsmash2", "keepsmash-2", "resetSaves_btn"},
    {"Keepsmash2BZ", "keepsmash-2", "resetSaves_btn"},
};

struct ClassicStore : Journey {
    // Builds the path apart from any open store, so that a test can spoil or read the file behind
    // the program's back.
    std::filesystem::path file(const ClassicEdition& edition) const {
        return StoreFile(saves.path, edition.module, edition.store).path();
    }

    /// A fresh run whose store holds `record`, both as its current copy and as the one before it.
    void startWith(const ClassicEdition& edition, const Value& record) {
        // The folder is emptied before the restart, so that the new run begins without a store.
        std::filesystem::remove_all(saves.path);
        restart();
        // The second flush turns the first copy into the previous one. After a single flush there
        // would be nothing to fall back on.
        for (int save = 0; save < 2; ++save) {
            Store::open(edition.module, edition.store)->data() = record;
            ASSERT_EQ(Store::open(edition.module, edition.store)->flush(), FlushResult::FLUSHED);
        }
        // Another restart, so that the edition under test has to read the files and does not find
        // the record still in memory.
        restart();
    }

    static void openMenu(const ClassicEdition& edition) {
        open(std::string("module ") + edition.module);
        ASSERT_TRUE(waitUntil([&] { return find(edition.menuButton) != nullptr; })) << edition.module;
        wait(500);
    }

    static Value stored(const ClassicEdition& edition) { return Store::open(edition.module, edition.store)->data(); }
};

// With only the current copy spoilt, the previous one is read and "kept" is still 1. With both
// spoilt the record starts empty, so intOr(0) gives 0. Each edition goes through both cases, and
// each case starts from a fresh store.
TEST_F(ClassicStore, ADamagedStoreIsToldOnceInTheGamesOwnPopup) {
    const struct {
        bool bothDamaged;
        const char* told;
    } cases[] = {
        {false, notices::LAST_SAVE_LOST},
        {true, notices::PROGRESS_LOST},
    };
    for (const ClassicEdition& edition : EDITIONS) {
        for (const auto& [bothDamaged, told] : cases) {
            const std::string where = std::string(edition.module) + ": " + told;
            startWith(edition, Value::record({{"kept", 1}}));
            // The newest save, whose copy is spoilt.
            writeFile(file(edition), "noise");
            if (bothDamaged)
                writeFile(file(edition).string() + ".previous", "more noise");

            openMenu(edition);
            EXPECT_TRUE(shows(told)) << where;
            EXPECT_EQ(stored(edition)["kept"].intOr(0), bothDamaged ? 0 : 1) << where;
            click("ok_btn");
            wait(1000);
            EXPECT_FALSE(shows("were damaged")) << where;
            EXPECT_TRUE(find(edition.menuButton)) << where << ": the menu is played on";

            // Back to the shell and into the game again, in the same run.
            key("Back");
            ASSERT_TRUE(reaches("menu")) << where;
            openMenu(edition);
            EXPECT_FALSE(shows("were damaged")) << where << ": once";
        }
    }
}

// A refused reset must leave the record in memory and the file on the disk alike. The first is
// checked by "hasSave" and by continuing the campaign, the second by comparing the file with its
// earlier content.
TEST_F(ClassicStore, ARefusedResetOfGame2IsToldAndLosesNothing) {
    for (const ClassicEdition& edition : {EDITIONS[2], EDITIONS[3]}) {
        startWith(edition, Value::record({{"hasSave", true}, {"provincesUnlocked", 1}}));
        // Read before the fault is switched on and before the menu opens, so that any later write
        // would show as a difference.
        const std::string before = readFile(file(edition));
        FaultyDisk::install().readOnly = true;
        openMenu(edition);
        click("resetSaves_btn");
        wait(500);
        click("yes_btn");
        wait(1000);
        EXPECT_TRUE(shows("Your saves could not be erased: the disk refused it. They are kept as they were."))
            << edition.module;
        click("ok_btn");
        wait(1000);
        EXPECT_TRUE(stored(edition)["hasSave"].toBool()) << edition.module;
        click("continue_btn");
        wait(500);
        EXPECT_FALSE(find(edition.menuButton)) << edition.module << ": the campaign goes on";
        EXPECT_EQ(readFile(file(edition)), before) << edition.module;
    }
}

// The notice must outlive the menu from which the save was made: the menu's button is already gone
// when the text is looked for.
TEST_F(ClassicStore, Game2KeepsARefusedSaveInSightWhenTheScreenChanges) {
    // A first campaign saves and goes to its story at once.
    for (const ClassicEdition& edition : {EDITIONS[2], EDITIONS[3]}) {
        // The store is left empty here, without startWith, because only a first campaign takes
        // this path.
        std::filesystem::remove_all(saves.path);
        restart();
        FaultyDisk::install().full = true;
        openMenu(edition);
        click("newGame_btn");
        wait(1000);
        EXPECT_FALSE(find(edition.menuButton)) << edition.module;
        EXPECT_TRUE(shows(notices::PROGRESS_NOT_SAVED_FULL)) << edition.module;
        click("ok_btn");
        wait(1000);
        EXPECT_FALSE(shows("could not be saved")) << edition.module;
    }
}

// The first "S" brings up the save form, where the name is typed and the save is refused. Once the
// notice is closed, a second "S" must bring the form up again, which shows that the builder still
// listens to keys.
TEST_F(ClassicStore, Game2sBuilderTellsARefusedSaveAndPlaysOn) {
    open("module Keepsmash2");
    ASSERT_TRUE(waitUntil([] { return find("dizeroBuilder_btn") != nullptr; }));
    click("dizeroBuilder_btn");
    wait(500);
    FaultyDisk::install().full = true;
    key("S");
    wait(500);
    click("name_txt");
    type("Alpha");
    click("save_btn");
    wait(500);
    EXPECT_TRUE(shows(notices::PROGRESS_NOT_SAVED_FULL));
    click("ok_btn");
    wait(1000);
    EXPECT_FALSE(shows("could not be saved"));
    key("S");
    wait(500);
    EXPECT_TRUE(find("save_btn")) << "the builder goes on";
}

} // namespace
} // namespace ks::test
