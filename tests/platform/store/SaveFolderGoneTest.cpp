#include "platform/store/StoreFile.h"
#include "platform/store/StoreLog.h"
#include "support/ClaimedFolder.h"
#include "support/EveryStore.h"
#include "support/FolderContents.h"
#include "support/FolderLocklessDisk.h"
#include "support/SaveNotices.h"
#include "support/ScratchFolder.h"

#include <cerrno>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <utility>

namespace ks::test {
namespace {

namespace fs = std::filesystem;
using Claim = SaveFolder::Claim;

/// The names, anywhere below the folder, that end in `.new`: what a save left unfinished.
std::vector<fs::path> unfinished(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& [entry, bytes] : folderContents(folder))
        if (entry.extension() == ".new")
            found.push_back(entry.filename());
    return found;
}

/// When the save folder is deleted, in the first save made after every store was saved once.
enum class Moment {
    /// Before the save begins.
    BEFORE_THE_SAVE,
    /// Just before its new copy is written: after the save has found its folder held, and before anything of the save
    /// is in it.
    JUST_BEFORE_THE_WRITE,
    /// Once its new copy is written, while it is synced.
    WHILE_SYNCED,
    /// Once its current copy has become the previous one, before the new copy takes the current one's name: the rename
    /// that follows finds no folder.
    BETWEEN_RENAMES,
};

/// A disk that deletes the save folder once, at a moment of a save.
class DeletedDuringASave : public Disk {
public:
    DeletedDuringASave(fs::path folder, Moment moment) : folder(std::move(folder)), moment(moment) {}

    void write(const fs::path& path, std::string_view bytes) override {
        if (moment == Moment::JUST_BEFORE_THE_WRITE)
            deleteOnce();
        Disk::write(path, bytes);
        if (moment == Moment::WHILE_SYNCED)
            deleteOnce();
    }

    void rename(const fs::path& from, const fs::path& to) override {
        Disk::rename(from, to);
        if (moment == Moment::BETWEEN_RENAMES && to.extension() == ".previous")
            deleteOnce();
    }

private:
    void deleteOnce() {
        if (!std::exchange(deleted, true))
            fs::remove_all(folder);
    }

