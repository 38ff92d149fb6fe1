#include "support/ClaimedFolder.h"
#include "support/EveryStore.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <utility>

namespace ks::test {
namespace {

namespace fs = std::filesystem;
using Claim = SaveFolder::Claim;

/// Names in the folder that end in `.new`.
std::vector<fs::path> unfinished(const fs::path& folder) {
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
        if (!std::exchange(deleted, true))
            fs::remove_all(folder);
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
        EXPECT_EQ(SaveFolder::claim(saves).state(), Claim::IN_USE) << "a second copy of the game is let in";
        EXPECT_EQ(saved.save(6), "") << "a later save";
        EXPECT_EQ(unfinished(saves), std::vector<fs::path>{});
        run.reset();

        ASSERT_EQ(runOnClaimedFolder(run, saves), Claim::OWNED);
        expectOnlyItsSaveChanged(saved, 6, 4);
    }
}

} // namespace
} // namespace ks::test
