#include "platform/store/StoreFile.h"
#include "support/ClaimedFolder.h"
#include "support/EveryStore.h"
#include "support/ScratchFolder.h"
#include "support/SteppedDisk.h"

#include <fmt/format.h>
#include <functional>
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
// is the one read. A save refused while the current copy is still in its place leaves no new copy beside it.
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
                const StoreFile file(saves, kind.module, kind.storeName);
                if (fault == Fault::FAIL && fs::exists(file.path()))
                    EXPECT_FALSE(fs::exists(file.path().string() + ".new"))
                        << "a save refused before the current copy moved left its new copy";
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

/// How a whole new copy with no current copy beside it came to be the newest, in the run that goes on from there.
enum class Unfinished {
    /// The last rename of a save of `SAVED` was refused.
    BY_A_SAVE,
    /// Left so by a save of an earlier run, it could not be renamed into place by this run's opening.
    AT_THE_OPENING,
};

/// Runs with one store of `kind` whose newest copy, holding `SAVED`, is a whole new one with no current copy beside
/// it, left as `how` says, and whose previous copy holds `BEFORE`.
class UnfinishedCopy {
public:
    UnfinishedCopy(const StoreKind& kind, Unfinished how) : kind(kind), how(how) {}

    /// Starts `run` on `saves` in that state, through `disk`. The steps that make it are found by the first start.
    void start(std::optional<Runtime>& run, const fs::path& saves, const std::shared_ptr<SteppedDisk>& disk) {
        if (!lastRename)
            ASSERT_NO_FATAL_FAILURE(findSteps());
        if (how == Unfinished::BY_A_SAVE) {
            bool left = false;
            ASSERT_NO_FATAL_FAILURE(refuseLastRename(run, saves, disk, lastRename, left));
            return;
        }
        bool left = false;
        ASSERT_NO_FATAL_FAILURE(refuseOpeningRename(run, saves, disk, openingRename, left));
    }

private:
    fs::path current(const fs::path& saves) const { return StoreFile(saves, kind.module, kind.storeName).path(); }

    /// Whether the folder holds a new copy and no current one.
    bool leftUnfinished(const fs::path& saves) const {
        return fs::exists(current(saves).string() + ".new") && !fs::exists(current(saves));
    }

    void refuseLastRename(std::optional<Runtime>& run, const fs::path& saves, const std::shared_ptr<SteppedDisk>& disk,
                          int step, bool& left) const {
        ASSERT_NO_FATAL_FAILURE(startOnSavedStores(run, saves, kind, disk));
        disk->faultAt(step, Fault::FAIL);
        EXPECT_EQ(kind.save(SAVED).empty(), !disk->faulted()) << "a refused save is told";
        left = leftUnfinished(saves);
    }

    void refuseOpeningRename(std::optional<Runtime>& run, const fs::path& saves,
                             const std::shared_ptr<SteppedDisk>& disk, int step, bool& left) const {
        bool leftBySave = false;
        ASSERT_NO_FATAL_FAILURE(refuseLastRename(run, saves, std::make_shared<SteppedDisk>(), lastRename, leftBySave));
        ASSERT_TRUE(leftBySave);
        ASSERT_EQ(runOnClaimedFolder(run, saves), Claim::OWNED);
        run->provide<Disk>(disk);
        disk->faultAt(step, Fault::FAIL);
        left = kind.read() == SAVED && leftUnfinished(saves);
    }

    /// The last rename of a save, refused once the current copy has become the previous one and the folder was
    /// synced since (refused at that sync, the rename would not last); and the opening's rename of the new copy.
    void findSteps() {
        for (int step = 1;; ++step) {
            const ScratchFolder scratch;
            std::optional<Runtime> run;
            const auto disk = std::make_shared<SteppedDisk>();
            bool left = false;
            ASSERT_NO_FATAL_FAILURE(refuseLastRename(run, scratch.path / "saves", disk, step, left));
            if (!disk->faulted())
                break;
            if (left)
                lastRename = step;
        }
        ASSERT_GT(lastRename, 0) << kind.name << ": no refused step leaves the new copy alone";
        for (int step = 1; how == Unfinished::AT_THE_OPENING && !openingRename; ++step) {
            const ScratchFolder scratch;
            std::optional<Runtime> run;
            const auto disk = std::make_shared<SteppedDisk>();
            bool left = false;
            ASSERT_NO_FATAL_FAILURE(refuseOpeningRename(run, scratch.path / "saves", disk, step, left));
            ASSERT_TRUE(disk->faulted()) << kind.name << ": no refused step of the opening leaves the new copy";
            if (left)
                openingRename = step;
        }
    }

