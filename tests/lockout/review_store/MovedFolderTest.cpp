/*
 * Checks that a running game saves only into the folder it has claimed, even when another folder
 * turns up at the same path. Each test claims a folder, hands the claim to the runtime and then
 * moves or deletes the folder under a store. What counts is the bytes on disk as well as the
 * result that flush and clear report.
 */
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/store/SaveFolder.h"
#include "platform/store/Store.h"
#include "platform/store/StoreFile.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace ks::test {
namespace {

namespace fs = std::filesystem;
using Claim = SaveFolder::Claim;

// Maps each path below the folder to its bytes, and folders to an empty text. Comparing two such
// maps shows files that were added, removed or changed, but not one rewritten with the same bytes.
std::map<fs::path, std::string> contents(const fs::path& folder) {
    std::map<fs::path, std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        found[entry.path()] = entry.is_regular_file() ? readFile(entry.path()) : "";
    return found;
}

TEST(MovedSaveFolder, ACopyWhoseFolderWasMovedAwayWritesNothingIntoTheOneMadeAtItsName) {
    const ScratchFolder scratch;
    const fs::path saves = scratch.path / "saves";
    SaveFolder first = SaveFolder::claim(saves);
    ASSERT_EQ(first.state(), Claim::OWNED);
    // The store folder is read from the claim here because the claim is moved into the runtime on
    // the next line and must not be used afterwards.
    const Runtime run({.saveFolder = first.storeFolder()});
    Runtime::current().provide(std::make_shared<SaveFolder>(std::move(first)));
    const std::shared_ptr<Store> store = Store::open("game", "progress");
    store->data().set("level", 4);
    ASSERT_EQ(store->flush(), FlushResult::FLUSHED);

    // The folder is moved, and a second copy of the game makes and owns a new one at its name.
    fs::rename(saves, scratch.path / "moved");
    const SaveFolder second = SaveFolder::claim(saves);
    ASSERT_EQ(second.state(), Claim::OWNED);
    // Level 9 differs from the first copy's 4 and 5, so a write by the first copy would change the
    // bytes compared below.
    StoreFile(saves, "game", "progress").save(Value::record({{"level", 9}}));
    const auto before = contents(saves);

    store->data().set("level", 5);
    EXPECT_NE(store->flush(), FlushResult::FLUSHED) << "a save into a folder that another copy owns passed for kept";
    EXPECT_NE(store->clear(), FlushResult::FLUSHED);
    EXPECT_EQ(contents(saves), before) << "the first copy wrote into the second copy's folder";

    // Moved back, it is the first copy's again.
    fs::rename(saves, scratch.path / "other");
    // The second copy's folder had to leave the name first. The same store object then saves
    // again, so the refusals above must not have shut it for good.
    fs::rename(scratch.path / "moved", saves);
    EXPECT_EQ(store->flush(), FlushResult::FLUSHED);
}

TEST(MovedSaveFolder, AFolderDeletedWhileTheGameRunsIsMadeAgainByTheNextSaveAndHeldAsTheOneBefore) {
    const ScratchFolder scratch;
    const fs::path saves = scratch.path / "saves";
    SaveFolder first = SaveFolder::claim(saves);
    ASSERT_EQ(first.state(), Claim::OWNED);
    const Runtime run({.saveFolder = first.storeFolder()});
    Runtime::current().provide(std::make_shared<SaveFolder>(std::move(first)));
    const std::shared_ptr<Store> store = Store::open("game", "progress");
    store->data().set("level", 4);
    ASSERT_EQ(store->flush(), FlushResult::FLUSHED);

    fs::remove_all(saves);
    store->data().set("level", 5);
    // The first save finds no copy to keep as the one before, and says so.
    store->flush();
    EXPECT_EQ(store->flush(), FlushResult::FLUSHED);
    // A separate StoreFile reads the folder again, so this checks what reached the disk and not
    // what the store holds in memory.
    EXPECT_EQ(StoreFile(saves, "game", "progress").load().data, Value::record({{"level", 5}}));
    // A new claim is refused only if the running game took hold of the remade folder; the hold on
    // the deleted one would not cover it.
    EXPECT_EQ(SaveFolder::claim(saves).state(), Claim::IN_USE) << "the folder made again is not held";
}

TEST(MovedSaveFolder, AStoreFirstOpenedWhileTheFolderIsAwayNeitherTouchesTheFolderAtItsNameNorSavesOverItsOwnCopy) {
    const ScratchFolder scratch;
    const fs::path saves = scratch.path / "saves";
    SaveFolder first = SaveFolder::claim(saves);
    ASSERT_EQ(first.state(), Claim::OWNED);
    const Runtime run({.saveFolder = first.storeFolder()});
    // This save is written before the folder moves and before a store is opened, so it is the copy
    // that the store never gets to read.
    StoreFile(saves, "game", "progress").save(Value::record({{"level", 7}}));
    Runtime::current().provide(std::make_shared<SaveFolder>(std::move(first)));

    fs::rename(saves, scratch.path / "moved");
    const SaveFolder second = SaveFolder::claim(saves);
    ASSERT_EQ(second.state(), Claim::OWNED);
    // The text is no valid save, so a store that took this file for its own could set it aside or
    // replace it, and the comparison with the earlier contents would show that.
    writeFile(StoreFile(saves, "game", "progress").path(), "the second copy's, which it cannot read");
    const auto before = contents(saves);
    const std::shared_ptr<Store> store = Store::open("game", "progress");
    EXPECT_EQ(contents(saves), before) << "opening a store changed the second copy's folder";

    // Once the folder is back, what was never read of it is not saved over it.
    fs::rename(saves, scratch.path / "other");
    fs::rename(scratch.path / "moved", saves);
    // The bytes are taken after the folder is back, so they are those of level 7. Neither the
    // flush nor the clear below may alter them.
    const std::string kept = readFile(StoreFile(saves, "game", "progress").path());
    store->data().set("shots", 1);
    EXPECT_NE(store->flush(), FlushResult::FLUSHED);
    EXPECT_NE(store->clear(), FlushResult::FLUSHED);
    EXPECT_EQ(readFile(StoreFile(saves, "game", "progress").path()), kept);
}

} // namespace
} // namespace ks::test
