#include "shell/Main.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Runtime.h"
#include "platform/host/Desktop.h"
#include "platform/host/FrameLoop.h"
#include "platform/library/Library.h"
#include "platform/store/SaveFolder.h"

#include <chrono>
#include <fmt/format.h>
#include <random>

namespace ks {
namespace {

constexpr const char* NAME = "Keepsmash";
constexpr const char* ALREADY_RUNNING = "Keepsmash is already running. Only one copy at a time can keep your progress.";

/// Says whether the game ran: a second copy on the same saves tells the player and stops before it opens any.
bool run() {
    SaveFolder saves = SaveFolder::claim(preferenceFolder(NAME));
    if (saves.state() == SaveFolder::Claim::IN_USE) {
        if (!showMessageBox(NAME, ALREADY_RUNNING))
            fmt::print(stderr, "{}: {}\n", NAME, ALREADY_RUNNING);
        return false;
    }
    const std::chrono::duration<Millis, std::milli> today = std::chrono::system_clock::now().time_since_epoch();
    Runtime runtime({.seed = std::random_device()(), .saveFolder = saves.storeFolder(), .startDate = today.count()});
    // An unusable folder leaves the stores in memory, and the shell tells the player so.
    runtime.provide(std::make_shared<SaveFolder>(std::move(saves)));
    // Missing data is reported before a window opens on nothing.
    Library::main();
    Library::decodeAhead();
    openWindow(NAME);
    Mixer::current().openDevice();
    shell::Main& shell = shell::Main::launch();
    runFrameLoop();
    shell.shutDown();
    return true;
}

} // namespace
} // namespace ks

int main() {
    try {
        return ks::run() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", ks::NAME, error.what());
        return 1;
    }
}