    const StoreKind& kind;
    Unfinished how;
    int lastRename = 0;
    int openingRename = 0;
};

/// Each step of what `change` does to the store in a run started by `copy`, failed and ended in turn (and the run
/// ended just after it). `check` judges what the next start reads, given what the owner heard.
void stepThrough(const StoreKind& kind, UnfinishedCopy& copy, const std::function<std::string()>& change,
                 const std::function<void(const std::optional<int>& found, const std::string& heard)>& check) {
    int steps = 0;
    {
        const ScratchFolder scratch;
        std::optional<Runtime> run;
        const auto disk = std::make_shared<SteppedDisk>();
        ASSERT_NO_FATAL_FAILURE(copy.start(run, scratch.path / "saves", disk));
        const int before = disk->steps();
        ASSERT_EQ(change(), "") << kind.name;
        steps = disk->steps() - before;
    }
    for (int step = 1; step <= steps + 1; ++step)
        for (const Fault fault : {Fault::FAIL, Fault::END}) {
            if (step > steps && fault == Fault::FAIL)
                continue;
            SCOPED_TRACE(fmt::format("{} at step {} of {}", fault == Fault::FAIL ? "failed" : "ended", step, steps));
            const ScratchFolder scratch;
            const fs::path saves = scratch.path / "saves";
            std::optional<Runtime> run;
            const auto disk = std::make_shared<SteppedDisk>();
            ASSERT_NO_FATAL_FAILURE(copy.start(run, saves, disk));
            disk->faultAt(step, fault);
            const std::string heard = change();
            run.reset();
            if (fault == Fault::END)
                disk->loseWhatWasNotSynced();

            ASSERT_EQ(runOnClaimedFolder(run, saves), Claim::OWNED);
            EXPECT_FALSE(kind.toldOfDamage());
            check(kind.read(), heard);
        }
}

// A whole new copy with no current copy beside it is the newest, whether a refused save of this run left it or this
// run's opening could not rename it into place. The next save, failed or cut short at any of its steps, still leaves
// that copy or its own for the next start, never the older one; and so does an erase, or it leaves nothing.
TEST(SaveSteps, TheNewestCopyLeftUnfinishedOutlastsTheNextSaveOrEraseAtEachOfItsSteps) {
    constexpr int LATER = SAVED + 1;
    for (const StoreKind& kind : EVERY_STORE)
        for (const Unfinished how : {Unfinished::BY_A_SAVE, Unfinished::AT_THE_OPENING}) {
            SCOPED_TRACE(fmt::format("{}, its new copy left {}", kind.name,
                                     how == Unfinished::BY_A_SAVE ? "by a save" : "at the opening"));
            UnfinishedCopy copy(kind, how);
            {
                SCOPED_TRACE("the next save");
                stepThrough(
                    kind, copy, [&] { return kind.save(LATER); },
                    [&](const std::optional<int>& found, const std::string& heard) {
                        EXPECT_TRUE(found == SAVED || found == LATER) << "found " << found.value_or(-1);
                        if (heard.empty())
                            EXPECT_EQ(found, LATER) << "a save told done is lost";
                    });
            }
            SCOPED_TRACE("an erase");
            stepThrough(
                kind, copy,
                [&] {
                    const FlushResult result = Store::open(kind.module, kind.storeName)->clear();
                    return result == FlushResult::FLUSHED ? std::string() : std::string(describe(result));
                },
                [&](const std::optional<int>& found, const std::string& heard) {
                    EXPECT_TRUE(!found || found == SAVED) << "found " << found.value_or(-1);
                    if (heard.empty())
                        EXPECT_EQ(found, std::nullopt) << "an erase told done is undone";
                });
        }
}

} // namespace
} // namespace ks::test
