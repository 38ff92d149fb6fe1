#include "platform/core/Files.h"
#include "platform/store/SaveFolder.h"
#include "platform/store/Store.h"
#include "support/Answering.h"
#include "support/Journey.h"

namespace ks::test {
namespace {

using namespace drive;

constexpr const char* FOLDER_NOTICE = "a file is in the way";
constexpr const char* DAMAGE_NOTICE = "The record of your achievements was damaged. The copy from before its last "
                                      "change was kept, so your latest achievement or quality setting may be lost.";

/// A run told that its save folder could not be used, whose shell store was read from a damaged copy all the same:
/// both notices of the start-up come at once.
struct StartUpNotices : Journey {
    StartUpNotices() {
        // Two launches, each earning an achievement, so that the copy before the newest holds only the first.
        for (const char* achievement : {"KPS3_cultured", "KPS3_hiddenBlock"}) {
            open("menu");
            runningShell().submitSteamAchievement(achievement, 1, false);
            restart();
        }
        writeFile(StoreFile(saves.path, "main", "DUZ_RELEASE").path(), "noise");
        endRun(runtime);
        writeFile(saves.path / "in the way", "not a folder");
        SaveFolder claim = SaveFolder::claim(saves.path / "in the way");
        runtime.emplace(RuntimeOptions{.saveFolder = saves.path});
        runtime->provide(std::make_shared<SaveFolder>(std::move(claim)));
    }
};

TEST_F(StartUpNotices, TheFirstMenuTellsOfTheFolderAndThenOfTheDamageAndHoldsItsButtonsUntilBothAreAnswered) {
    open("menu");
    wait(1500);
    ASSERT_TRUE(shows(FOLDER_NOTICE));
    EXPECT_FALSE(shows(DAMAGE_NOTICE)) << "one at a time";
    click("OKBtn");
    wait(700);
    EXPECT_TRUE(shows(DAMAGE_NOTICE));
    EXPECT_FALSE(find("play_mc_3")) << "the slots wait for the second answer";
    EXPECT_TRUE(answerable("OKBtn"));
    click("OKBtn");
    wait(700);
    EXPECT_FALSE(find("OKBtn"));
    EXPECT_TRUE(reachable("play_mc_3"));
}

} // namespace
} // namespace ks::test
