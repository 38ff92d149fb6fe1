#include "common/campaign/Level.h"
#include "games/Game.h"
#include "maps/Map.h"
#include "openers/FindOnStage.h"
#include "shell/LevelRobot.h"
#include "shell/ModuleHost.h"
#include "shell/ScreenKeys.h"
#include "support/Journey.h"
#include "support/WayBack.h"

#include <fmt/format.h>

namespace ks::test {
namespace {

using namespace drive;

/// The level that the robot's first press of the right arrow plays.
constexpr int FIRST_LEVEL = 41;

struct RobotKeys : Journey {
    /// The classic game is on the stage, the shell stands idle under it, and none of Wandrel's screens is shown.
    static testing::AssertionResult showsOnlyTheClassicGame() {
        if (!runningShell().modules().isShowingModule())
            return testing::AssertionFailure() << "no classic game is shown";
        if (!state().empty())
            return testing::AssertionFailure() << "the shell shows its screen " << state();
        if (findBelow<games::Game>(Stage::current()) || findBelow<maps::Map>(Stage::current()))
            return testing::AssertionFailure() << "one of Wandrel's screens lies on the stage";
        return testing::AssertionSuccess();
    }

    /// Opens a classic game as a player does and waits for its screen to be up.
    static void openClassic(const char* edition, const char* button, const char* editorButton) {
        open(std::string("module ") + edition);
        ASSERT_TRUE(waitUntil([button] { return find(button) != nullptr; })) << edition;
        if (editorButton) {
            click(editorButton);
            wait(1000);
        }
        wait(500);
    }
};

/// Each classic edition's menu, and game 1's editor and game 2's builder: the robot's chord and its keys belong to the
/// game there, and bring none of Wandrel's screens over it.
TEST_F(RobotKeys, DoNothingWhileAClassicGameIsShownAndStillPlayALevelFromTheTitle) {
    const struct {
        const char* edition;
        const char* menuButton;
        const char* editorButton;
    } classics[] = {
        {"Keepsmash1", "newGame_btn", nullptr},
        {"Keepsmash1BZ", "newGame_btn", nullptr},
        {"Keepsmash2", "resetSaves_btn", nullptr},
        {"Keepsmash2BZ", "resetSaves_btn", nullptr},
        {"Keepsmash1", "newGame_btn", "buildYourOwn_btn"},
        {"Keepsmash2", "resetSaves_btn", "dizeroBuilder_btn"},
    };
    for (const auto& [edition, menuButton, editorButton] : classics) {
        for (const char* pressed : {"Right", "G", "Left"}) {
            const std::string where = fmt::format("{}{}, {}", edition, editorButton ? "'s editor" : "", pressed);
            restart();
            openClassic(edition, menuButton, editorButton);
            const std::string shown = classicState();
            key("Ctrl+Shift+A");
            key(pressed);
            wait(3000);
            EXPECT_FALSE(runningShell().robot().autoPlay) << where;
            EXPECT_TRUE(showsOnlyTheClassicGame()) << where;
            EXPECT_EQ(classicState(), shown) << where;
        }
    }

    // The classic games left the robot as it was: from the title it plays its first level.
    ASSERT_TRUE(backToTheTitle("robot keys, from the builder"));
    key("Ctrl+Shift+A");
    key("Right");
    ASSERT_TRUE(reaches(shell::ScreenKey::GAME, 1100));
    EXPECT_EQ(runningShell().curLevel()->index, FIRST_LEVEL);
}

/// The robot's level ends by the clock; a player who left it for a classic game meanwhile keeps that game.
TEST_F(RobotKeys, ALevelThatTheRobotPlayedEndsWithoutCoveringTheClassicGameThatThePlayerWentTo) {
    constexpr Millis PAST_THE_LEVELS_TIME = 161'000;
    open("menu");
    key("Ctrl+Shift+A");
    key("Right");
    ASSERT_TRUE(reaches(shell::ScreenKey::GAME, 1100));
    wait(1000);
    ASSERT_TRUE(backToTheTitle("robot keys, from the robot's level"));
    openClassic("Keepsmash2", "resetSaves_btn", nullptr);
    const std::string shown = classicState();

    wait(PAST_THE_LEVELS_TIME);
    EXPECT_TRUE(showsOnlyTheClassicGame());
    EXPECT_EQ(classicState(), shown);

    // Back at the title, the robot's keys go on from where it stopped.
    ASSERT_TRUE(backToTheTitle("robot keys, from the classic game"));
    key("Right");
    ASSERT_TRUE(reaches(shell::ScreenKey::GAME, 1100));
    EXPECT_EQ(runningShell().curLevel()->index, FIRST_LEVEL + 1);
}

} // namespace
} // namespace ks::test
