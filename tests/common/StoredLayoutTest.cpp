/*
 * Plays through a campaign in memory, saves it and has a Python script list the stored file, so
 * that the layout is checked by a reader that shares no code with the writer. The listing is
 * compared as a whole with the expected lines, so an entry that is missing, added or of another
 * type fails the test. The save must come after all the changes and before the script runs.
 */
#include "CampaignFixture.h"
#include "engine/environment/LocalStorageDevice.h"
#include "platform/display/Stage.h"
#include "platform/store/StoreFile.h"

#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <set>

namespace ks::test {
namespace {

using Lines = std::set<std::string>;

/// What print_save.py finds in the store of the local device.
Lines readByPython(const std::filesystem::path& folder) {
    // Made only to learn the path of the file; nothing is loaded through it.
    const StoreFile store(folder, engine::LocalStorageDevice::STORE_MODULE, "KPSA_local_beta2");
    const std::filesystem::path listing = folder / "listing.txt";
    // The script's path is relative, so the tests must run from the folder that holds `tests`. The
    // quotes keep paths with spaces whole.
    const std::string command =
        fmt::format("'{}' tests/common/print_save.py '{}' > '{}'", PYTHON, store.path().string(), listing.string());
    EXPECT_EQ(std::system(command.c_str()), 0) << command;

    // A set, so the order in which the script lists the entries does not matter.
    Lines lines;
    std::ifstream file(listing);
    for (std::string line; std::getline(file, line);)
        lines.insert(line);
    return lines;
}

TEST(StoredLayout, PythonReadsTheSlotOfAFinishedCampaign) {
    const ScratchFolder folder;
    const Runtime runtime({.saveFolder = folder.path, .startDate = 1.7e12});
    Global::init(Stage::current());
    Global::loadAssets();
    Global::openSlot(Global::localStorage(), 1);

    // Each line is a path, a type and a value as Python prints it, hence True and False. The time
    // and date are taken before the save and must match it, so nothing in between may advance the
    // runtime. Some lines, such as the siege weapon and the rank, are not set below: they come
    // with the opened slot.
    Lines expected{fmt::format("__TIME double {:.1f}", Runtime::current().calendarTime()),
                   "slot_1/date string " + Global::getDateFormatted(),
                   "slot_1/gameVersion string 0.5.201",
                   "slot_1/treasures/i bundleArray 0",
                   "slot_1/mapsData/campaign/locked bool False",
                   "slot_1/mapsData/grassland/locked bool False",
                   "slot_1/mapsData/snow/locked bool False",
                   "slot_1/rank/unlocked bool True",
                   "slot_1/lastMapArea string snow",
                   "slot_1/lastMapAreaColumn int 0",
                   "slot_1/savedSiegeWeapon string Trebuchet",
                   "slot_1/tutorials/bomb bool True",
                   "slot_1/playedMapIntro bool True"};
    Global::mapsData().unlockMap("snow");
    Global::setSavedMapArea("snow");
    Global::savedMapAreaColumn() = 0;
    Global::tutorialsPlayed().putBool("bomb", true);
    Global::playedMapIntro() = true;

    // With no levels the loop would add nothing, and the test would pass without checking one.
    ASSERT_GT(Global::levels().totalLevels(), 0);
    for (int index = 0; index < Global::levels().totalLevels(); ++index) {
        common::Level& level = *Global::levels().getLevelByID(index);
        level.setCompleted(true);
        level.setShots(index + 1);
        // A half is exact in a float at this size, so the text needs no rounding: index 2 has 3
        // shots and a score of 70002.5.
        level.setScore(70'000.5 + index);
        level.setObjectiveComplete(0, true);
        level.setObjectiveComplete(1, false);
        for (const std::string& entry :
             Texts{"completed bool True", fmt::format("shots int {}", index + 1),
                   fmt::format("score float {}.5", 70'000 + index), "objectives boolArray [True, False]"})
            expected.insert(fmt::format("slot_1/levels/{}/{}", level.name, entry));
    }
    Global::save(false);

    EXPECT_EQ(readByPython(folder.path), expected);
}

} // namespace
} // namespace ks::test
