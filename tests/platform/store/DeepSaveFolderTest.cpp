/*
 * Checks that a save folder too deep for the stores is told as unusable, with the reason, and is
 * not mistaken for damaged saves. `folderOfLength` builds a path of an exact length, and both
 * tests start the game on it twice for each kind of store, because the second start is the one
 * that meets whatever the first left behind. The first test claims the folder; the second passes
 * the claim by, so that the stores meet the overlong path themselves.
 */
#include "shell/SaveFolderNotice.h"
#include "support/ClaimedFolder.h"
#include "support/EveryStore.h"
#include "support/FolderContents.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace ks::test {
namespace {

namespace fs = std::filesystem;
using Claim = SaveFolder::Claim;

/// A folder below `scratch` whose path has `length` characters, with the folders above it made.
fs::path folderOfLength(const fs::path& scratch, size_t length) {
    constexpr size_t LONGEST_NAME = 200;
    fs::path folder = scratch;
    // A round adds 201 characters, which leaves at most 200 for the last name. From a scratch path
    // of 30 characters, a length of 4060 takes twenty rounds to reach 4050, then a last name of 9.
    // `length` must exceed the scratch path by at least two, or the last name would be empty.
    while (folder.native().size() + 1 + LONGEST_NAME < length)
        folder /= std::string(LONGEST_NAME, 'd');
    folder /= std::string(length - folder.native().size() - 1, 's');
    fs::create_directories(folder.parent_path());
    return folder;
}

TEST(DeepSaveFolder, APathTooLongForTheStoresIsToldAsAFolderThatCannotHoldSavesAndNothingIsSetAside) {
    // The longest path that leaves room for the longest name of a store's file, and one near the system's limit.
    const struct {
        size_t length;
        bool holdsSaves;
    } rows[] = {{PATH_MAX - 1 - 1 - SaveFolder::ROOM_FOR_NAMES, true}, {4060, false}};
    for (const auto& [length, holdsSaves] : rows)
        for (const StoreKind& kind : EVERY_STORE) {
            const ScratchFolder scratch;
            const fs::path saves = folderOfLength(scratch.path, length);
            std::optional<Runtime> run;
            for (int start = 1; start <= 2; ++start) {
                EXPECT_EQ(runOnClaimedFolder(run, saves), holdsSaves ? Claim::OWNED : Claim::UNUSABLE) << length;
                EXPECT_FALSE(kind.toldOfDamage()) << kind.name << ", " << length << ", start " << start;
                EXPECT_EQ(kind.read(), holdsSaves && start == 2 ? std::optional(1) : std::nullopt)
                    << kind.name << ", " << length;
                // An empty answer is expected on the unusable folder too: there the reason is told
                // by the claim's notice, not by the save.
                EXPECT_EQ(kind.save(start), "") << kind.name << ", " << length;
            }
            if (holdsSaves)
                continue;
            const SaveFolder& claim = *run->findService<SaveFolder>();
            EXPECT_EQ(claim.problem(), std::errc::filename_too_long);
            EXPECT_NE(shell::saveFolderNotice(claim).find("because its path is too long."), std::string::npos)
                << shell::saveFolderNotice(claim);
        }
}

TEST(DeepSaveFolder, WhatCannotBeLookedAtForAPathTooLongIsNotDamage) {
    const ScratchFolder scratch;
    const fs::path saves = folderOfLength(scratch.path, 4060);
    std::optional<Runtime> run;
    // The stores are given the folder unclaimed.
    for (const StoreKind& kind : EVERY_STORE) {
        fs::create_directories(saves);
        for (int start = 1; start <= 2; ++start) {
            run.emplace(RuntimeOptions{.saveFolder = saves});
            EXPECT_FALSE(kind.toldOfDamage()) << kind.name << ", start " << start;
            // The answer is ignored, since only the names left in the folder and the report of
            // damage matter here.
            kind.save(start);
            run.reset();
        }
        for (const auto& [entry, held] : folderContents(saves))
            EXPECT_EQ(entry.string().find(".damaged"), std::string::npos) << kind.name << ": " << entry.filename();
        // The next kind of store starts on an empty folder, so a `.damaged` name can only be its
        // own.
        fs::remove_all(saves);
    }
}

} // namespace
} // namespace ks::test
