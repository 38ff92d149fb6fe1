#include "support/ClaimedFolder.h"
#include "support/EveryStore.h"
#include "support/FolderContents.h"
#include "support/FolderLocklessDisk.h"
#include "support/ScratchFolder.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace ks::test {
namespace {

namespace fs = std::filesystem;
using Claim = SaveFolder::Claim;

/// Names in the folder that end in `.new`.
std::vector<fs::path> unfinished(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& [entry, bytes] : folderContents(folder))
        if (entry.extension() == ".new")
            found.push_back(entry.filename());
    return found;
}

TEST(SaveFolderGone, AFolderThatCannotItselfBeLockedIsMadeAgainLockedAndGivenEveryStoreThatTheRunHolds) {
    for (const StoreKind& saved : EVERY_STORE) {
        const ScratchFolder scratch;
        const fs::path saves = scratch.path / "saves";
        FolderLocklessDisk network(EBADF, true);
        std::optional<Runtime> run;
        ASSERT_EQ(runOnClaimedFolder(run, saves, network), Claim::OWNED);
        ASSERT_NO_FATAL_FAILURE(saveEveryStore(4));

        fs::remove_all(saves);
        EXPECT_EQ(saved.save(5), "") << saved.name;
        EXPECT_EQ(unfinished(saves), std::vector<fs::path>{}) << saved.name;
        // `saves.lock` is all that such a folder is locked by, and it went with the folder.
        FolderLocklessDisk secondCopys(EBADF, true);
        EXPECT_EQ(SaveFolder::claim(saves, secondCopys).state(), Claim::IN_USE) << saved.name;
        run.reset();

        ASSERT_EQ(runOnClaimedFolder(run, saves, network), Claim::OWNED);
        expectOnlyItsSaveChanged(saved, 5, 4);
    }
}

/// When, in the first save made on it, a disk deletes the save folder.
enum class Moment {
    /// Once its new copy is written, while it is synced.
    WHILE_SYNCED,
    /// Once its current copy has become the previous one, before the new copy takes the current one's name: the rename
    /// that follows finds no folder.
    BETWEEN_RENAMES,
};

class DeletedDuringASave : public Disk {
public:
    DeletedDuringASave(fs::path folder, Moment moment) : folder(std::move(folder)), moment(moment) {}

    void write(const fs::path& path, std::string_view bytes) override {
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
    } rows[] = {
        {"while its new copy is synced", Moment::WHILE_SYNCED},
        {"between its renames", Moment::BETWEEN_RENAMES},
    };
    for (const auto& [when, moment] : rows)
        for (const StoreKind& saved : EVERY_STORE) {
            SCOPED_TRACE(testing::Message() << saved.name << ", its folder deleted " << when);
            const ScratchFolder scratch;
            const fs::path saves = scratch.path / "saves";
            std::optional<Runtime> run;
            ASSERT_EQ(runOnClaimedFolder(run, saves), Claim::OWNED);
            ASSERT_NO_FATAL_FAILURE(saveEveryStore(4));

            run->provide<Disk>(std::make_shared<DeletedDuringASave>(saves, moment));
            EXPECT_EQ(saved.save(5), "");
            ASSERT_TRUE(fs::is_directory(saves)) << "the folder was not made again";
            EXPECT_EQ(unfinished(saves), std::vector<fs::path>{});
            run.reset();

            ASSERT_EQ(runOnClaimedFolder(run, saves), Claim::OWNED);
            expectOnlyItsSaveChanged(saved, 5, 4);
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

} // namespace
} // namespace ks::test
