/*
 * Checks who may hold a save folder: one copy of the game at a time, whatever stands at the lock
 * file's name, and still the player's own copy where the file system cannot lock. The tests claim
 * a folder, disturb its lock file or give it a disk that refuses locks, then claim again and
 * compare the state and the folder's contents. A claim holds as long as its `SaveFolder` object
 * lives, so the scopes and the order of closing decide what the next claim meets. The last tests
 * play the whole game on such a disk and read its log.
 */
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/store/Disk.h"
#include "platform/store/SaveFolder.h"
#include "platform/store/Store.h"
#include "support/ClaimedFolder.h"
#include "support/FolderContents.h"
#include "support/FolderLocklessDisk.h"
#include "support/Journey.h"
#include "support/ScratchFolder.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ks::test {
namespace {

namespace fs = std::filesystem;
using Claim = SaveFolder::Claim;

void makeFolder(const fs::path& path) {
    fs::create_directory(path);
}

void makeFifo(const fs::path& path) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
}

void linkOutside(const fs::path& path) {
    // For a lock file in `saves`, the target is `outside` beside `saves`. It does not exist, so a
    // claim that created a file through the link would leave one there for the tests to find.
    fs::create_symlink(path.parent_path().parent_path() / "outside", path);
}

/// What may come to stand at the lock file's name, before a run or during one.
const struct {
    const char* name;
    // The path must still be free: making a FIFO or a link fails where something already stands.
    std::function<void(const fs::path&)> put;
} STRANGE_LOCKS[] = {
    {"a folder", &makeFolder},
    {"a FIFO", &makeFifo},
    {"a link to nowhere", &linkOutside},
    {"a link to /dev/zero", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
};

// A lock taken with `flock` belongs to the opened file, not to its name. Once the lock file is
// deleted or replaced, a second copy could lock the new one without conflict, so the refusal
// expected here cannot rest on that file alone.
TEST(FolderLock, HoldsForTheWholeRunWhateverHappensToTheLockFile) {
    const std::function<void(const fs::path&)> changes[] = {
        [](const fs::path& lock) { fs::remove(lock); },
        [](const fs::path& lock) {
            writeFile(lock.string() + ".other", "");
            fs::rename(lock.string() + ".other", lock);
        },
        [](const fs::path& lock) { fs::permissions(lock, fs::perms::owner_read); },
        [](const fs::path& lock) {
            fs::remove(lock);
            makeFolder(lock);
        },
        [](const fs::path& lock) {
            fs::remove(lock);
            makeFifo(lock);
        },
        [](const fs::path& lock) {
            fs::remove(lock);
            linkOutside(lock);
        },
    };
    const char* names[] = {"deleted", "replaced", "made read-only", "a folder", "a FIFO", "a link"};
    for (size_t row = 0; row < std::size(changes); ++row) {
        const ScratchFolder scratch;
        const fs::path saves = scratch.path / "saves";
        const SaveFolder first = SaveFolder::claim(saves);
        ASSERT_EQ(first.state(), Claim::OWNED) << names[row];
        writeFile(saves / "main+DUZ_RELEASE.store", "the first copy's");
        changes[row](saves / SaveFolder::LOCK_NAME);
        // Taken after the change, so that only what the second claim does can make a difference,
        // and over the whole scratch folder, so that a file made through the link would show as
        // well.
        const auto before = folderContents(scratch.path);

        const SaveFolder second = SaveFolder::claim(saves);
        EXPECT_EQ(second.state(), Claim::IN_USE) << names[row];
        EXPECT_EQ(second.storeFolder(), fs::path()) << names[row];
        EXPECT_EQ(folderContents(scratch.path), before) << names[row] << ": the refused copy wrote";
    }
}

/// How a copy of the game from before the folder itself was locked takes the folder.
int claimAsAnOlderCopy(const fs::path& saves) {
    // Two separate opens of one file conflict under `flock` even within a single process, which
    // lets this stand in for another copy. The caller must close the descriptor to give the lock
    // up; -1 means that the file could not be opened or that its lock is held.
    const int lock = ::open((saves / SaveFolder::LOCK_NAME).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lock >= 0 && ::flock(lock, LOCK_EX | LOCK_NB) == 0)
        return lock;
    if (lock >= 0)
        ::close(lock);
    return -1;
}

TEST(FolderLock, ACopyOfAnOlderBuildIsRefusedAndRefusesInTurn) {
    const ScratchFolder scratch;
    const fs::path saves = scratch.path / "saves";
    {
        const SaveFolder held = SaveFolder::claim(saves);
        ASSERT_EQ(held.state(), Claim::OWNED);
        EXPECT_EQ(claimAsAnOlderCopy(saves), -1);
    }
    // `held` has gone out of scope and let its locks go, while the folder and its lock file's name
    // remain usable.
    const int older = claimAsAnOlderCopy(saves);
    ASSERT_GE(older, 0);
    EXPECT_EQ(SaveFolder::claim(saves).state(), Claim::IN_USE);
    ::close(older);
    EXPECT_EQ(SaveFolder::claim(saves).state(), Claim::OWNED);
}

/// Runs `claims` as a player who is not root and does not own the lock file, and says whether it held.
bool asAnotherPlayer(const fs::path& saves, const std::function<bool()>& claims) {
    // Root passes over file permissions, so the unreadable and read-only rows would prove nothing
    // under it. Any other user is already bound by them and needs no child process.
    if (::geteuid() != 0)
        return claims();
    constexpr uid_t NOBODY = 65534;
    // The other user may pass through the scratch folder but not write in it. `saves` itself is
    // handed over, while the lock file inside stays root's.
    fs::permissions(saves.parent_path(), fs::perms::owner_all | fs::perms::others_exec);
    if (::chown(saves.c_str(), NOBODY, NOBODY) != 0)
        return false;
    const pid_t child = ::fork();
    if (child == 0) {
        // The groups go first, because after `setuid` the process may no longer change them.
        // `_exit` keeps the child from running the test's destructors, which would delete the
        // scratch folder under the parent.
        const bool dropped = ::setgroups(0, nullptr) == 0 && ::setgid(NOBODY) == 0 && ::setuid(NOBODY) == 0;
        ::_exit(dropped && claims() ? 0 : 1);
    }
    int status = 0;
    // A failed fork gives -1, which `waitpid` would take as any child, hence the check before it.
    // A child that crashed counts as not held.
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FolderLock, NothingAtTheLockFilesNameKeepsAWritableFolderFromItsSaves) {
    const auto lockFile = [](fs::perms perms) {
        return [perms](const fs::path& path) {
            // Written before its permissions are taken away, since afterwards it might not open
            // for writing.
            writeFile(path, "");
            fs::permissions(path, perms);
        };
    };
    std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> rows = {
        {"a read-only file", lockFile(fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read)},
        {"a file that may not even be read", lockFile(fs::perms::none)},
    };
    for (const auto& [name, put] : STRANGE_LOCKS)
        rows.emplace_back(name, put);
    for (const auto& [name, put] : rows) {
        const ScratchFolder scratch;
        const fs::path saves = scratch.path / "saves";
        fs::create_directory(saves);
        put(saves / SaveFolder::LOCK_NAME);
        const bool held = asAnotherPlayer(saves, [&saves] {
            const SaveFolder claim = SaveFolder::claim(saves);
            // The second claim is made while the first still lives, so `IN_USE` shows that the
            // lock works and is not merely reported. The answer is a bool because a failed
            // expectation in the child would not reach the parent.
            return claim.state() == Claim::OWNED && claim.storeFolder() == saves && claim.refusesOthers() &&
                   SaveFolder::claim(saves).state() == Claim::IN_USE;
        });
        EXPECT_TRUE(held) << name;
        EXPECT_FALSE(fs::exists(scratch.path / "outside")) << name;
    }
}

TEST(FolderLock, WhereTheFileSystemOffersNoLockTheSavesShowAndAreKept) {
    for (const int code : {ENOLCK, EOPNOTSUPP}) {
        const ScratchFolder scratch;
        const fs::path saves = scratch.path / "saves";
        fs::create_directory(saves);
        {
            const Runtime before({.saveFolder = saves});
            // The store is opened twice: the flush has to find the change made through the first
            // opening. This run then ends, so that the 4 read below comes from the disk.
            Store::open("game", "progress")->data().set("level", 4);
            ASSERT_EQ(Store::open("game", "progress")->flush(), FlushResult::FLUSHED);
        }
        FolderLocklessDisk disk(code, false);
        // `OWNED` without `refusesOthers` is the compromise tested: the player keeps the saves, at
        // the price that a second copy could open them too.
        const SaveFolder claim = SaveFolder::claim(saves, disk);
        EXPECT_EQ(claim.state(), Claim::OWNED) << code;
        EXPECT_FALSE(claim.refusesOthers()) << code;
        EXPECT_EQ(claim.lockProblem(), std::error_code(code, std::generic_category())) << code;
        {
            const Runtime run({.saveFolder = claim.storeFolder()});
            const std::shared_ptr<Store> store = Store::open("game", "progress");
            EXPECT_EQ(store->data()["level"], 4) << code;
            store->data().set("level", 5);
            EXPECT_EQ(store->flush(), FlushResult::FLUSHED) << code;
        }
        const Runtime after({.saveFolder = saves});
        EXPECT_EQ(Store::open("game", "progress")->data()["level"], 5) << code;
    }
}

/// The whole game on a folder whose file system locks nothing, or files alone, as network folders may.
struct PartlyLockedFolder : Journey {
    // `logged` is destroyed before the members of `Journey`, and the log callback writes to it, so
    // the run has to end here first.
    ~PartlyLockedFolder() override { endRun(runtime); }

    /// How often the log says that a second copy cannot be refused, over the first menu of a run on `disk`.
    long warningsOver(Disk& disk) {
        // An earlier run would still hold the folder and make the next claim fail; the second row
        // of the last test depends on this.
        endRun(runtime);
        // The callback is set only after the claim, so the lines counted are those logged from
        // then on, while the menu opens.
        runOnClaimedFolder(runtime, saves.path, disk);
        logged.clear();
        debug::Debug::setOutputCallback(unowned([this](const std::string& line) { logged.push_back(line); }));
        drive::open("menu");
        drive::wait(1500);
        return std::ranges::count_if(logged, [this](const std::string& line) {
            return line.find(saves.path.string()) != std::string::npos &&
                   line.find("cannot be refused") != std::string::npos;
        });
    }

    /// What the run logged; it outlives the run, which may log as it ends.
    std::vector<std::string> logged;
};

using LocklessFolder = PartlyLockedFolder;

TEST_F(LocklessFolder, KeepsThePlayersProgressAndTheLogSaysThatASecondCopyCannotBeRefused) {
    FolderLocklessDisk disk(ENOLCK, false);
    EXPECT_EQ(warningsOver(disk), 1);
    EXPECT_FALSE(drive::find("OKBtn")) << "a message over a folder that keeps its saves";
    drive::click("play_mc_3");
    drive::wait(1000);
    drive::click("local.slot_1.btn");
    ASSERT_EQ(state(), "cutscene");

    restart();
    drive::open("menu");
    drive::wait(1500);
    drive::click("play_mc_3");
    drive::wait(1000);
    // The slot started before the restart no longer reads as new, which leaves two that do.
    EXPECT_EQ(std::ranges::count(drive::texts(), "NEW GAME"), 2) << "the new slot was not kept";
}

TEST_F(PartlyLockedFolder, AFolderThatCannotItselfBeLockedIsLoggedAsOneWithoutLocks) {
    const struct {
        const char* name;
        int code;
        bool files;
    } rows[] = {{"no locks", ENOLCK, false}, {"locks on files alone", EBADF, true}};
    for (const auto& [name, code, files] : rows) {
        FolderLocklessDisk disk(code, files);
        EXPECT_EQ(warningsOver(disk), 1) << name;
        const SaveFolder& claim = *runtime->findService<SaveFolder>();
        EXPECT_EQ(claim.state(), SaveFolder::Claim::OWNED) << name;
        EXPECT_EQ(claim.lockProblem(), std::error_code(code, std::generic_category())) << name;
    }
}

} // namespace
} // namespace ks::test