    fs::path folder;
    Moment moment;
    bool deleted = false;
};

TEST(SaveFolderGone, ASaveWhoseFolderIsDeletedWhileItIsMadeIsWrittenIntoTheFolderMadeAgain) {
    const struct {
        const char* when;
        Moment moment;
        /// Whether the file system locks files alone, as network ones may, so that `saves.lock` is all that holds the
        /// folder, and it went with the folder.
        bool folderLockless;
        /// Whether the run saves the store once more into the folder made again, which the next start then reads.
        bool savesAgain;
    } rows[] = {
        {"before the save", Moment::BEFORE_THE_SAVE, false, false},
        {"before the save, on a file system that cannot lock the folder itself", Moment::BEFORE_THE_SAVE, true, false},
        {"just before its new copy is written", Moment::JUST_BEFORE_THE_WRITE, false, true},
        {"while its new copy is synced", Moment::WHILE_SYNCED, false, false},
        {"between its renames", Moment::BETWEEN_RENAMES, false, false},
    };
    for (const auto& [when, moment, folderLockless, savesAgain] : rows)
        for (const StoreKind& saved : EVERY_STORE) {
            SCOPED_TRACE(testing::Message() << saved.name << ", its folder deleted " << when);
            const ScratchFolder scratch;
            const fs::path saves = scratch.path / "saves";
            FolderLocklessDisk network(EBADF, true);
            Disk system;
            Disk& disk = folderLockless ? network : system;
            std::optional<Runtime> run;
            ASSERT_EQ(runOnClaimedFolder(run, saves, disk), Claim::OWNED);
            ASSERT_NO_FATAL_FAILURE(saveEveryStore(4));

            if (moment == Moment::BEFORE_THE_SAVE)
                fs::remove_all(saves);
            else
                run->provide<Disk>(std::make_shared<DeletedDuringASave>(saves, moment));
            EXPECT_EQ(saved.save(5), "");
            ASSERT_TRUE(fs::is_directory(saves)) << "the folder was not made again";
            EXPECT_EQ(unfinished(saves), std::vector<fs::path>{});
            // A second copy of the game, on the same file system, finds the folder made again held.
            FolderLocklessDisk secondNetwork(EBADF, true);
            Disk secondSystem;
            Disk& secondCopys = folderLockless ? static_cast<Disk&>(secondNetwork) : secondSystem;
            EXPECT_EQ(SaveFolder::claim(saves, secondCopys).state(), Claim::IN_USE);
            if (savesAgain) {
                EXPECT_EQ(saved.save(6), "") << "a later save";
                EXPECT_EQ(unfinished(saves), std::vector<fs::path>{});
            }
            run.reset();

            ASSERT_EQ(runOnClaimedFolder(run, saves, disk), Claim::OWNED);
            expectOnlyItsSaveChanged(saved, savesAgain ? 6 : 5, 4);
        }
}

TEST(SaveFolderGone, AFolderDeletedWhileTheGameRunsIsMadeAgainByTheNextSaveAndHeldAsTheOneBefore) {
    const ScratchFolder scratch;
    const fs::path saves = scratch.path / "saves";
    std::optional<Runtime> run;
    ASSERT_EQ(runOnClaimedFolder(run, saves), Claim::OWNED);
    const std::shared_ptr<Store> store = progressSaved(4);

    fs::remove_all(saves);
    store->data().set("level", 5);
    EXPECT_EQ(store->flush(), FlushResult::FLUSHED) << "the first save after the folder was deleted";
    EXPECT_EQ(StoreFile(saves, "game", "progress").load().data, Value::record({{"level", 5}}));
    EXPECT_EQ(SaveFolder::claim(saves).state(), Claim::IN_USE) << "the folder made again is not held";
}

TEST(SaveFolderGone, TheFirstSaveOfEveryStoreWritesWhatTheGameHoldsIntoTheFolderMadeAgain) {
    for (const StoreKind& kind : EVERY_STORE) {
        const ScratchFolder scratch;
        const fs::path saves = scratch.path / "saves";
        std::optional<Runtime> run;
        ASSERT_EQ(runOnClaimedFolder(run, saves), Claim::OWNED);
        ASSERT_EQ(kind.save(1), "") << kind.name;
        ASSERT_EQ(kind.save(2), "") << kind.name;

        fs::remove_all(saves);
        EXPECT_EQ(kind.save(3), "") << kind.name << ": the first save after the folder was deleted";
        EXPECT_EQ(unfinished(saves), std::vector<fs::path>{}) << kind.name;
        run.reset();

        ASSERT_EQ(runOnClaimedFolder(run, saves), Claim::OWNED);
        EXPECT_EQ(kind.read(), 3) << kind.name << ": the next start";
    }
}

TEST(SaveFolderGone, AStoreThatMakesTheFolderAgainWithoutSavingGivesItEveryStoreThatTheRunHolds) {
    // What a player may do first once the folder is gone, and then quit: open a classic edition, or erase its saves.
    const struct {
        const char* what;
        bool openedBefore;
        void (*touch)(Store& store);
    } rows[] = {
        {"a store first opened", false, [](Store&) {}},
        {"a store erased", true, [](Store& store) { EXPECT_EQ(store.clear(), FlushResult::FLUSHED); }},
    };
    for (const auto& [what, openedBefore, touch] : rows) {
        const ScratchFolder scratch;
        const fs::path saves = scratch.path / "saves";
        std::optional<Runtime> run;
        ASSERT_EQ(runOnClaimedFolder(run, saves), Claim::OWNED);
        ASSERT_NO_FATAL_FAILURE(saveEveryStore(4));
        std::shared_ptr<Store> store = openedBefore ? Store::open("game", "progress") : nullptr;

        fs::remove_all(saves);
        if (!store)
            store = Store::open("game", "progress");
        touch(*store);
        store.reset();
        run.reset();

        ASSERT_EQ(runOnClaimedFolder(run, saves), Claim::OWNED);
        for (const StoreKind& kind : EVERY_STORE)
            EXPECT_EQ(kind.read(), 4) << kind.name << " after " << what;
    }
}

/// Refuses to write every file but those of one store, with one error.
class RefusesOtherStores : public Disk {
public:
    RefusesOtherStores(fs::path allowed, int code) : allowed(std::move(allowed)), code(code) {}

