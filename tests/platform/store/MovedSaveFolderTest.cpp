#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/store/SaveFolder.h"
#include "platform/store/Store.h"
#include "platform/store/StoreFile.h"
#include "support/ClaimedFolder.h"
#include "support/FolderContents.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace ks::test {
namespace {

namespace fs = std::filesystem;
using Claim = SaveFolder::Claim;

/// A run of the game that owns its save folder, as `main` claims it.
struct MovedSaveFolder : testing::Test {
    MovedSaveFolder() { EXPECT_EQ(runOnClaimedFolder(run, saves), Claim::OWNED); }

    /// A store of this run, with a first save kept.
    static std::shared_ptr<Store> openAndSave() {
        const std::shared_ptr<Store> store = Store::open("game", "progress");
        store->data().set("level", 4);
        EXPECT_EQ(store->flush(), FlushResult::FLUSHED);
        return store;
    }

    const ScratchFolder scratch;
    const fs::path saves = scratch.path / "saves";
    std::optional<Runtime> run;
};

TEST_F(MovedSaveFolder, ACopyWhoseFolderWasMovedAwayWritesNothingIntoTheOneMadeAtItsName) {
    const std::shared_ptr<Store> store = openAndSave();

    // The folder is moved, and a second copy of the game makes and owns a new one at its name.
    fs::rename(saves, scratch.path / "moved");
    const SaveFolder second = SaveFolder::claim(saves);
    ASSERT_EQ(second.state(), Claim::OWNED);
    StoreFile(saves, "game", "progress").save(Value::record({{"level", 9}}));
    const auto before = folderContents(saves);

    store->data().set("level", 5);
    EXPECT_NE(store->flush(), FlushResult::FLUSHED) << "a save into a folder that another copy owns passed for kept";
    EXPECT_NE(store->clear(), FlushResult::FLUSHED);
    EXPECT_EQ(folderContents(saves), before) << "the first copy wrote into the second copy's folder";

    // Moved back, it is the first copy's again.
    fs::rename(saves, scratch.path / "other");
    fs::rename(scratch.path / "moved", saves);
    EXPECT_EQ(store->flush(), FlushResult::FLUSHED);
}

TEST_F(MovedSaveFolder, AFolderDeletedWhileTheGameRunsIsMadeAgainByTheNextSaveAndHeldAsTheOneBefore) {
    const std::shared_ptr<Store> store = openAndSave();

    fs::remove_all(saves);
    store->data().set("level", 5);
    EXPECT_EQ(store->flush(), FlushResult::FLUSHED) << "the first save after the folder was deleted";
    EXPECT_EQ(StoreFile(saves, "game", "progress").load().data, Value::record({{"level", 5}}));
    EXPECT_EQ(SaveFolder::claim(saves).state(), Claim::IN_USE) << "the folder made again is not held";
}

TEST_F(MovedSaveFolder, AStoreFirstOpenedWhileTheFolderIsAwayNeitherTouchesTheFolderAtItsNameNorSavesOverItsOwnCopy) {
    StoreFile(saves, "game", "progress").save(Value::record({{"level", 7}}));

    fs::rename(saves, scratch.path / "moved");
    const SaveFolder second = SaveFolder::claim(saves);
    ASSERT_EQ(second.state(), Claim::OWNED);
    writeFile(StoreFile(saves, "game", "progress").path(), "the second copy's, which it cannot read");
    const auto before = folderContents(saves);
    const std::shared_ptr<Store> store = Store::open("game", "progress");
    EXPECT_EQ(folderContents(saves), before) << "opening a store changed the second copy's folder";

    // Once the folder is back, what was never read of it is not saved over it.
    fs::rename(saves, scratch.path / "other");
    fs::rename(scratch.path / "moved", saves);
    const std::string kept = readFile(StoreFile(saves, "game", "progress").path());
    store->data().set("shots", 1);
    EXPECT_NE(store->flush(), FlushResult::FLUSHED);
    EXPECT_NE(store->clear(), FlushResult::FLUSHED);
    EXPECT_EQ(readFile(StoreFile(saves, "game", "progress").path()), kept);
}

} // namespace
} // namespace ks::test
