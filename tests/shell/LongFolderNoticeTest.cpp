/*
 * Starts the game on a save folder that cannot be used and whose path is very long, then checks
 * that the notice shortens the path and can still be answered. The fixture ends the run it was
 * given and begins another once the obstacle is in place.
 */
#include "platform/core/Files.h"
#include "platform/store/SaveFolder.h"
#include "support/Answering.h"
#include "support/ClaimedFolder.h"
#include "support/Journey.h"

namespace ks::test {
namespace {

using namespace drive;

/// The game on a save folder whose path is 255 characters long, where a file stands in its place.
struct LongUnusableFolder : Journey {
    LongUnusableFolder() {
        folder = saves.path;
        constexpr std::string_view NAME = "Keepsmash";
        // Leaves room for two separators and the final name. From a path of 100 characters, parts
        // of 60, 60 and 22 bring it to 245, and a separator and the 9 letters of NAME make 255.
        for (char depth = 'a'; folder.string().size() + 1 + NAME.size() < PATH_LENGTH; ++depth)
            folder /= std::string(std::min<size_t>(60, PATH_LENGTH - folder.string().size() - 2 - NAME.size()), depth);
        folder /= std::string(NAME) + std::string(PATH_LENGTH - folder.string().size() - 1 - NAME.size(), 's');
        std::filesystem::create_directories(folder.parent_path());
        writeFile(folder, "not a folder");
        endRun(runtime);
        runOnClaimedFolder(runtime, folder);
    }

    static constexpr size_t PATH_LENGTH = 255;
    std::filesystem::path folder;
};

TEST_F(LongUnusableFolder, IsToldWithItsPathShortenedAndAnsweredByAClickOnOK) {
    ASSERT_EQ(folder.string().size(), PATH_LENGTH);
    open("menu");
    wait(1500);
    ASSERT_TRUE(shows("a file is in the way"));
    // The last part of the path must survive the shortening, while the whole path must not appear.
    EXPECT_TRUE(shows(folder.filename().string())) << "the end of the path names the folder";
    EXPECT_FALSE(shows(folder.string()));
    EXPECT_TRUE(answerable("OKBtn"));
    click("OKBtn");
    wait(1000);
    EXPECT_FALSE(shows("a file is in the way"));
    EXPECT_TRUE(reachable("play_mc_3")) << "the menu can be played";
}

} // namespace
} // namespace ks::test
