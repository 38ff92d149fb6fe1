#pragma once

#include "platform/core/Runtime.h"
#include "platform/store/Disk.h"
#include "platform/store/SaveFolder.h"
#include "platform/store/Store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

namespace ks::test {

/// Starts `runtime` on `folder` as `main` starts the game, after the run before it has ended: the folder is claimed
/// first, through `disk`, the stores live there when it is owned, and the claim is a service of the runtime. Gives
/// what the claim found.
inline SaveFolder::Claim runOnClaimedFolder(std::optional<Runtime>& runtime, const std::filesystem::path& folder,
                                            Disk& disk) {
    runtime.reset();
    SaveFolder claim = SaveFolder::claim(folder, disk);
    const SaveFolder::Claim found = claim.state();
    runtime.emplace(RuntimeOptions{.saveFolder = claim.storeFolder()});
    runtime->provide(std::make_shared<SaveFolder>(std::move(claim)));
    return found;
}

/// Through the system's own disk.
inline SaveFolder::Claim runOnClaimedFolder(std::optional<Runtime>& runtime, const std::filesystem::path& folder) {
    Disk disk;
    return runOnClaimedFolder(runtime, folder, disk);
}

/// The run's store of a game's progress, with `level` saved in it.
inline std::shared_ptr<Store> progressSaved(int level) {
    const std::shared_ptr<Store> store = Store::open("game", "progress");
    store->data().set("level", level);
    EXPECT_EQ(store->flush(), FlushResult::FLUSHED) << "the first save";
    return store;
}

} // namespace ks::test
