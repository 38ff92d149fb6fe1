/*
 * Starts a run on a disk that refuses to lock the save folder itself, once with `ENOLCK` and once
 * with `EBADF`. Either way the folder must still be owned, with one warning logged and the refused
 * lock's error kept on the claim.
 */
#include "debug/Debug.h"
#include "support/ClaimedFolder.h"
#include "support/FolderLocklessDisk.h"
#include "support/Journey.h"

#include <cerrno>

namespace ks::test {
namespace {

struct PartlyLockedFolder : Journey {
    /// How often the log says that a second copy cannot be refused, over the first menu of a run on `disk`.
    long warningsOver(Disk& disk) {
        endRun(runtime);
        runOnClaimedFolder(runtime, saves.path, disk);
        std::vector<std::string> logged;
        // Set after the run has started, so the count covers only what is logged from opening the
        // menu on.
        debug::Debug::setOutputCallback(unowned([&logged](const std::string& line) { logged.push_back(line); }));
        drive::open("menu");
        drive::wait(1500);
        // One line must hold both the folder's path and the phrase to count.
        return std::ranges::count_if(logged, [this](const std::string& line) {
            return line.find(saves.path.string()) != std::string::npos &&
                   line.find("cannot be refused") != std::string::npos;
        });
    }
};

TEST_F(PartlyLockedFolder, AFolderThatCannotItselfBeLockedIsLoggedAsOneWithoutLocks) {
    const struct {
        const char* name;
        int code;
        bool files;
    } rows[] = {{"no locks", ENOLCK, false}, {"locks on files alone", EBADF, true}};
    for (const auto& [name, code, files] : rows) {
        FolderLocklessDisk disk(code, files);
        EXPECT_EQ(warningsOver(disk), 1) << name;
        const SaveFolder& claim = *runtime->findService<SaveFolder>();
        EXPECT_EQ(claim.state(), SaveFolder::Claim::OWNED) << name;
        // Error codes are equal only if their categories match too, so the claim must keep the
        // plain errno.
        EXPECT_EQ(claim.lockProblem(), std::error_code(code, std::generic_category())) << name;
    }
}

} // namespace
} // namespace ks::test
