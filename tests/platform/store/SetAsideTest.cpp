#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/store/Disk.h"
#include "platform/store/Store.h"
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

TEST(SetAside, RenamingToAnUnusedNameWorksWhereTheFileSystemCannotRenameWithoutReplacing) {
    const ScratchFolder folder;
    const fs::path from = folder.path / "from", to = folder.path / "to";
    Runtime runtime;
    runtime.provide<Disk>(std::make_shared<NetworkDisk>());
    Disk& disk = service<Disk>();
    const std::function<void()> movers[] = {
        [&] { writeFile(from, "moved"); },
        [&] {
            fs::create_directory(from);
            writeFile(from / "inside", "moved");
        },
        [&] { fs::create_symlink(folder.path / "missing", from); },
        [&] { ASSERT_EQ(::mkfifo(from.c_str(), 0600), 0); },
    };
    const std::function<void()> takers[] = {
        [&] { writeFile(to, "there before"); },
        [&] { fs::create_directory(to); },
        [&] {
            fs::create_directory(to);
            writeFile(to / "inside", "there before");
        },
        [&] { fs::create_symlink(folder.path / "missing", to); },
    };
    for (size_t moved = 0; moved < std::size(movers); ++moved) {
        movers[moved]();
        const fs::file_type type = fs::symlink_status(from).type();
        for (size_t taken = 0; taken < std::size(takers); ++taken) {
            takers[taken]();
            const fs::file_type there = fs::symlink_status(to).type();
            try {
                disk.renameToUnused(from, to);
                ADD_FAILURE() << moved << " renamed over " << taken;
            } catch (const DiskError& error) {
                EXPECT_TRUE(error.isNameTaken()) << moved << " over " << taken << ": " << error.what();
            }
            EXPECT_EQ(fs::symlink_status(from).type(), type) << moved << " over " << taken;
            EXPECT_EQ(fs::symlink_status(to).type(), there) << moved << " over " << taken;
            if (fs::exists(to / "inside"))
                EXPECT_EQ(readFile(to / "inside"), "there before") << moved << " over " << taken;
            fs::remove_all(to);
        }
        disk.renameToUnused(from, to);
        EXPECT_FALSE(fs::exists(fs::symlink_status(from))) << moved;
        EXPECT_EQ(fs::symlink_status(to).type(), type) << moved;
        if (type == fs::file_type::regular)
            EXPECT_EQ(readFile(to), "moved");
        if (type == fs::file_type::directory)
            EXPECT_EQ(readFile(to / "inside"), "moved");
        fs::remove_all(to);
    }
}

/// One store in a folder of its own.
struct Saves {
    void restart() {
        runtime.reset();
        runtime.emplace(RuntimeOptions{.saveFolder = folder.path});
    }

    static std::shared_ptr<Store> store() { return Store::open("game", "progress"); }

    static FlushResult saveLevel(int level) {
        store()->data().set("level", level);
        return store()->flush();
    }

    /// What the copies set aside hold.
    std::multiset<std::string> setAside() const {
        std::multiset<std::string> found;
        for (const fs::path& entry : fs::directory_iterator(folder.path))
            if (entry.filename().string().starts_with(file.filename().string() + ".damaged"))
                found.insert(fs::is_directory(entry) ? "a folder" : readFile(entry));
        return found;
    }

    ScratchFolder folder;
    std::optional<Runtime> runtime;
    const fs::path file = StoreFile(folder.path, "game", "progress").path();
};

TEST(SetAside, AFolderInTheWayIsSetAsideWhereTheFileSystemCannotRenameWithoutReplacing) {
    Saves saves;
    saves.restart();
    saves.runtime->provide<Disk>(std::make_shared<NetworkDisk>());
    ASSERT_EQ(saves.saveLevel(1), FlushResult::FLUSHED);
    fs::create_directory(saves.file.string() + ".new");
    fs::create_directory(saves.file.string() + ".previous");
    EXPECT_EQ(saves.saveLevel(2), FlushResult::FLUSHED);
    EXPECT_EQ(saves.setAside(), (std::multiset<std::string>{"a folder", "a folder"}));

    saves.restart();
    EXPECT_EQ(saves.store()->data()["level"], 2);
}

TEST(SetAside, TheOlderCopiesArePrunedStillOnceTheHighestNumberIsTaken) {
    Saves saves;
    saves.restart();
    saves.saveLevel(1);
    saves.saveLevel(2);
    constexpr int HIGHEST_COUNTED = 999'999'999;
    writeFile(saves.file.string() + ".damaged" + std::to_string(HIGHEST_COUNTED), "planted");
    const std::string damaged[] = {"noise 1", "noise 2", "noise 3", "noise 4", "noise 5", "noise 6"};
    for (const std::string& noise : damaged) {
        writeFile(saves.file, noise);
        saves.restart();
        EXPECT_EQ(saves.store()->data()["level"], 1) << noise;
    }
    EXPECT_EQ(saves.setAside(), (std::multiset<std::string>{"noise 4", "noise 5", "noise 6"}));
}

} // namespace
} // namespace ks::test