    void write(const fs::path& path, std::string_view bytes) override {
        if (path.parent_path() / path.stem() != allowed)
            throw DiskError(path, code);
        Disk::write(path, bytes);
    }

private:
    fs::path allowed;
    int code;
};

TEST(SaveFolderGone, AWriteBackThatTheDiskRefusesIsToldAsItsOwnerTellsARefusedSave) {
    const struct {
        int code;
        const char* wandrelHears;
        const char* classicHears;
    } rows[] = {
        {EIO, "error 202", notices::PROGRESS_NOT_SAVED_REFUSED},
        {ENOSPC, "error 204", notices::PROGRESS_NOT_SAVED_FULL},
    };
    for (const auto& [code, wandrelHears, classicHears] : rows) {
        SCOPED_TRACE(testing::Message() << "error " << code);
        const ScratchFolder scratch;
        const fs::path saves = scratch.path / "saves";
        std::optional<Runtime> run;
        ASSERT_EQ(runOnClaimedFolder(run, saves), Claim::OWNED);
        const auto wandrel = stores::loadedDevice();
        wandrel->createContainer("slot_0")->putInt("level", 4);
        wandrel->sync();
        std::string wandrelHeard;
        wandrel->onRefusedWriteBack =
            unowned([&wandrelHeard](int error) { wandrelHeard = fmt::format("error {}", error); });
        stores::Classic classic;
        classic.saves.setData("level", 4);
        classic.saves.save();
        ASSERT_EQ(classic.heard, "");

        fs::remove_all(saves);
        run->provide<Disk>(std::make_shared<RefusesOtherStores>(StoreFile(saves, "game", "progress").path(), code));
        const std::shared_ptr<Store> store = Store::open("game", "progress");
        store->data().set("level", 5);
        EXPECT_EQ(store->flush(), FlushResult::FLUSHED);
        EXPECT_EQ(wandrelHeard, wandrelHears);
        EXPECT_EQ(classic.heard, classicHears);
    }
}

/// The step of making the save folder again that is refused, while it is refused. The folder's parent is made by the
/// system, not by the disk: it is refused where a link to a drive that is gone stands at its name.
enum class Again { MAKING_ITS_PARENT, MAKING, CLAIMING, LOCKING };

/// Refuses one step of making the save folder again: the folder itself, as a full or read-only file system would;
/// its claim, the folder being deleted again once it is locked; or its lock, as a file system that locks files alone.
class RefusesTheFolderAgain : public Disk {
public:
    RefusesTheFolderAgain(fs::path folder, Again step) : folder(std::move(folder)), step(step) {}

    bool refuses = true;

    void makeFolder(const fs::path& made) override {
        if (refuses && step == Again::MAKING)
            throw DiskError(made, ENOSPC);
        Disk::makeFolder(made);
    }

