/*
 * Follows a player through the first run, leaving, replaying and sharing, and then tries the
 * developer keys of the level robot and the shot cycler. The fixture's helpers choose slot 0 and
 * win grassland_0 with its stored play. Tests then check the shell's state, and restart the
 * application where something has to survive in the save. Those that involve a scoreboard or
 * shared castles put a fake online service in place first.
 */
#include "common/Global.h"
#include "common/campaign/Levels.h"
#include "engine/common/PackedBundle.h"
#include "games/Game.h"
#include "games/dynamics/Player.h"
#include "games/dynamics/weapons/SiegeWeapon.h"
#include "journeys/support/Besieger.h"
#include "platform/host/Host.h"
#include "platform/store/Store.h"
#include "shell/LevelRobot.h"
#include "shell/ShotCycler.h"
#include "support/FakeOnlineService.h"
#include "support/Journey.h"

namespace ks::test {
namespace {

using namespace drive;
using common::Global;
using sound::SoundEngine;

struct Opening : Journey {
    static void chooseFirstSlot() {
        clickWhenReachable("play_mc_3");
        clickWhenReachable("local.slot_0.btn");
    }

    static void winFirstLevel() { winLevel(castles::readPlays("grassland_0").front()); }

    static std::string levelName() { return runningShell().curLevel()->name; }
};

TEST_F(Opening, ANewPlayerGoesFromTheIntroToTheMapAndComesBackToIt) {
    for (const DeviceProfile& device : {DeviceProfile::desktop(), DeviceProfile::androidPhone()}) {
        // The saves go before the restart, so the second device also begins as a new player and
        // not with the desktop round's win.
        std::filesystem::remove_all(saves.path);
        restart(device);
        open("intro");
        chooseFirstSlot();
        ASSERT_EQ(state(), "cutscene");
        ASSERT_TRUE(comesToShow("So the King sent for his trebuchet."));
        ASSERT_TRUE(reaches("game"));
        EXPECT_EQ(levelName(), "grassland_0");
        // A device with a cursor runs the level at 60 frames a second, and the phone at 45.
        EXPECT_EQ(Stage::current().frameRate(), device.hasCursor ? 60 : 45);

        winFirstLevel();
        EXPECT_FALSE(SoundEngine::isPlaying("CutsceneCampaignIntroMusic"));
        clickWhenReachable("continue_btn");
        EXPECT_EQ(state(), "map");
        EXPECT_EQ(Stage::current().frameRate(), 48);

        restart(device);
        open("menu");
        click("play_mc_3");
        ASSERT_TRUE(comesToShow("SLOT 1"));
        EXPECT_TRUE(find("=1")) << "one castle is down";
        click("local.slot_0.btn");
        EXPECT_EQ(state(), "map");
    }
}

TEST_F(Opening, BackLeadsOutStepByStepAndKeepsAWin) {
    open("level grassland_0");
    clickWhenReachable("BTN_Q");
    // The quality button takes the level down to 45 frames, the same rate the phone starts with.
    EXPECT_EQ(Stage::current().frameRate(), 45);
    open("level grassland_0");
    winFirstLevel();

    // The first press goes from the level to the map and the second to the menu. The third leaves
    // the state at menu without quitting, and it takes a fourth to quit.
    for (const char* next : {"map", "menu", "menu"}) {
        key("Back");
        EXPECT_EQ(state(), next);
    }
    EXPECT_FALSE(Host::current().isQuitting());
    key("Back");
    EXPECT_TRUE(Host::current().isQuitting());

    restart();
    open("map");
    EXPECT_TRUE(Global::levels().getLevel("grassland_0")->completed());
}

TEST_F(Opening, TheControlBarChangesNothingInTheLevelBeneathIt) {
    using games::Player;
    open("level grassland_0");
    std::shared_ptr<games::Game> game;
    // The level is the shell's topmost child, and it can be there before it is initialized, so
    // both are polled for.
    ASSERT_TRUE(waitUntil([&] {
        game = std::dynamic_pointer_cast<games::Game>(runningShell().children().back());
        return game && game->isInitialized();
    }));
    // The king's lines, the first click and the trebuchet's lesson, until the stone waits in the sling.
    const auto readyToThrow = [&] {
        // Each pass takes at most one step, then waits and reports false, so the next pass judges
        // the new state. The lesson goes first, because its button has to be clicked and the sky
        // is for lines and for the view of the castle.
        const bool lesson = find("continue_btn") != nullptr;
        if (game->player()->curState() == Player::AIMING && !game->isPanning() && !lesson &&
            !common::Global::showingDialog())
            return true;
        if (lesson)
            click("continue_btn");
        else if (common::Global::showingDialog() ||
                 (game->player()->curState() == Player::VIEWING && !game->isPanning()))
            click(Point{600, 150});
        wait(300);
        return false;
    };
    ASSERT_TRUE(waitUntil(readyToThrow));
    wait(2000); // the lesson follows the weapon by a moment
    // Asked again, because the first success can come before the lesson appears.
    ASSERT_TRUE(waitUntil(readyToThrow));

    for (const char* button : {"BTN_MUTE", "BTN_Q", "BTN_FS", "BTN_MUTE"}) {
        click(button);
        wait(500);
        // A click that fell through to the level would start the swing, so both the player and the
        // weapon must still be waiting.
        EXPECT_EQ(game->player()->curState(), Player::AIMING) << button;
        EXPECT_EQ(game->siegeWeapon()->curState(), games::SiegeWeapon::LOADED) << button << " set off the swing";
    }
    // The same kind of click on open sky does start the swing, which proves that the weapon was
    // ready during the checks above.
    click(Point{600, 150});
    EXPECT_EQ(game->siegeWeapon()->curState(), games::SiegeWeapon::LAUNCHING) << "the sky still sets it off";
}

TEST_F(Opening, ClosingTheWindowOnTheWinPanelKeepsTheWin) {
    open("level grassland_0");
    winFirstLevel();

    // The restart comes with the win panel still up, so the win must have been saved before its
    // continue button is pressed.
    restart();
    open("map");
    EXPECT_TRUE(Global::levels().getLevel("grassland_0")->completed());
}

TEST_F(Opening, ReplayingAWinCountsItAndTellsTheScoreboard) {
    open("level grassland_0");
    const auto service = std::make_shared<FakeOnlineService>();
    Global::vzi() = service;
    winFirstLevel();
    clickWhenReachable("replay_btn");

    EXPECT_EQ(state(), "game");
    // One win gives exactly one entry, and replaying the level must not add another.
    ASSERT_EQ(service->scoreboards["grassland_0_score"].size(), 1u);
    EXPECT_EQ(service->scoreboards["grassland_0_score"][0].score, Global::levels().getLevel("grassland_0")->score());
}

TEST_F(Opening, ASharedCastleIsPlayedFromTheHubAndLeadsBackToIt) {
    open("menu");
    const auto service = std::make_shared<FakeOnlineService>();
    // The shared castle carries the code of grassland_0, so the stored play for that level wins it
    // too.
    service->addShares(1, engine::packBundle({{"data", Global::levels().getLevel("grassland_0")->getCodeAsBundle()}}));
    Global::vzi() = service;
    open("shares");
    ASSERT_TRUE(comesToShow("Castle 1"));
    move("=Castle 1");
    click("play_btn");

    winFirstLevel();
    clickWhenReachable("continue_btn");
    EXPECT_EQ(state(), "shares");
    // Winning the shared copy must leave the campaign's own grassland_0 untouched.
    EXPECT_FALSE(Global::levels().getLevel("grassland_0")->completed());
}

TEST_F(Opening, TheRobotStepsThroughTheLevelsAndStopsPastTheLast) {
    open("menu");
    // Before the key combination the arrow does nothing, and the combination itself does not leave
    // the menu either.
    key("Right");
    key("Ctrl+Shift+A");
    EXPECT_EQ(state(), "menu");

    // Right starts at index 41, G plays 41 again, and Left steps back to 40. The map shows first,
    // and the level follows within 1100 ms.
    for (const auto& [pressed, index] : {std::pair{"Right", 41}, {"G", 41}, {"Left", 40}}) {
        key(pressed);
        EXPECT_EQ(state(), "map");
        ASSERT_TRUE(reaches("game", 1100));
        EXPECT_EQ(runningShell().curLevel()->index, index);
    }

    // Placed on the last valid index, so one more step to the right runs past the end and leads to
    // the menu.
    runningShell().robot().autoPlayValue = Global::levels().totalLevels() - 1;
    key("Right");
    EXPECT_TRUE(reaches("menu", 1100));
}

TEST_F(Opening, TheRobotsCrushSearchHalvesItsStepAndBacksOffAfterAFailure) {
    open("menu");
    shell::LevelRobot& robot = runningShell().robot();
    robot.autoPlay = robot.autoPlayTestVizor = true;
    robot.autoPlayValue = 3;

    key("Right");
    // The search goes down from 577 by 128, to 449.
    EXPECT_EQ(robot.vizorLevels[3], 577 - 128);
    ASSERT_TRUE(reaches("game"));
    robot.addFailedLevel();
    wait(1100);
    // After the failure it goes back up by 65, from 449 to 514, and stays on level 3 to try again.
    EXPECT_EQ(robot.vizorLevels[3], 577 - 128 + 65);
    EXPECT_EQ(robot.autoPlayValue, 3);
}

TEST_F(Opening, TheShotCyclerClicksTwiceTheStoredFramesApart) {
    open("menu");
    const auto cycler = make<shell::ShotCycler>(runningShell().sharedObjectDUZ(), nullptr);
    std::vector<int64_t> presses;
    // Notes the frame number of each press, since the distance is measured in frames and not in
    // milliseconds.
    Stage::current().addEventListener(MouseEvent::MOUSE_DOWN,
                                      unowned([&] { presses.push_back(runtime->frameCount()); }));

    key("9");
    key("0");
    waitFrames(200);

    ASSERT_EQ(presses.size(), 2u);
    // The presses lie 77 frames apart, while the value kept in the save, checked below, is 79.
    EXPECT_EQ(presses[1] - presses[0], 77);

    // The cycler was made with the running shell's shared object, so it goes before the restart
    // replaces that run.
    cycler->destroy();
    restart();
    open("menu");
    EXPECT_EQ(runningShell().sharedObjectDUZ()->data()["cycleShotsTimeMax"], 79) << "kept for the next run";
}

} // namespace
} // namespace ks::test
