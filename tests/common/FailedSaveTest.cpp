/*
 * Makes saving fail and checks that the player is told and can carry on. The faults come from a
 * simulated disk, or from a plain file standing where the save folder should be. The same is asked
 * of three places: the shell's map, the builder of "Keepsmash2", and the map of the first game in
 * both editions. In each, the fault is set after the start, so that only later saves meet it.
 */
#include "classic/game1/ModuleFixture.h"
#include "common/Global.h"
#include "common/campaign/Levels.h"
#include "game/GameEvent.h"
#include "platform/core/Files.h"
#include "support/FaultyDisk.h"
#include "support/Journey.h"

#include <algorithm>

namespace ks::test {
namespace {

using namespace drive;
using common::Global;

struct FailedSave : Journey {
    // Compares whole texts, so the expected message has to be given in full; `shows` is used with
    // fragments as well.
    static long countOf(std::string_view text) { return std::ranges::count(texts(), text); }

    /// As the shell saves once a castle is won.
    static void winAndSave(const char* level) {
        Global::levels().getLevel(level)->setCompleted(true);
        Global::save();
    }
};

TEST_F(FailedSave, ThePlayerIsToldWhyOnceAndPlaysOn) {
    enum Fault { FULL_DISK, READ_ONLY_FOLDER, FOLDER_THAT_IS_A_FILE };
    const struct {
        Fault fault;
        const char* told;
    } cases[] = {
        {FULL_DISK, "Failed to save game. Not enough local memory to save files."},
        {READ_ONLY_FOLDER, "Failed to save game. LSO failed to save."},
        {FOLDER_THAT_IS_A_FILE, "Failed to save game. LSO failed to save."},
    };
    for (const auto& [fault, told] : cases) {
        // This also removes the plain file that the last case leaves in place of the folder.
        std::filesystem::remove_all(saves.path);
        restart();
        open("map");
        FaultyDisk& disk = FaultyDisk::install();
        // Both flags are assigned in every case, so neither carries over from the one before.
        disk.full = fault == FULL_DISK;
        disk.readOnly = fault == READ_ONLY_FOLDER;
        if (fault == FOLDER_THAT_IS_A_FILE) {
            // With a file at the folder's path no save can be created below it, though the
            // simulated disk itself reports no fault. The player reads the same text as for a
            // read-only folder.
            std::filesystem::remove_all(saves.path);
            writeFile(saves.path, "");
        }
        winAndSave("grassland_0");
        // A second failure while the first message is unanswered must not add another: two failed
        // saves, one text on the stage.
        winAndSave("grassland_1");
        EXPECT_EQ(countOf(told), 1) << told;
        click("OKBtn");
        wait(500);
        EXPECT_EQ(countOf(told), 0) << told;
        EXPECT_EQ(state(), "map") << told;

        // The message has been answered by now, so a new failure has to be told again.
        winAndSave("grassland_2");
        // The king has begun to greet the player meanwhile, and the message waits for him.
        for (int line = 0; line < 2 && !find("OKBtn"); ++line) {
            // At most two lines are clicked through, and the loop stops as soon as the OK button
            // is there. If nobody is speaking, no click is made.
            click({430, 20});
            wait(300);
        }
        EXPECT_EQ(countOf(told), 1) << told << ": each failure is told";
        click("OKBtn");
        wait(500);
    }
}

TEST_F(FailedSave, Game2TellsThePlayerAndPlaysOn) {
    open("module Keepsmash2");
    ASSERT_TRUE(waitUntil([] { return find("dizeroBuilder_btn") != nullptr; }));
    click("dizeroBuilder_btn");
    wait(500);
    // Set once the builder is open, so the fault meets the save made under the name "Alpha".
    FaultyDisk::install().full = true;
    key("S");
    wait(500);
    click("name_txt");
    type("Alpha");
    click("save_btn");
    wait(500);
    EXPECT_TRUE(shows("Your progress could not be saved: the disk is full."));
    click("ok_btn");
    wait(1000);
    EXPECT_FALSE(shows("could not be saved"));
    // Opening the save dialog a second time shows that the builder still takes keys after the
    // failure.
    key("S");
    wait(500);
    EXPECT_TRUE(find("save_btn")) << "the builder goes on";
}

struct FailedGame1Save : classic::game1::ModuleFixture {};

TEST_F(FailedGame1Save, TheMapTellsThePlayerInEachEdition) {
    for (const classic::game1::Edition* edition : {&classic::game1::BASE, &classic::game1::BONANZO}) {
        // One castle done, so that the map is open in either edition.
        launchWith(*edition, edition->isExpansion ? R"({"castlesCrushed":[1]})" : R"({"levels":1})");
        // The starting progress is already loaded, so the map opens as usual and only the save
        // after the win is refused.
        FaultyDisk::install().readOnly = true;
        click("levelSelect_btn");
        // The expansion may open with "a0" out of reach; "t0" is clicked only then.
        if (edition->isExpansion && !find("a0"))
            click("t0");
        click(edition->isExpansion ? "a0.c0" : "c0");
        // The win is announced by its event instead of being played, which is enough to make the
        // module save and return to the map.
        main().battle().dispatchEvent(
            game::GameEvent(game::GameEvent::LEVEL_COMPLETE, Value::record({{"success", true}, {"shots", 1}})));
        wait(600);
        EXPECT_EQ(main().state(), classic::game1::Main::MAP);
        EXPECT_TRUE(shows("Your progress could not be saved: the disk refused it.")) << edition->isExpansion;
        answer("ok_btn");
        EXPECT_FALSE(shows("could not be saved")) << edition->isExpansion;
    }
}

} // namespace
} // namespace ks::test
