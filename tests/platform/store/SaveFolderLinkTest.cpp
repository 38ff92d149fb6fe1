/*
 * Plants symbolic links, or a leftover file, at the names that a save uses, then saves through the
 * store. The save must succeed and replace what stands there, leaving the file outside untouched,
 * and a new run must read the level saved last.
 */
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/store/Store.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <optional>

namespace ks::test {
namespace {

/// Links that somebody else put among a store's files, pointing out of the save folder.
class SaveFolderLinks : public testing::Test {
protected:
    void SetUp() override {
        restart();
        writeFile(outside, "not the game's");
        std::filesystem::create_directories(saves);
    }

    // Starts a new run on the same folder, so that the next opening reads the files and not what
    // the earlier run held.
    void restart() {
        runtime.reset();
        runtime.emplace(RuntimeOptions{.saveFolder = saves});
    }

    // Both openings must reach the same data: the level set through the first is flushed through
    // the second.
    static FlushResult saveLevel(int level) {
        Store::open("game", "progress")->data().set("level", level);
        return Store::open("game", "progress")->flush();
    }

    ScratchFolder folder;
    const std::filesystem::path saves = folder.path / "saves";
    const std::filesystem::path outside = folder.path / "outside";
    const std::filesystem::path file = StoreFile(saves, "game", "progress").path();
    // Declared last, so the run ends before the scratch folder is destroyed.
    std::optional<Runtime> runtime;
};

TEST_F(SaveFolderLinks, AreReplacedAndNeverWrittenThrough) {
    const std::filesystem::path unmade = folder.path / "unmade";
    const struct {
        const char* suffix;
        // Writing through a link to `outside` would change its text, while writing through the one
        // to `unmade`, which doesn't exist, would create it.
        std::filesystem::path target;
    } links[] = {{".new", outside}, {".new", unmade}, {"", outside}, {".previous", outside}};
    int level = 0;
    for (const auto& [suffix, target] : links) {
        const std::filesystem::path link = file.string() + suffix;
        // Removes what the row before left at this name, since a link can't be created over an
        // existing entry.
        std::filesystem::remove(link);
        std::filesystem::create_symlink(target, link);
        ASSERT_EQ(saveLevel(++level), FlushResult::FLUSHED) << link << " to " << target;
        EXPECT_EQ(readFile(outside), "not the game's") << link << " to " << target;
        EXPECT_FALSE(std::filesystem::exists(unmade)) << link << " to " << target;
        EXPECT_FALSE(std::filesystem::is_symlink(file)) << link << " to " << target;
        saveLevel(level);
    }
    restart();
    // Four rows were saved, so this expects 4; a missing level would read as 0.
    EXPECT_EQ(Store::open("game", "progress")->data()["level"].intOr(0), level);
}

TEST_F(SaveFolderLinks, AStaleNewFileIsReplaced) {
    writeFile(file.string() + ".new", "left by a write that was cut short");
    ASSERT_EQ(saveLevel(1), FlushResult::FLUSHED);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
    restart();
    EXPECT_EQ(Store::open("game", "progress")->data()["level"].intOr(0), 1);
}

} // namespace
} // namespace ks::test
