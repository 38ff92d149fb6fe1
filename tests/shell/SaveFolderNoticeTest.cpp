#include "platform/core/Files.h"
#include "platform/store/SaveFolder.h"
#include "platform/store/Store.h"
#include "support/ClaimedFolder.h"
#include "support/Journey.h"

namespace ks::test {
namespace {

using namespace drive;

/// The game on a save folder that cannot be used: here a file stands in its place.
struct UnusableSaveFolder : Journey {
    UnusableSaveFolder() {
        writeFile(folder, "not a folder");
        endRun(runtime);
        runOnClaimedFolder(runtime, folder);
    }

    static long noticesShown() {
        return std::ranges::count_if(
            texts(), [](const std::string& text) { return text.find("will not be kept") != std::string::npos; });
    }

    const std::filesystem::path folder = saves.path / "Keepsmash";
};

TEST_F(UnusableSaveFolder, IsToldOnceAtTheMenuWithItsNameAndWhyAndTheGamePlaysOn) {
    open("menu");
    wait(1500);
    ASSERT_EQ(noticesShown(), 1);
    EXPECT_TRUE(std::ranges::any_of(texts(), [this](const std::string& text) {
        return text.find(folder.string()) != std::string::npos &&
               text.find("a file is in the way") != std::string::npos;
    }));
    click("OKBtn");
    wait(1000);
    click("play_mc_3");
    wait(1000);
    click("local.slot_1.btn");
    EXPECT_EQ(state(), "cutscene");

    open("menu");
    wait(1500);
    EXPECT_EQ(noticesShown(), 0);
    EXPECT_EQ(readFile(folder), "not a folder");
}

} // namespace
} // namespace ks::test
