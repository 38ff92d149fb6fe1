#include "platform/store/StoreFile.h"
#include "support/ClaimedFolder.h"
#include "support/EveryStore.h"
#include "support/ScratchFolder.h"
#include "support/SteppedDisk.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace ks::test {
namespace {

namespace fs = std::filesystem;
using Claim = SaveFolder::Claim;
using Fault = SteppedDisk::Fault;

/// The level that every store holds before the save, and the one that the save keeps; an older copy holds 3.
constexpr int BEFORE = 4;
constexpr int SAVED = 5;

/// A run on `saves` whose every store holds `BEFORE`, with an older save in its previous copy, and whose store of
/// `kind` is open through `disk`. Gives the run.
void startOnSavedStores(std::optional<Runtime>& run, const fs::path& saves, const StoreKind& kind,
                        const std::shared_ptr<SteppedDisk>& disk) {
    ASSERT_EQ(runOnClaimedFolder(run, saves), Claim::OWNED);
    ASSERT_NO_FATAL_FAILURE(saveEveryStore(BEFORE - 1));
    ASSERT_NO_FATAL_FAILURE(saveEveryStore(BEFORE));
    ASSERT_EQ(runOnClaimedFolder(run, saves), Claim::OWNED);
    run->provide<Disk>(disk);
    ASSERT_EQ(kind.read(), BEFORE);
}

// Each step of a save of each kind of store is failed with an I/O error, and, in another run, the run is ended there,
// or just after the save, losing what was not synced: the next start reads the copy before the save or the new one,
// never an older one and never damage, and a save that was told done, or that stopped once the current copy had moved,
// is the one read.
TEST(SaveSteps, ASaveFailedOrCutShortAtAnyStepLeavesTheCopyBeforeItOrTheNewOne) {
    for (const StoreKind& kind : EVERY_STORE) {
        int steps = 0;
        {
            const ScratchFolder scratch;
            std::optional<Runtime> run;
            const auto disk = std::make_shared<SteppedDisk>();
            ASSERT_NO_FATAL_FAILURE(startOnSavedStores(run, scratch.path / "saves", kind, disk));
            const int before = disk->steps();
            ASSERT_EQ(kind.save(SAVED), "") << kind.name;
            steps = disk->steps() - before;
        }
        ASSERT_GT(steps, 0) << kind.name;
        // The step after the last is the run's end once the save was told done.
        for (int step = 1; step <= steps + 1; ++step)
            for (const Fault fault : {Fault::FAIL, Fault::END}) {
                if (step > steps && fault == Fault::FAIL)
                    continue;
                SCOPED_TRACE(fmt::format("{}, its save {} at step {} of {}", kind.name,
                                         fault == Fault::FAIL ? "failed" : "ended", step, steps));
                const ScratchFolder scratch;
                const fs::path saves = scratch.path / "saves";
                std::optional<Runtime> run;
                const auto disk = std::make_shared<SteppedDisk>();
                ASSERT_NO_FATAL_FAILURE(startOnSavedStores(run, saves, kind, disk));
                disk->faultAt(step, fault);
                const std::string heard = kind.save(SAVED);
                EXPECT_EQ(disk->faulted(), step <= steps);
                run.reset();
                if (fault == Fault::END)
                    disk->loseWhatWasNotSynced();
                // Stopped once the current copy had moved, the save left its new copy as the newest.
                const bool currentMoved = !fs::exists(StoreFile(saves, kind.module, kind.storeName).path());

                ASSERT_EQ(runOnClaimedFolder(run, saves), Claim::OWNED);
                EXPECT_FALSE(kind.toldOfDamage());
                const std::optional<int> found = kind.read();
                EXPECT_TRUE(found == BEFORE || found == SAVED) << "found " << found.value_or(-1);
                if (heard.empty() || currentMoved)
                    EXPECT_EQ(found, SAVED) << (heard.empty() ? "a save told done is lost" : "the newest copy is lost");
                for (const StoreKind& other : EVERY_STORE)
                    if (&other != &kind)
                        EXPECT_EQ(other.read(), BEFORE) << other.name;
            }
    }
}

// A save refused once the current copy had moved leaves its new copy as the newest. The next save of the same run,
// failed or cut short at any of its steps, still leaves that copy or its own for the next start, never the older one.
TEST(SaveSteps, ASaveAfterOneStoppedBetweenItsRenamesKeepsTheNewestCopyAtEachOfItsSteps) {
    constexpr int LATER = SAVED + 1;
    for (const StoreKind& kind : EVERY_STORE) {
        const auto currentPath = [&](const fs::path& saves) {
            return StoreFile(saves, kind.module, kind.storeName).path();
        };
        // A run whose save of `SAVED` was refused at `step`, if it has so many; gives whether its current copy had
        // moved by then.
        const auto refuseFirstSave = [&](std::optional<Runtime>& run, const fs::path& saves,
                                         const std::shared_ptr<SteppedDisk>& disk, int step, bool& moved) {
            ASSERT_NO_FATAL_FAILURE(startOnSavedStores(run, saves, kind, disk));
            disk->faultAt(step, Fault::FAIL);
            const std::string heard = kind.save(SAVED);
            EXPECT_EQ(heard.empty(), !disk->faulted()) << "a refused save is told";
            moved = !fs::exists(currentPath(saves));
        };

        // The last rename of the save is refused: its current copy has become the previous one, and the folder was
        // synced since. (Refused at that sync, the rename would not last.)
        int lastRenameRefused = 0;
        for (int first = 1;; ++first) {
            const ScratchFolder scratch;
            std::optional<Runtime> run;
            const auto disk = std::make_shared<SteppedDisk>();
            bool moved = false;
            ASSERT_NO_FATAL_FAILURE(refuseFirstSave(run, scratch.path / "saves", disk, first, moved));
            if (!disk->faulted())
                break;
            if (moved)
                lastRenameRefused = first;
        }
        ASSERT_GT(lastRenameRefused, 0) << kind.name << ": no refused step leaves the current copy moved";
        int steps = 0;
        {
            const ScratchFolder scratch;
            std::optional<Runtime> run;
            const auto disk = std::make_shared<SteppedDisk>();
            bool moved = false;
            ASSERT_NO_FATAL_FAILURE(refuseFirstSave(run, scratch.path / "saves", disk, lastRenameRefused, moved));
            const int before = disk->steps();
            ASSERT_EQ(kind.save(LATER), "") << kind.name;
            steps = disk->steps() - before;
        }
        for (int step = 1; step <= steps + 1; ++step)
            for (const Fault fault : {Fault::FAIL, Fault::END}) {
                if (step > steps && fault == Fault::FAIL)
                    continue;
                SCOPED_TRACE(fmt::format("{}, the next save {} at step {} of {}", kind.name,
                                         fault == Fault::FAIL ? "failed" : "ended", step, steps));
                const ScratchFolder scratch;
                const fs::path saves = scratch.path / "saves";
                std::optional<Runtime> run;
                const auto disk = std::make_shared<SteppedDisk>();
                bool moved = false;
                ASSERT_NO_FATAL_FAILURE(refuseFirstSave(run, saves, disk, lastRenameRefused, moved));
                disk->faultAt(step, fault);
                const std::string heard = kind.save(LATER);
                run.reset();
                if (fault == Fault::END)
                    disk->loseWhatWasNotSynced();

                ASSERT_EQ(runOnClaimedFolder(run, saves), Claim::OWNED);
                EXPECT_FALSE(kind.toldOfDamage());
                const std::optional<int> found = kind.read();
                EXPECT_TRUE(found == SAVED || found == LATER) << "found " << found.value_or(-1);
                if (heard.empty())
                    EXPECT_EQ(found, LATER) << "a save told done is lost";
            }
    }
}

} // namespace
} // namespace ks::test
