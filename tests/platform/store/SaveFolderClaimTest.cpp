/*
 * Claims scratch folders on the real file system and checks the three outcomes: owned, in use
 * while another claim lives, or unusable with a reason. A claim lasts as long as the object that
 * holds it, so the order of moves and resets decides what the next claim finds.
 */
#include "platform/core/Files.h"
#include "platform/host/Desktop.h"
#include "platform/store/SaveFolder.h"
#include "support/Environment.h"
#include "support/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace ks::test {
namespace {

namespace fs = std::filesystem;
using Claim = SaveFolder::Claim;

TEST(SaveFolderClaim, IsRefusedWhileAnotherHoldsItAndFreeOnceItIsLetGo) {
    const ScratchFolder folder;
    const std::filesystem::path saves = folder.path / "saves";
    std::optional<SaveFolder> first = SaveFolder::claim(saves);
    ASSERT_EQ(first->state(), Claim::OWNED);
    EXPECT_EQ(first->storeFolder(), saves);

    // A claim that is moved is still held.
    std::optional<SaveFolder> held = std::move(*first);
    // Destroys the moved-from claim while `held` lives on. If that let the folder go, the next
    // claim would come out as `OWNED`.
    first.reset();
    // The trailing slash spells the same folder another way: it must still be found in use, and
    // its path is given without the slash.
    const SaveFolder second = SaveFolder::claim(folder.path / "saves/");
    EXPECT_EQ(second.state(), Claim::IN_USE);
    EXPECT_EQ(second.path(), saves);
    // The path is told even when the claim is refused, but the folder for stores is then empty.
    EXPECT_EQ(second.storeFolder(), std::filesystem::path());

    held.reset();
    EXPECT_EQ(SaveFolder::claim(saves).state(), Claim::OWNED);
}

TEST(SaveFolderClaim, AFolderThatCannotHoldTheStoresIsUnusableAndNotInUse) {
    const auto file = [](const std::filesystem::path& path) { writeFile(path, "not a folder"); };
    const struct {
        const char* name;
        std::filesystem::path spoilt;
        std::function<void(const std::filesystem::path&)> spoil;
        // In the second row the file stands at `data`, the parent, so `data/saves` can't be made
        // below it.
        const char* claimed;
    } rows[] = {
        {"a file in its place", "saves", file, "saves"},
        {"a file in its path", "data", file, "data/saves"},
    };
    for (const auto& [name, spoilt, spoil, claimed] : rows) {
        const ScratchFolder scratch;
        spoil(scratch.path / spoilt);
        const SaveFolder claim = SaveFolder::claim(scratch.path / claimed);
        EXPECT_EQ(claim.state(), Claim::UNUSABLE) << name;
        EXPECT_TRUE(claim.problem()) << name;
        EXPECT_EQ(claim.path(), scratch.path / claimed) << name;
        EXPECT_EQ(claim.storeFolder(), std::filesystem::path()) << name;
    }
}

TEST(SaveFolderClaim, ASystemFolderThatCannotBeMadeIsNamedAndToldWhy) {
    const ScratchFolder scratch;
    const std::filesystem::path data = scratch.path / "data";
    writeFile(data, "not a folder");
    // Points the system's data folder at a plain file, so making `Keepsmash` inside it fails with
    // "not a directory".
    const Environment environment("XDG_DATA_HOME", data.string());
    const SaveFolder claim = SaveFolder::claim(preferenceFolder("Keepsmash"));
    EXPECT_EQ(claim.state(), Claim::UNUSABLE);
    EXPECT_EQ(claim.path(), data / "Keepsmash");
    EXPECT_EQ(claim.problem(), std::errc::not_a_directory);
}

} // namespace
} // namespace ks::test
