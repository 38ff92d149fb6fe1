#include "classic/module/ModuleEdition.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "support/Journey.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace ks::test {
namespace {

using namespace drive;

struct Switching : Journey {
    /// Everything that one game could leave behind for the next, once the title menu has settled.
    std::string leftovers() {
        EXPECT_TRUE(reaches("menu"));
        wait(12'000);
        std::string heard;
        for (const auto& channel : Mixer::current().channels())
            heard += channel->sound().name() + " ";
        return fmt::format(
            "sounds: {}volume {}, {} frames a second, {} timers and frame listeners, {} objects and {} listeners on "
            "the stage",
            heard, Mixer::current().volume(), runtime->frameRate(), runtime->pendingCallbacks(),
            Stage::current().numChildren(), Stage::current().numEventListeners());
    }

    /// Each store file in the save folder, with what it holds.
    std::map<std::string, std::string> storeFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(saves.path)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            files[entry.path().filename().string()] = text.str();
        }
        return files;
    }

    /// The store files that changed or appeared since `before`.
    std::set<std::string> written(const std::map<std::string, std::string>& before) const {
        std::set<std::string> changed;
        for (const auto& [name, text] : storeFiles())
            if (auto old = before.find(name); old == before.end() || old->second != text)
                changed.insert(name);
        return changed;
    }

    /// The shell's own store, which any game may bring up to date.
    static constexpr std::string_view SHELL_STORE = "main+DUZ_RELEASE.";

    /// How the names of a game's store files begin: a classic edition's by its name, Wandrel's by the main module.
    static std::string storePrefix(int game) {
        return game == std::ssize(classic::MODULE_EDITIONS)
                   ? "main+"
                   : fmt::format("{}+", classic::MODULE_EDITIONS[game]->name());
    }

    static void visit(int game) {
        if (game == std::ssize(classic::MODULE_EDITIONS))
            open("level grassland_0");
        else
            open(fmt::format("module {}", classic::MODULE_EDITIONS[game]->name()));
        wait(1500);
        for (int presses = 0; presses < 3 && state() != "menu"; ++presses)
            key("Back");
    }
};

TEST_F(Switching, FiftyChangesOfGameLeaveNothingBehind) {
    constexpr int GAMES = 5;
    for (int game = 0; game < GAMES; ++game)
        visit(game);
    const std::string afterFirstRound = leftovers();
    EXPECT_TRUE(afterFirstRound.starts_with("sounds: MainMenuMusic volume 0.25, 48 frames")) << afterFirstRound;

    for (int change = GAMES; change < 50; ++change) {
        const auto before = storeFiles();
        visit(change % GAMES);
        EXPECT_EQ(leftovers(), afterFirstRound) << "after game " << change % GAMES;
        for (const std::string& name : written(before))
            EXPECT_TRUE(name.starts_with(storePrefix(change % GAMES)) || name.starts_with(SHELL_STORE))
                << "game " << change % GAMES << " wrote " << name;
    }
}

} // namespace
} // namespace ks::test
