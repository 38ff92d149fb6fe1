#include "shell/Main.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Runtime.h"
#include "platform/host/Desktop.h"
#include "platform/host/FrameLoop.h"
#include "platform/library/Library.h"

#include <chrono>
#include <fmt/format.h>
#include <random>

namespace ks {
namespace {

constexpr const char* NAME = "Keepsmash";

void run() {
    const std::chrono::duration<Millis, std::milli> today = std::chrono::system_clock::now().time_since_epoch();
    const Runtime runtime(
        {.seed = std::random_device()(), .saveFolder = preferenceFolder(NAME), .startDate = today.count()});
    // Missing data is reported before a window opens on nothing.
    Library::main();
    Library::decodeAhead();
    openWindow(NAME);
    Mixer::current().openDevice();
    shell::Main& shell = shell::Main::launch();
    runFrameLoop();
    shell.shutDown();
}

} // namespace
} // namespace ks

int main() {
    try {
        ks::run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", ks::NAME, error.what());
        return 1;
    }
}