    void lock(int descriptor, const fs::path& path) override {
        if (refuses && path == folder && step == Again::LOCKING)
            throw DiskError(path, EBADF);
        Disk::lock(descriptor, path);
        if (refuses && path == folder && step == Again::CLAIMING)
            fs::remove(folder);
    }

private:
    fs::path folder;
    Again step;
};

// A save folder that is gone and cannot be made again, its parent included, claimed again or locked again as it was is
// logged with its path and the system's words, once however often the saves look again, and once more when it is lost
// again after it was held.
TEST(SaveFolderGone, AFolderThatCannotBeMadeClaimedOrLockedAgainIsLoggedOnceUntilItIsHeldAgain) {
    const struct {
        const char* what;
        Again step;
        const char* line;
    } rows[] = {
        {"a folder whose parent cannot be made again", Again::MAKING_ITS_PARENT,
         "Making again the save folder failed: {}: File exists"},
        {"a folder that cannot be made again", Again::MAKING,
         "Making again the save folder failed: {}: No space left on device"},
        {"a folder that cannot be claimed again", Again::CLAIMING,
         "Claiming again the save folder failed: {}: No such file or directory"},
        {"a folder that cannot be locked again", Again::LOCKING,
         "Locking again the save folder failed: {}: Bad file descriptor"},
    };
    for (const auto& [what, step, line] : rows) {
        SCOPED_TRACE(what);
        const ScratchFolder scratch;
        const fs::path drive = scratch.path / "drive";
        const fs::path saves = drive / "saves";
        std::optional<Runtime> run;
        ASSERT_EQ(runOnClaimedFolder(run, saves), Claim::OWNED);
        const std::shared_ptr<Store> store = progressSaved(1);
        std::vector<std::string> heard;
        run->provide(
            std::make_shared<StoreLog>(StoreLog{[&heard](const std::string& said) { heard.push_back(said); }}));
        const auto disk = std::make_shared<RefusesTheFolderAgain>(saves, step);
        run->provide<Disk>(disk);
        // Each save finds the folder gone: one that the run made and could not lock would stay, never taken as held.
        const auto saveWithoutTheFolder = [&](bool refused, int level) {
            fs::remove_all(saves);
            if (step == Again::MAKING_ITS_PARENT) {
                fs::remove_all(drive);
                if (refused)
                    fs::create_directory_symlink(scratch.path / "unplugged", drive);
            }
            disk->refuses = refused;
            store->data().set("level", level);
            return store->flush();
        };
        const std::string told = fmt::format(fmt::runtime(line), saves.string());

        EXPECT_EQ(saveWithoutTheFolder(true, 2), FlushResult::FAILED);
        EXPECT_EQ(saveWithoutTheFolder(true, 3), FlushResult::FAILED);
        EXPECT_EQ(heard, std::vector{told}) << "however often the saves look again";
        EXPECT_EQ(saveWithoutTheFolder(false, 4), FlushResult::FLUSHED) << "the folder is made again and held";
        EXPECT_EQ(saveWithoutTheFolder(true, 5), FlushResult::FAILED);
        EXPECT_EQ(heard, std::vector(2, told)) << "lost again once it was held";
    }
}

/// A disk that writes, but refuses every rename.
class NoRenames : public Disk {
public:
    void rename(const fs::path&, const fs::path& to) override { throw DiskError(to, EIO); }
};

TEST(SaveFolderGone, ASaveThatTheDiskRefusesIntoTheFolderMadeAgainLeavesItsWholeCopyForTheNextStart) {
    const ScratchFolder scratch;
    const fs::path saves = scratch.path / "saves";
    std::optional<Runtime> run;
    ASSERT_EQ(runOnClaimedFolder(run, saves), Claim::OWNED);
    const std::shared_ptr<Store> store = progressSaved(1);
    fs::remove_all(saves);

    run->provide<Disk>(std::make_shared<NoRenames>());
    store->data().set("level", 2);
    EXPECT_EQ(store->flush(), FlushResult::FAILED);
    // The folder made again holds no other copy: the new one, whole, is the newest.
    EXPECT_EQ(unfinished(saves), std::vector<fs::path>{"game+progress.store.new"});
    run.reset();

    ASSERT_EQ(runOnClaimedFolder(run, saves), Claim::OWNED);
    EXPECT_EQ(Store::open("game", "progress")->data(), Value::record({{"level", 2}}));
    EXPECT_EQ(unfinished(saves), std::vector<fs::path>{});
}

TEST(SaveFolderGone, ANewCopyThatASaveCutShortLeftAloneIsRead) {
    const ScratchFolder scratch;
    const fs::path saves = scratch.path / "saves";
    fs::create_directory(saves);
    {
        const Runtime run({.saveFolder = saves});
        StoreFile(saves, "game", "progress").save(Value::record({{"level", 6}}));
    }
    const fs::path current = StoreFile(saves, "game", "progress").path();
    fs::rename(current, fs::path(current) += ".new");

    const Runtime run({.saveFolder = saves});
    EXPECT_EQ(Store::open("game", "progress")->data(), Value::record({{"level", 6}}));
    EXPECT_TRUE(fs::is_regular_file(current)) << "the new copy did not take its place";
}

} // namespace
} // namespace ks::test
