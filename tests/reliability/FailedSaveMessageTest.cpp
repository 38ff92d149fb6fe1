/*
 * Saves the game while the save folder cannot be written and checks what the player is told. Each
 * of the three faults gets its own run: the folder is emptied, the game restarted and the map
 * opened while the disk still works, and only then is the fault set up. Two wins are then saved,
 * the message is answered, and a third win is saved.
 */
#include "common/Global.h"
#include "common/campaign/Levels.h"
#include "platform/core/Files.h"
#include "support/FaultyDisk.h"
#include "support/Journey.h"

#include <algorithm>

namespace ks::test {
namespace {

using namespace drive;
using common::Global;

struct FailedSave : Journey {
    // Matches whole texts, so a message with anything added to it counts as none.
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
        // Also clears away the plain file that the last case puts where the folder belongs.
        std::filesystem::remove_all(saves.path);
        restart();
        open("map");
        FaultyDisk& disk = FaultyDisk::install();
        disk.full = fault == FULL_DISK;
        disk.readOnly = fault == READ_ONLY_FOLDER;
        if (fault == FOLDER_THAT_IS_A_FILE) {
            std::filesystem::remove_all(saves.path);
            // With a plain file at the folder's path, no store can be created beneath it.
            writeFile(saves.path, "");
        }
        winAndSave("grassland_0");
        // This second save fails before the first message is answered, yet the count below must be
        // 1, not 2.
        winAndSave("grassland_1");
        EXPECT_EQ(countOf(told), 1) << told;
        click("OKBtn");
        wait(500);
        EXPECT_EQ(countOf(told), 0) << told;
        EXPECT_EQ(state(), "map") << told;

        winAndSave("grassland_2");
        EXPECT_EQ(countOf(told), 1) << told << ": each failure is told";
        click("OKBtn");
        wait(500);
    }
}

} // namespace
} // namespace ks::test
