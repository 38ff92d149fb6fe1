/*
 * Checks shell::shortenedPath with a table of paths, home folders and expected results, without
 * starting the game.
 */
#include "shell/SaveFolderNotice.h"

#include <gtest/gtest.h>

namespace ks::test {
namespace {

TEST(ShortenedPath, NamesTheHomeFolderByATildeAndLeavesOutTheMiddleOfALongPath) {
    // This path has 115 characters. It is shown as the first 20, an ellipsis and the last 40.
    const std::string deep = "/srv/" + std::string(100, 'd') + "/keepsmash";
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
    // The rows also fix the order of the two steps: the tilde is put in before the cut, so ~/
    // counts among the first 20 characters and 18 letters follow it. The home folder has to match
    // up to a slash or the end, which is why /home/adam stays as it is for /home/ada.
    for (const auto& [path, home, shown] : cases)
        EXPECT_EQ(shell::shortenedPath(path, home), shown) << path;
}

} // namespace
} // namespace ks::test
