#include "platform/store/StoreFile.h"
#include "support/ClaimedFolder.h"
#include "support/EveryStore.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace ks::test {
namespace {

namespace fs = std::filesystem;

/// The files in a folder whose names end in `.new`.
std::vector<fs::path> unfinished(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".new")
            found.push_back(entry.path().filename());
    return found;
}

TEST(DeletedSaveFolder, TheFirstSaveOfEveryStoreWritesWhatTheGameHoldsIntoTheFolderMadeAgain) {
    for (const StoreKind& kind : EVERY_STORE) {
        const ScratchFolder scratch;
        const fs::path saves = scratch.path / "saves";
        std::optional<Runtime> run;
        ASSERT_EQ(runOnClaimedFolder(run, saves), SaveFolder::Claim::OWNED);
        ASSERT_EQ(kind.save(1), "") << kind.name;
        ASSERT_EQ(kind.save(2), "") << kind.name;

        fs::remove_all(saves);
        EXPECT_EQ(kind.save(3), "") << kind.name << ": the first save after the folder was deleted";
        EXPECT_EQ(unfinished(saves), std::vector<fs::path>{}) << kind.name;
        run.reset();

        ASSERT_EQ(runOnClaimedFolder(run, saves), SaveFolder::Claim::OWNED);
        EXPECT_EQ(kind.read(), 3) << kind.name << ": the next start";
    }
}

TEST(DeletedSaveFolder, TheFirstSaveIntoTheFolderMadeAgainWritesBackEveryStoreThatTheRunHolds) {
    for (const StoreKind& saved : EVERY_STORE) {
        const ScratchFolder scratch;
        const fs::path saves = scratch.path / "saves";
        std::optional<Runtime> run;
        runOnClaimedFolder(run, saves);
        ASSERT_NO_FATAL_FAILURE(saveEveryStore(4));

        fs::remove_all(saves);
        EXPECT_EQ(saved.save(5), "") << saved.name;
        run.reset();

        runOnClaimedFolder(run, saves);
        expectOnlyItsSaveChanged(saved, 5, 4);
    }
}

/// A disk that writes, but refuses every rename.
class NoRenames : public Disk {
public:
    void rename(const fs::path&, const fs::path& to) override { throw DiskError(to, EIO); }
};

TEST(DeletedSaveFolder, ASaveThatTheDiskRefusesLeavesNoNewCopyBehind) {
    const ScratchFolder scratch;
    const fs::path saves = scratch.path / "saves";
    std::optional<Runtime> run;
    runOnClaimedFolder(run, saves);
    const std::shared_ptr<Store> store = Store::open("game", "progress");
    store->data().set("level", 1);
    ASSERT_EQ(store->flush(), FlushResult::FLUSHED);
    fs::remove_all(saves);

    run->provide<Disk>(std::make_shared<NoRenames>());
    store->data().set("level", 2);
    EXPECT_EQ(store->flush(), FlushResult::FAILED);
    EXPECT_EQ(unfinished(saves), std::vector<fs::path>{});
}

TEST(DeletedSaveFolder, ANewCopyThatASaveCutShortLeftAloneIsRead) {
    const ScratchFolder scratch;
    const fs::path saves = scratch.path / "saves";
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
