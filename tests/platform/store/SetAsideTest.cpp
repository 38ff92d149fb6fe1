/*
 * Checks that moving something to a name that may be taken never costs what already has that name,
 * and that folders and damaged copies in a store's way are kept aside. The first test calls the
 * disk directly, for each pairing of a thing moved with a thing in the way. The other two go
 * through `OneStore`, which saves, restarts and lists what was set aside. `NetworkDisk` refuses
 * the exclusive rename, so the move has to be done without it. It is provided to the runtime
 * before the operation that is meant to meet it.
 */
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/store/Disk.h"
#include "platform/store/Store.h"
#include "support/OneStore.h"
#include "support/ScratchFolder.h"

#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>

namespace ks::test {
namespace {

namespace fs = std::filesystem;

/// A network file system, which answers a rename that must not replace with EINVAL.
class NetworkDisk : public Disk {
public:
    void renameExclusively(const fs::path&, const fs::path& to) override { throw DiskError(to, EINVAL); }
};

TEST(SetAside, RenamingToAnUnusedNameNeverReplacesWhatHasIt) {
    const ScratchFolder folder;
    const fs::path from = folder.path / "from", to = folder.path / "to";
    // The symbolic link points at nothing, so code that follows links while moving would fail to
    // find it.
    const std::function<void()> movers[] = {
        [&] { writeFile(from, "moved"); },
        [&] {
            fs::create_directory(from);
            writeFile(from / "inside", "moved");
        },
        [&] { fs::create_symlink(folder.path / "missing", from); },
        [&] { ASSERT_EQ(::mkfifo(from.c_str(), 0600), 0); },
    };
    // An empty folder and a dangling link are the easiest to lose: a plain POSIX rename lets a
    // folder replace an empty folder, and a check that follows links finds nothing at the link's
    // name.
    const std::function<void()> takers[] = {
        [&] { writeFile(to, "there before"); },
        [&] { fs::create_directory(to); },
        [&] {
            fs::create_directory(to);
            writeFile(to / "inside", "there before");
        },
        [&] { fs::create_symlink(folder.path / "missing", to); },
    };
    // The system's own disk, and a file system that cannot rename without replacing, where it is done another way.
    for (const bool network : {false, true}) {
        Runtime runtime;
        if (network)
            runtime.provide<Disk>(std::make_shared<NetworkDisk>());
        // Looked up only after the disk is provided, so that the second pass gets the
        // `NetworkDisk`.
        Disk& disk = service<Disk>();
        for (size_t moved = 0; moved < std::size(movers); ++moved) {
            SCOPED_TRACE(testing::Message() << (network ? "on a network file system, " : "") << "mover " << moved);
            movers[moved]();
            // Read without following links, so that the dangling link counts as a link and not as
            // missing. For the link and the pipe, the type is all that is compared.
            const fs::file_type type = fs::symlink_status(from).type();
            for (size_t taken = 0; taken < std::size(takers); ++taken) {
                takers[taken]();
                const fs::file_type there = fs::symlink_status(to).type();
                try {
                    disk.renameToUnused(from, to);
                    // Reached only if the rename did not throw. It does not end the test, so the
                    // name is still cleared below and the other pairs still run.
                    ADD_FAILURE() << moved << " renamed over " << taken;
                } catch (const DiskError& error) {
                    EXPECT_TRUE(error.isNameTaken()) << moved << " over " << taken << ": " << error.what();
                }
                EXPECT_EQ(fs::symlink_status(from).type(), type) << moved << " over " << taken;
                EXPECT_EQ(fs::symlink_status(to).type(), there) << moved << " over " << taken;
                if (type == fs::file_type::regular)
                    EXPECT_EQ(readFile(from), "moved") << moved << " over " << taken;
                // Only the third taker puts this file there. When the mover is a folder, whose own
                // `inside` holds "moved", this also shows that its contents were not merged into
                // the folder in the way.
                if (fs::exists(to / "inside"))
                    EXPECT_EQ(readFile(to / "inside"), "there before") << moved << " over " << taken;
                fs::remove_all(to);
            }
            // The name is free now, so the same source that was refused four times has to arrive
            // whole.
            disk.renameToUnused(from, to);
            // Asking `fs::exists` about the path itself would follow the dangling link and answer
            // no even if the link had stayed behind.
            EXPECT_FALSE(fs::exists(fs::symlink_status(from))) << moved;
            EXPECT_EQ(fs::symlink_status(to).type(), type) << moved;
            if (type == fs::file_type::regular)
                EXPECT_EQ(readFile(to), "moved");
            if (type == fs::file_type::directory)
                EXPECT_EQ(readFile(to / "inside"), "moved");
            fs::remove_all(to);
        }
    }
}

TEST(SetAside, AFolderInTheWayIsSetAsideWhereTheFileSystemCannotRenameWithoutReplacing) {
    OneStore saves;
    saves.runtime->provide<Disk>(std::make_shared<NetworkDisk>());
    // Leaves a current copy, so that the next save needs both names blocked below: `.new` to write
    // to, and `.previous` for the copy it replaces.
    ASSERT_EQ(saves.saveLevel(1), FlushResult::FLUSHED);
    fs::create_directory(saves.file.string() + ".new");
    fs::create_directory(saves.file.string() + ".previous");
    EXPECT_EQ(saves.saveLevel(2), FlushResult::FLUSHED);
    EXPECT_EQ(saves.setAside(), (std::multiset<std::string>{"a folder", "a folder"}));

    saves.restart();
    EXPECT_EQ(saves.store()->data()["level"], 2);
}

TEST(SetAside, OnlyTheNewestFewAreKeptAndNoneReplacesOneSetAsideBefore) {
    constexpr int HIGHEST_COUNTED = 999'999'999;
    constexpr const char* PLANTED = "set aside long ago";
    const struct {
        const char* what;
        /// Whether a copy was set aside before under the highest number that is counted.
        bool planted;
        /// Whether the game saves between one damage and the next, or only before the first.
        bool savesBetween;
        std::vector<std::string> damages;
        std::multiset<std::string> kept;
    } rows[] = {
        {"none set aside before",
         false,
         true,
         {"damage 1", "damage 2", "damage 3", "damage 4", "damage 5", "damage 6"},
         {"damage 4", "damage 5", "damage 6"}},
        {"the highest number taken",
         true,
         false,
         {"noise 1", "noise 2", "noise 3", "noise 4", "noise 5", "noise 6"},
         {"noise 4", "noise 5", "noise 6"}},
        {"the highest number taken, and no more damage than is kept",
         true,
         false,
         {"noise", "more noise", "still more noise"},
         {"noise", "more noise", "still more noise"}},
    };
    for (const auto& [what, planted, savesBetween, damages, kept] : rows) {
        OneStore saves;
        // Level 1 ends up in the previous copy. Each damage then overwrites only the current one,
        // so level 1 is expected after every restart.
        if (!savesBetween) {
            saves.saveLevel(1);
            saves.saveLevel(2);
        }
        // Planted before the first damage, so that the first copy set aside already finds the
        // highest number taken and cannot just count one up from it.
        if (planted)
            writeFile(saves.aside(HIGHEST_COUNTED), PLANTED);
        for (int count = 1; const std::string& damage : damages) {
            SCOPED_TRACE(testing::Message() << what << ", " << damage);
            if (savesBetween) {
                // The second save makes the first one the previous copy, which serves once the current one is damaged.
                saves.restart();
                ASSERT_EQ(saves.saveLevel(count), FlushResult::FLUSHED);
                ASSERT_EQ(saves.saveLevel(count), FlushResult::FLUSHED);
            }
            // Written past the store, straight over its current copy, as damage from outside would
            // be.
            writeFile(saves.file, damage);
            saves.restart();
            EXPECT_EQ(saves.level(), savesBetween ? count : 1);
            // Once as many newer ones are kept, the planted one goes as the oldest, and until then it is as it was.
            if (planted && count < StoreFile::KEPT_ASIDE)
                EXPECT_EQ(readFile(saves.aside(HIGHEST_COUNTED)), PLANTED);
            else
                EXPECT_FALSE(fs::exists(saves.aside(HIGHEST_COUNTED)));
            ++count;
        }
        // The texts tell which copies stayed, whatever their numbers: of six damages the last
        // three, and the planted text in no row.
        EXPECT_EQ(saves.setAside(), kept) << what;
    }
}

} // namespace
} // namespace ks::test
