#include "shell/LevelRobot.h"
#include "common/campaign/Level.h"
#include "games/Game.h"
#include "maps/Map.h"
#include "openers/FindOnStage.h"
#include "shell/ModuleHost.h"
#include "shell/ScreenKeys.h"
#include "support/Answering.h"
#include "support/Asking.h"
#include "support/Journey.h"
#include "support/WayBack.h"

#include <fmt/format.h>
#include <functional>
#include <string>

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

/// The tester's level robot takes the player from the title by its chord and arrows, and by its own clock once it
/// runs; whatever the title asks is answered first, or it is carried over the level, under the king's words, with
/// nothing left to answer it.
struct RobotWaitsForAnswer : Journey {
    static constexpr Millis ROBOTS_TIME_PER_LEVEL = 160'000;

    struct Asked {
        const char* name;
        std::function<void()> ask;
        /// What answers it once the question is put away.
        const char* answer;
        /// What then closes the panel that it was asked from, if any.
        const char* thenClose = nullptr;
    };

    static void startRobot() {
        key("Ctrl+Shift+A");
        key("Right");
    }

    void waitOver(const Asked& asked, bool robotRunning) {
        restart();
        ASSERT_NO_FATAL_FAILURE(openTitle());
        if (robotRunning) {
            startRobot();
            ASSERT_TRUE(reaches("game"));
            key("Back");
            ASSERT_TRUE(reaches("map"));
            key("Back");
            ASSERT_TRUE(reaches("menu"));
            wait(SETTLING);
        }
        ASSERT_NO_FATAL_FAILURE(asked.ask());
        wait(SETTLING);
        if (robotRunning)
            wait(ROBOTS_TIME_PER_LEVEL);
        else
            startRobot();
        wait(SETTLING * 2);
        EXPECT_EQ(state(), "menu") << "the robot waits for the answer";
        EXPECT_FALSE(shows("click to continue")) << "the king does not talk over it";
        ASSERT_TRUE(answerable(asked.answer)) << "it is still there to be answered";
        click(asked.answer);
        if (asked.thenClose) {
            ASSERT_TRUE(waitUntil([&] { return answerable(asked.thenClose); }, SETTLING)) << asked.thenClose;
            click(asked.thenClose);
        }
        if (!robotRunning) {
            wait(SETTLING);
            ASSERT_TRUE(answerable("settings_mc")) << "the title is back";
            startRobot();
        }
        EXPECT_TRUE(reaches("game")) << "the robot plays once it is answered";
    }
};

TEST_F(RobotWaitsForAnswer, WhileTheTitleAsksSomething) {
    constexpr Millis BUTTON_LIMIT = 5000;
    const Asked asked[] = {
        {"settings", pressing({"settings_mc"}, BUTTON_LIMIT), "CancelBtn"},
        {"the strip's question", [] { key("Back"); }, "resume"},
        {"the delete question", pressing({"play_mc_3", "delete_btn"}, BUTTON_LIMIT), "NoBtn", "close_btn"},
        {"a message", raiseOwnMessage, "OKBtn"},
    };
    // A slot to be asked about; the runs that follow keep the same saves.
    ASSERT_NO_FATAL_FAILURE(openTitle());
    click("play_mc_3");
    ASSERT_TRUE(waitUntil([] { return shows("NEW GAME"); }));
    click("local.slot_0");
    ASSERT_TRUE(reaches("cutscene"));
    for (const bool robotRunning : {false, true})
        for (const Asked& one : asked) {
            SCOPED_TRACE(std::string(one.name) + (robotRunning ? ", the robot running" : ""));
            EXPECT_NO_FATAL_FAILURE(waitOver(one, robotRunning));
        }
}

} // namespace
} // namespace ks::test
