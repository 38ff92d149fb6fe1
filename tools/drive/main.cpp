/*
 * Runs a script of commands against the game, with or without a window, and reports the outcome as
 * an exit status. Options are parsed first, then the save folder is claimed, the runtime is built
 * on it, and the script runs line by line. Errors that the game merely logs are raised as
 * exceptions, so they fail the run just as a thrown one does.
 */
#include "shell/Main.h"
#include "debug/Debug.h"
#include "harness/Script.h"
#include "openers/Openers.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/host/Desktop.h"
#include "platform/host/FrameLoop.h"
#include "platform/store/SaveFolder.h"

#include <fmt/format.h>
#include <optional>
#include <span>

namespace ks::drive {
namespace {

constexpr const char* USAGE = "usage: keepsmash-drive [--window] [--phone] [--saves DIR] [--seed N] [SCRIPT]";

struct Options {
    RuntimeOptions runtime;
    bool window = false;
    std::string script = "/dev/stdin";
};

Options parseOptions(std::span<char*> words) {
    Options options;
    for (size_t index = 0; index < words.size(); ++index) {
        const std::string_view word = words[index];
        // A flag that lacks its value matches no branch above the last and ends in the usage
        // error.
        const bool hasValue = index + 1 < words.size();
        if (word == "--window")
            options.window = true;
        else if (word == "--phone")
            options.runtime.device = DeviceProfile::androidPhone();
        else if (word == "--saves" && hasValue)
            options.runtime.saveFolder = words[++index];
        else if (word == "--seed" && hasValue)
            options.runtime.seed = toUint32(parseNumber(words[++index]));
        else if (!word.starts_with('-'))
            options.script = word;
        else
            throw ArgumentError(USAGE);
    }
    return options;
}

void failOnLoggedError() {
    if (!debug::Debug::loggedErrors().empty())
        throw Error("The game logged an error: " + debug::Debug::loggedErrors().front());
}

void runScript(const std::string& file) {
    Script script;
    script.define("open", open);
    const std::string text = readFile(file);
    int number = 0;
    for (size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        // A last line without a newline ends at the text's size. For "a\nb" the starts are 0 and
        // 2, and the next, 4, ends the loop.
        end = std::min(text.find('\n', start), text.size());
        ++number;
        try {
            script.runLine(std::string_view(text).substr(start, end - start));
            // Checked inside the try, so that a logged error also gets the file and line that
            // caused it.
            failOnLoggedError();
        } catch (const std::exception& error) {
            throw Error(fmt::format("{}:{}: {}", file, number, error.what()));
        }
    }
}

/// A folder given with `--saves` is held as the game holds its own, so that two runs on one folder behave as two
/// copies of the game would.
std::optional<SaveFolder> claimSaves(RuntimeOptions& options) {
    if (options.saveFolder.empty())
        return std::nullopt;
    SaveFolder saves = SaveFolder::claim(options.saveFolder);
    if (saves.state() == SaveFolder::Claim::IN_USE)
        throw Error(fmt::format("The saves in {} are in use by another copy of the game.", saves.path().string()));
    // The runtime must be built after this, since it takes its save folder from these options.
    options.saveFolder = saves.storeFolder();
    return saves;
}

void run(Options options) {
    std::optional<SaveFolder> saves = claimSaves(options.runtime);
    Runtime runtime(options.runtime);
    if (saves)
        runtime.provide(std::make_shared<SaveFolder>(std::move(*saves)));
    if (options.window) {
        openWindow("Keepsmash");
        Mixer::current().openDevice();
    }
    runScript(options.script);
    // The window stays open for use once the script is done; a failing script throws past this.
    if (options.window)
        runFrameLoop();
    // Shutting down comes before the last check, so that errors logged on the way out count too.
    // There is no shell if nothing launched one.
    if (shell::Main* shell = shell::Main::instance())
        shell->shutDown();
    failOnLoggedError();
}

} // namespace
} // namespace ks::drive

int main(int argc, char** argv) {
    try {
        ks::drive::run(ks::drive::parseOptions({argv + 1, argv + argc}));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
