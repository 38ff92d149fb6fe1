/*
 * Covers saves whose folder vanishes under them: the folder is made and locked again, and the
 * other open stores are written back into it. Both tests claim a folder, fill several stores and
 * then provide a disk that misbehaves on writes. The first deletes the folder in the middle of a
 * save and expects nothing to be lost. The second lets one store through and refuses the rest, and
 * expects each refused owner to be told.
 */
#include "support/ClaimedFolder.h"
#include "support/EveryStore.h"
#include "support/ScratchFolder.h"

#include <cerrno>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <utility>

namespace ks::test {
namespace {

namespace fs = std::filesystem;
using Claim = SaveFolder::Claim;

/// Names in the folder that end in `.new`.
std::vector<fs::path> unfinished(const fs::path& folder) {
    // The extension is only what follows the last dot, so `game+progress.store.new` counts and
    // `game+progress.store` does not.
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".new")
            found.push_back(entry.path().filename());
    return found;
}

/// Deletes the save folder once, just before the first new copy is written into it: after the save has found its
/// folder held, and before anything of the save is in it.
class DeletedBeforeTheWrite : public Disk {
public:
    explicit DeletedBeforeTheWrite(fs::path folder) : folder(std::move(folder)) {}

    void write(const fs::path& path, std::string_view bytes) override {
        // The flag is set before the folder goes, so the deletion happens once and the save made
        // again can succeed.
        if (!std::exchange(deleted, true))
            fs::remove_all(folder);
        // The first time, this runs with the folder already gone and has to fail: a write that
        // made the folder itself would leave it without its lock.
        Disk::write(path, bytes);
    }

private:
    fs::path folder;
    bool deleted = false;
};

TEST(StoreWrite, NeverMakesItsFolderSoAFolderDeletedJustBeforeItIsMadeAgainLockedWithEveryStore) {
    for (const StoreKind& saved : EVERY_STORE) {
        SCOPED_TRACE(saved.name);
        const ScratchFolder scratch;
        const fs::path saves = scratch.path / "saves";
        std::optional<Runtime> run;
        ASSERT_EQ(runOnClaimedFolder(run, saves), Claim::OWNED);
        ASSERT_NO_FATAL_FAILURE(saveEveryStore(4));

        run->provide<Disk>(std::make_shared<DeletedBeforeTheWrite>(saves));
        EXPECT_EQ(saved.save(5), "") << "the save in which the folder went";
        ASSERT_TRUE(fs::is_directory(saves)) << "the folder was not made again";
        // `run` still holds its claim, so a second claim must be turned away. An unlocked folder
        // would be granted instead.
        EXPECT_EQ(SaveFolder::claim(saves).state(), Claim::IN_USE) << "a second copy of the game is let in";
        EXPECT_EQ(saved.save(6), "") << "a later save";
        EXPECT_EQ(unfinished(saves), std::vector<fs::path>{});
        // Gives up the claim; otherwise the next one would find the folder in use.
        run.reset();

        ASSERT_EQ(runOnClaimedFolder(run, saves), Claim::OWNED);
        // The other stores still hold 4 although their files were deleted with the folder, so they
        // must have been written back.
        expectOnlyItsSaveChanged(saved, 6, 4);
    }
}

/// Refuses to write every file but those of one store, with one error.
class RefusesOtherStores : public Disk {
public:
    RefusesOtherStores(fs::path allowed, int code) : allowed(std::move(allowed)), code(code) {}

    void write(const fs::path& path, std::string_view bytes) override {
        // Dropping the last extension turns `game+progress.store.new` into the store's own path,
        // which is what `allowed` holds.
        if (path.parent_path() / path.stem() != allowed)
            throw DiskError(path, code);
        Disk::write(path, bytes);
    }

private:
    fs::path allowed;
    int code;
};

TEST(StoreWrite, AWriteBackThatTheDiskRefusesIsToldAsItsOwnerTellsARefusedSave) {
    const struct {
        int code;
        const char* wandrelHears;
        const char* classicHears;
    } rows[] = {
        {EIO, "error 202", "Your progress could not be saved: the disk refused it."},
        {ENOSPC, "error 204", "Your progress could not be saved: the disk is full."},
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
        // Runs only for a refused write-back, so the text stays empty if the refusal is never
        // passed on.
        wandrel->onRefusedWriteBack =
            unowned([&wandrelHeard](int error) { wandrelHeard = fmt::format("error {}", error); });
        stores::Classic classic;
        classic.saves.setData("level", 4);
        classic.saves.save();
        // Nothing heard so far, so what is heard later comes from the write-back and not from this
        // save.
        ASSERT_EQ(classic.heard, "");

        // With the folder gone, the next save of any store has to make it again and write the
        // others back.
        fs::remove_all(saves);
        run->provide<Disk>(std::make_shared<RefusesOtherStores>(StoreFile(saves, "game", "progress").path(), code));
        const std::shared_ptr<Store> store = Store::open("game", "progress");
        store->data().set("level", 5);
        // The save succeeds because its own file was let through; the refusals belong to the other
        // stores and are told to their owners.
        EXPECT_EQ(store->flush(), FlushResult::FLUSHED);
        EXPECT_EQ(wandrelHeard, wandrelHears);
        EXPECT_EQ(classic.heard, classicHears);
    }
}

} // namespace
} // namespace ks::test
