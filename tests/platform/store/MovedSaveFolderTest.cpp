#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/store/SaveFolder.h"
#include "platform/store/Store.h"
#include "platform/store/StoreFile.h"
#include "support/ClaimedFolder.h"
#include "support/EveryStore.h"
#include "support/FolderContents.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace ks::test {
namespace {

namespace fs = std::filesystem;
using Claim = SaveFolder::Claim;

bool says(const std::string& heard, std::string_view words) {
    return heard.find(words) != std::string::npos;
}

/// A run of the game that owns its save folder, as `main` claims it, whose folder may be moved away while it plays
/// and another copy of the game make one at its name.
struct MovedAway {
    MovedAway() { EXPECT_EQ(runOnClaimedFolder(run, saves), Claim::OWNED); }

    /// The other copy's folder, with its own progress in each store.
    SaveFolder secondCopy() const {
        fs::rename(saves, moved);
        SaveFolder second = SaveFolder::claim(saves);
        EXPECT_EQ(second.state(), Claim::OWNED);
        for (const StoreKind& kind : EVERY_STORE)
            StoreFile(saves, kind.module, kind.storeName).save(Value::record({{"the second copy's", true}}));
        return second;
    }

    /// The second copy's folder goes, and the first one's comes back.
    void moveBack() const {
        fs::remove_all(saves);
        fs::rename(moved, saves);
    }

    const ScratchFolder scratch;
    const fs::path saves = scratch.path / "saves";
    const fs::path moved = scratch.path / "moved";
    std::optional<Runtime> run;
};

struct MovedSaveFolder : testing::Test, MovedAway {};

TEST_F(MovedSaveFolder, AFolderThatAnotherCopyMadeAndLeftIsLeftAloneAndEverySaveIsToldWhy) {
    for (const StoreKind& kind : EVERY_STORE) {
        MovedAway game;
        ASSERT_EQ(kind.save(1), "") << kind.name;

        std::optional<SaveFolder> second = game.secondCopy();
        const auto before = folderContents(game.saves);
        const std::string whileItRuns = kind.save(2);
        EXPECT_NE(whileItRuns, "") << kind.name;
        if (kind.hearsWhy)
            EXPECT_TRUE(says(whileItRuns, "another copy of the game")) << kind.name << ": " << whileItRuns;

        // The second copy ends: its progress is still not this run's to save over.
        second.reset();
        const std::string onceItEnded = kind.save(3);
        EXPECT_NE(onceItEnded, "") << kind.name << ": saved over the other copy's progress";
        if (kind.hearsWhy)
            EXPECT_TRUE(says(onceItEnded, "moved away")) << kind.name << ": " << onceItEnded;
        EXPECT_EQ(folderContents(game.saves), before) << kind.name << ": wrote into the other copy's folder";

        game.moveBack();
        EXPECT_EQ(kind.save(4), "") << kind.name;
    }
}

/// A disk on which the save folder is moved away, and another copy's folder made at its name, while the first new
/// copy that it writes is synced.
class ReplacedWhileSyncing : public Disk {
public:
    explicit ReplacedWhileSyncing(const MovedAway& game) : game(game) {}

