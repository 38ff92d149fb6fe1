#include "classic/module/ModuleEdition.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "support/Journey.h"

#include <fmt/format.h>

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
            "sounds: {}volume {}, {} frames a second, {} timers and frame listeners, {} objects on the stage", heard,
            Mixer::current().volume(), runtime->frameRate(), runtime->pendingCallbacks(),
            Stage::current().numChildren());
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
        visit(change % GAMES);
        EXPECT_EQ(leftovers(), afterFirstRound) << "after game " << change % GAMES;
    }
}

} // namespace
} // namespace ks::test
