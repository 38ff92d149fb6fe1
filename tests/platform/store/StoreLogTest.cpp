#include "platform/store/StoreLog.h"
#include "support/ClaimedFolder.h"
#include "support/FaultyDisk.h"
#include "support/ScratchFolder.h"
#include "support/SteppedDisk.h"

#include <cerrno>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

namespace ks::test {
namespace {

namespace fs = std::filesystem;

/// The real disk, except that no copy can be set aside.
struct NothingSetAside : Disk {
    void renameToUnused(const fs::path&, const fs::path& to) override { throw DiskError(to, EIO); }
};

/// The real disk, except that the save folder is deleted once, just before the first file is written into it.
class FolderDeletedBeforeTheWrite : public Disk {
public:
    explicit FolderDeletedBeforeTheWrite(fs::path folder) : folder(std::move(folder)) {}

    void write(const fs::path& path, std::string_view bytes) override {
        if (!std::exchange(deleted, true))
            fs::remove_all(folder);
        Disk::write(path, bytes);
    }

private:
    fs::path folder;
    bool deleted = false;
};

FlushResult saveLevel(int level) {
    const std::shared_ptr<Store> store = Store::open("game", "progress");
    store->data().set("level", level);
    return store->flush();
}

void damage(const fs::path& copy) {
    std::ofstream(copy, std::ios::trunc) << "keepsmash store 1 00000000\n{}";
}

/// Ends `run`, lets `spoil` change what `saves` holds, and starts again, heard through `listen` and, where one is
/// given, on `disk`; then opens the store.
void reopenAfter(const std::function<void()>& spoil, std::optional<Runtime>& run, const fs::path& saves,
                 const std::function<void()>& listen, std::shared_ptr<Disk> disk = {}) {
    run.reset();
    spoil();
    runOnClaimedFolder(run, saves);
    listen();
    if (disk)
        run->provide<Disk>(std::move(disk));
    Store::open("game", "progress");
}

// What an engineer finds in the log after the disk refused something, or a copy could not serve: one line for each,
// naming what was being done, the path, and the system's own words; and where a save refused so was made again and
// went through, a line that says so.
TEST(StoreLog, EachRefusalAndEachCopySetAsideLeavesOneLineWithItsPathAndTheSystemsWords) {
    const struct {
        const char* what;
        /// Does it, on a run whose store "game", "progress" was saved once in `saves`, and that is heard. A case that
        /// starts the run again has it heard with `listen`.
        std::function<void(std::optional<Runtime>& run, const fs::path& saves, const std::function<void()>& listen)>
            act;
        /// The parts of each line, in the order logged.
        std::vector<std::vector<std::string>> lines;
    } cases[] = {
        {"a save that the disk refuses",
         [](std::optional<Runtime>&, const fs::path&, const std::function<void()>&) {
             SteppedDisk::install().faultAt(1, SteppedDisk::Fault::FAIL);
             EXPECT_EQ(saveLevel(2), FlushResult::FAILED);
         },
         {{"Saving game+progress.store failed: ", "/saves/", "Input/output error"}}},
        {"an opening that finds a copy that cannot serve",
         [](std::optional<Runtime>& run, const fs::path& saves, const std::function<void()>& listen) {
             reopenAfter([&] { damage(saves / "game+progress.store"); }, run, saves, listen);
         },
         {{"/saves/game+progress.store cannot serve (", ") and was set aside as game+progress.store.damaged1."}}},
        {"an opening that cannot set aside a copy that cannot serve",
         [](std::optional<Runtime>& run, const fs::path& saves, const std::function<void()>& listen) {
             reopenAfter([&] { damage(saves / "game+progress.store"); }, run, saves, listen,
                         std::make_shared<NothingSetAside>());
         },
         {{"Setting aside ", "/saves/game+progress.store, which cannot serve (", "Input/output error"}}},
        {"saves whose folder cannot be looked at, until it is held again",
         [](std::optional<Runtime>&, const fs::path& saves, const std::function<void()>&) {
             fs::remove_all(saves.parent_path());
             std::ofstream(saves.parent_path()) << "a file where the folder's parent was";
             EXPECT_EQ(saveLevel(2), FlushResult::FAILED);
             EXPECT_EQ(saveLevel(3), FlushResult::FAILED);
         },
         {{"Looking at the save folder failed: ", "/saves: Not a directory"}}},
        {"a previous copy that cannot serve beside a current one that does",
         [](std::optional<Runtime>& run, const fs::path& saves, const std::function<void()>& listen) {
             reopenAfter([&] { damage(saves / "game+progress.store.previous"); }, run, saves, listen);
         },
         {{"/saves/game+progress.store.previous cannot serve (", ") and is left for the next save to replace."}}},
        {"a new copy that cannot serve, with no current copy beside it",
         [](std::optional<Runtime>& run, const fs::path& saves, const std::function<void()>& listen) {
             const auto withoutCurrent = [&] {
                 fs::rename(saves / "game+progress.store", saves / "game+progress.store.previous");
                 damage(saves / "game+progress.store.new");
             };
             reopenAfter(withoutCurrent, run, saves, listen);
         },
         {{"/saves/game+progress.store.new cannot serve (", ") and is left for the next save to replace."}}},
        {"a save whose look makes its deleted folder again, on a full disk, and the other store written back",
         [](std::optional<Runtime>& run, const fs::path& saves, const std::function<void()>&) {
             const std::shared_ptr<Store> other = Store::open("game", "other");
             other->data().set("level", 1);
             ASSERT_EQ(other->flush(), FlushResult::FLUSHED);
             fs::remove_all(saves);
             const auto full = std::make_shared<FaultyDisk>();
             full->full = true;
             run->provide<Disk>(full);
             EXPECT_EQ(saveLevel(2), FlushResult::NO_SPACE);
         },
         {{"Saving game+progress.store failed: ", "/saves/game+progress.store.new: No space left on device"},
          {"Saving game+other.store failed: ", "/saves/game+other.store.new: No space left on device"}}},
        {"a save whose folder is deleted just before its new copy is written, made again into the folder made again",
         [](std::optional<Runtime>& run, const fs::path& saves, const std::function<void()>&) {
             run->provide<Disk>(std::make_shared<FolderDeletedBeforeTheWrite>(saves));
             EXPECT_EQ(saveLevel(2), FlushResult::FLUSHED);
         },
         {{"Saving game+progress.store failed: ", "/saves/game+progress.store.new: No such file or directory"},
          {"Saving game+progress.store went through after all, into the save folder made again at ", "/saves"}}},
    };
    for (const auto& [what, act, lines] : cases) {
        SCOPED_TRACE(what);
        const ScratchFolder scratch;
        const fs::path saves = scratch.path / "parent" / "saves";
        std::optional<Runtime> run;
        ASSERT_EQ(runOnClaimedFolder(run, saves), SaveFolder::Claim::OWNED);
        progressSaved(1);
        std::vector<std::string> heard;
        const auto listen = [&] {
            run->provide(
                std::make_shared<StoreLog>(StoreLog{[&heard](const std::string& said) { heard.push_back(said); }}));
        };
        listen();
        act(run, saves, listen);
        ASSERT_EQ(heard.size(), lines.size()) << fmt::format("{}", fmt::join(heard, "\n"));
        for (size_t line = 0; line < lines.size(); ++line)
            for (const std::string& part : lines[line])
                EXPECT_NE(heard[line].find(part), std::string::npos) << heard[line] << "\nlacks: " << part;
    }
}

} // namespace
} // namespace ks::test