    void write(const fs::path& path, std::string_view bytes) override {
        Disk::write(path, bytes);
        if (std::exchange(replaced, true))
            return;
        fs::rename(game.saves, game.moved);
        fs::create_directories(game.saves);
        for (const StoreKind& kind : EVERY_STORE)
            writeFile(StoreFile(game.saves, kind.module, kind.storeName).path(), "the second copy's");
    }

private:
    const MovedAway& game;
    bool replaced = false;
};

TEST_F(MovedSaveFolder, AFolderReplacedWhileASaveIsSyncedIsLeftAlone) {
    for (const StoreKind& kind : EVERY_STORE) {
        MovedAway game;
        ASSERT_EQ(kind.save(1), "") << kind.name;
        game.run->provide<Disk>(std::make_shared<ReplacedWhileSyncing>(game));
        const std::string heard = kind.save(2);
        EXPECT_NE(heard, "") << kind.name;
        if (kind.hearsWhy)
            EXPECT_TRUE(says(heard, "moved away")) << kind.name << ": " << heard;
        std::map<fs::path, std::string> theSecondCopys;
        for (const StoreKind& each : EVERY_STORE)
            theSecondCopys[StoreFile(game.saves, each.module, each.storeName).path()] = "the second copy's";
        EXPECT_EQ(folderContents(game.saves), theSecondCopys) << kind.name;
    }
}

TEST_F(MovedSaveFolder, AStoreOpenedWhileTheFolderWasAwayIsReadOnceItIsBackUnlessItChanged) {
    for (const StoreKind& kind : EVERY_STORE) {
        for (const bool changed : {false, true}) {
            MovedAway game;
            ASSERT_EQ(kind.save(7), "") << kind.name;
            // Opened afresh in a new run, while its folder is away.
            game.run.reset();
            runOnClaimedFolder(game.run, game.saves);
            {
                const SaveFolder second = game.secondCopy();
                EXPECT_EQ(kind.read(), std::nullopt) << kind.name;
                if (changed)
                    EXPECT_NE(kind.save(8), "") << kind.name;
            }
            game.moveBack();

            if (!changed) {
                EXPECT_EQ(kind.read(), 7) << kind.name << ": the saves were not read once the folder was back";
                EXPECT_EQ(kind.save(9), "") << kind.name;
                continue;
            }
            const std::string heard = kind.save(9);
            EXPECT_NE(heard, "") << kind.name << ": saved over what it never read";
            if (kind.hearsWhy)
                EXPECT_TRUE(says(heard, "away when the saves were read")) << kind.name << ": " << heard;
            game.run.reset();
            runOnClaimedFolder(game.run, game.saves);
            EXPECT_EQ(kind.read(), 7) << kind.name;
        }
    }
}

TEST_F(MovedSaveFolder, TheRecordThatAClassicGameHoldsIsTheOneReadOnceTheFolderIsBack) {
    MovedAway game;
    ASSERT_EQ(stores::saveClassic(7), "");
    game.run.reset();
    runOnClaimedFolder(game.run, game.saves);
    utils::SaveUtil saves{std::string(stores::EDITION)};
    std::string heard;
    saves.tellPlayer = unowned([&heard](const utils::SaveUtil::Notice& notice) { heard = notice.text; });
    {
        const SaveFolder second = game.secondCopy();
        saves.init(stores::CLASSIC);
    }
    // Game 2 keeps the store's whole record, which its changes reach.
    Value held = saves.getData();
    game.moveBack();
    saves.save();
    EXPECT_EQ(heard, "");
    EXPECT_EQ(held["level"], 7) << "the record held is not the one read";
    held.set("level", 8);
    saves.save();
    EXPECT_EQ(heard, "");

    game.run.reset();
    runOnClaimedFolder(game.run, game.saves);
    EXPECT_EQ(stores::readClassic(), 8);
}

TEST_F(MovedSaveFolder, ACopyWhoseFolderWasMovedAwayWritesNothingIntoTheOneMadeAtItsName) {
    const std::shared_ptr<Store> store = progressSaved(4);

    // The folder is moved, and a second copy of the game makes and owns a new one at its name.
    fs::rename(saves, moved);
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
    fs::rename(moved, saves);
    EXPECT_EQ(store->flush(), FlushResult::FLUSHED);
}

TEST_F(MovedSaveFolder, AStoreFirstOpenedWhileTheFolderIsAwayNeitherTouchesTheFolderAtItsNameNorSavesOverItsOwnCopy) {
    StoreFile(saves, "game", "progress").save(Value::record({{"level", 7}}));

    fs::rename(saves, moved);
    const SaveFolder second = SaveFolder::claim(saves);
    ASSERT_EQ(second.state(), Claim::OWNED);
    writeFile(StoreFile(saves, "game", "progress").path(), "the second copy's, which it cannot read");
    const auto before = folderContents(saves);
    const std::shared_ptr<Store> store = Store::open("game", "progress");
    EXPECT_EQ(folderContents(saves), before) << "opening a store changed the second copy's folder";

    // Once the folder is back, what was never read of it is not saved over it.
    fs::rename(saves, scratch.path / "other");
    fs::rename(moved, saves);
    const std::string kept = readFile(StoreFile(saves, "game", "progress").path());
    store->data().set("shots", 1);
    EXPECT_NE(store->flush(), FlushResult::FLUSHED);
    EXPECT_NE(store->clear(), FlushResult::FLUSHED);
    EXPECT_EQ(readFile(StoreFile(saves, "game", "progress").path()), kept);
}

} // namespace
} // namespace ks::test
