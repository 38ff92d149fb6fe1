/*
 * Puts an ordinary file where the save folder should be, starts the game on it and follows what
 * the player is told at the menu. FileInPlaceOfTheFolder does the setting up, and the two fixtures
 * derived from it choose the path, one plain and one of exactly 255 characters. Their tests click
 * through the menu and read the texts on the screen. The last test needs no running game and
 * checks shell::shortenedPath with a table of paths.
 */
#include "shell/SaveFolderNotice.h"
#include "platform/core/Files.h"
#include "platform/store/SaveFolder.h"
#include "platform/store/Store.h"
#include "support/Answering.h"
#include "support/ClaimedFolder.h"
#include "support/Journey.h"

#include <gtest/gtest.h>

namespace ks::test {
namespace {

using namespace drive;

/// The game on a save folder that cannot be used, because a file stands in its place.
struct FileInPlaceOfTheFolder : Journey {
    void startOnAFileAt(const std::filesystem::path& folder) {
        // The parents of the long path do not exist yet, and a file cannot be made in a folder
        // that is not there. The file has to stand before the new run starts, since that run is
        // the one to find it in the way.
        std::filesystem::create_directories(folder.parent_path());
        writeFile(folder, "not a folder");
        endRun(runtime);
        runOnClaimedFolder(runtime, folder);
    }
};

struct UnusableSaveFolder : FileInPlaceOfTheFolder {
    UnusableSaveFolder() { startOnAFileAt(folder); }

    static long noticesShown() {
        // Counts instead of merely looking, so a notice put up twice gives 2 and fails the test.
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

    // There is no restart here: the menu comes up a second time in the same run and has to stay
    // silent.
    open("menu");
    wait(1500);
    EXPECT_EQ(noticesShown(), 0);
    EXPECT_EQ(readFile(folder), "not a folder");
}

/// The same, where the folder's path is 255 characters long.
struct LongUnusableFolder : FileInPlaceOfTheFolder {
    LongUnusableFolder() {
        folder = saves.path;
        constexpr std::string_view NAME = "Keepsmash";
        // Each round adds a slash and up to 60 letters, and the last one stops at 245 characters,
        // which leaves room for a slash and the nine letters of the name. From a saves.path of 40
        // characters the lengths run 40, 101, 162 and 223, then a slash and 21 letters make 245,
        // and the name brings it to 255.
        for (char depth = 'a'; folder.string().size() + 1 + NAME.size() < PATH_LENGTH; ++depth)
            folder /= std::string(std::min<size_t>(60, PATH_LENGTH - folder.string().size() - 2 - NAME.size()), depth);
        folder /= std::string(NAME) + std::string(PATH_LENGTH - folder.string().size() - 1 - NAME.size(), 's');
        startOnAFileAt(folder);
    }

    static constexpr size_t PATH_LENGTH = 255;
    std::filesystem::path folder;
};

TEST_F(LongUnusableFolder, IsToldWithItsPathShortenedAndAnsweredByAClickOnOK) {
    ASSERT_EQ(folder.string().size(), PATH_LENGTH);
    open("menu");
    wait(1500);
    ASSERT_TRUE(shows("a file is in the way"));
    EXPECT_TRUE(shows(folder.filename().string())) << "the end of the path names the folder";
    EXPECT_FALSE(shows(folder.string()));
    EXPECT_TRUE(answerable("OKBtn"));
    click("OKBtn");
    wait(1000);
    EXPECT_FALSE(shows("a file is in the way"));
    EXPECT_TRUE(reachable("play_mc_3")) << "the menu can be played";
}

TEST(ShortenedPath, NamesTheHomeFolderByATildeAndLeavesOutTheMiddleOfALongPath) {
    const std::string deep = "/srv/" + std::string(100, 'd') + "/keepsmash";
    // A long path keeps its first 20 characters and its last 40 around the ellipsis. Here the head
    // is the 5 of /srv/ and 15 letters, the tail is 30 letters and the 10 of /keepsmash, and 55 of
    // the 100 letters are left out.
    const std::string elided = "/srv/" + std::string(15, 'd') + "\u2026" + std::string(30, 'd') + "/keepsmash";
    const std::string wide = "/" + std::string(20, 'a') + "\u00e9" + std::string(40, 'b');
    const struct {
        std::string path;
        const char* home;
        std::string shown;
    } cases[] = {
        {"/home/ada/.local/share/keepsmash", "/home/ada", "~/.local/share/keepsmash"},
        {"/home/ada", "/home/ada", "~"},
        {"/home/adam/keepsmash", "/home/ada", "/home/adam/keepsmash"},
        {"/home/ada/keepsmash", "", "/home/ada/keepsmash"},
        {"/keepsmash", "/", "/keepsmash"},
        {deep, "/home/ada", elided},
        {"/home/ada/" + std::string(100, 'x'), "/home/ada",
         "~/" + std::string(18, 'x') + "\u2026" + std::string(40, 'x')},
        // A character of two bytes is left out whole, or kept whole.
        {wide, "", "/" + std::string(19, 'a') + "\u2026" + std::string(40, 'b')},
    };
    for (const auto& [path, home, shown] : cases)
        EXPECT_EQ(shell::shortenedPath(path, home), shown) << path;
}

} // namespace
} // namespace ks::test
