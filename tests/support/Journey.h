#pragma once

#include "debug/Debug.h"
#include "harness/Driver.h"
#include "openers/Openers.h"
#include "platform/core/Runtime.h"
#include "shell/Main.h"
#include "sound/SoundEngine.h"
#include "support/ScratchFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <set>

namespace ks::test {

/// Ends a run of the whole application, as the window's closing does. The run fails its test if it logged an error or
/// asked for a sound that does not exist.
inline void endRun(std::optional<Runtime>& runtime) {
    if (!runtime)
        return;
    if (shell::Main* shell = shell::Main::instance())
        shell->shutDown();
    EXPECT_EQ(debug::Debug::loggedErrors(), std::vector<std::string>{});
    EXPECT_EQ(sound::SoundEngine::instance().missingSounds(), std::set<std::string>{});
    runtime.reset();
}

/// The fixture of tests that play the whole application; they link `drive_openers`. A run fails its test if it
/// logs an error or asks for a sound that does not exist.
class Journey : public testing::Test {
protected:
    Journey() { restart(); }
    ~Journey() override { quit(); }

    /// Quits, and begins a new run on the same saves. Nothing is launched yet.
    void restart(DeviceProfile device = DeviceProfile::desktop()) {
        quit();
        // A test may have deleted the folder: the game's claim makes it before the run starts, and no save makes it.
        std::filesystem::create_directories(saves.path);
        runtime.emplace(RuntimeOptions{.device = std::move(device), .saveFolder = saves.path});
    }

    static std::string state() { return drive::runningShell().flow.fsm.curState(); }

    [[nodiscard]] static bool reaches(std::string_view key, Millis limit = 30'000) {
        return drive::waitUntil([key] { return state() == key; }, limit);
    }

    [[nodiscard]] static bool comesToShow(std::string_view text, Millis limit = 30'000) {
        return drive::waitUntil([text] { return drive::shows(text); }, limit);
    }

    ScratchFolder saves;
    std::optional<Runtime> runtime;

private:
    void quit() { endRun(runtime); }
};

} // namespace ks::test
