#include "classic/game1/battle/Battle.h"
#include "classic/game1/shell/Main.h"
#include "classic/module/Module.h"
#include "classic/module/ModuleContext.h"
#include "game/GameEvent.h"
#include "openers/FindOnStage.h"
#include "support/Answering.h"
#include "support/ClassicEditions.h"
#include "support/FaultyDisk.h"
#include "support/Journey.h"

#include <algorithm>
#include <set>

namespace ks::test {
namespace {

using namespace drive;

constexpr const char* GAMES_OWN = "Your progress could not be saved: the disk is full.";
constexpr const char* SHELLS = "Your latest achievement or quality setting was not saved: the disk is full.";

struct ClassicTurns : Journey {
    /// As the shell stores a change: the control bar's quality, above every game.
    static void storeTheQuality() { click("BTN_Q"); }

    void openOnAFullDisk(const std::string& edition, const char* menuButton) {
        std::filesystem::remove_all(saves.path);
        restart();
        open("module " + edition);
        ASSERT_TRUE(waitUntil([&] { return find(menuButton) != nullptr; })) << edition;
        wait(500);
        FaultyDisk::install().full = true;
    }
};

TEST_F(ClassicTurns, OneMessageIsUpAtATimeWhoeverRaisesItAndEachIsAnsweredInItsTurn) {
    for (const auto& [edition, menuButton] : CLASSIC_EDITIONS) {
        for (const bool gameFirst : {true, false}) {
            const std::string where = std::string(edition) + (gameFirst ? ", the game's first" : ", the shell's first");
            openOnAFullDisk(edition, menuButton);
            if (gameFirst) {
                saveTheClassicGame();
                wait(100);
                storeTheQuality();
            } else {
                storeTheQuality();
                saveTheClassicGame();
            }
            const std::vector<std::string> answered = answerAll({SHELLS, GAMES_OWN});
            EXPECT_EQ(std::set(answered.begin(), answered.end()), (std::set<std::string>{GAMES_OWN, SHELLS})) << where;
            EXPECT_EQ(answered.size(), 2u) << where;
            EXPECT_TRUE(reachable(menuButton)) << where << ": the game is played on";
        }
    }
}

TEST_F(ClassicTurns, Game1sExpansionTellsOfALostWinAboveItsMap) {
    openOnAFullDisk("Keepsmash1BZ", "newGame_btn");
    FaultyDisk::install().full = false;
    click("newGame_btn");
    wait(1500);
    click("continue_mc");
    wait(1500);
    click("t0");
    wait(500);
    click("a0.c0");
    wait(2000);
    FaultyDisk::install().full = true;
    findBelow<classic::game1::Main>(Stage::current())
        ->battle()
        .dispatchEvent(
            game::GameEvent(game::GameEvent::LEVEL_COMPLETE, Value::record({{"success", true}, {"shots", 1}})));
    const std::vector<std::string> answered = answerAll({SHELLS, GAMES_OWN});
    EXPECT_EQ(std::ranges::count(answered, GAMES_OWN), 1);
    EXPECT_TRUE(reachable("back_btn")) << "the map is played on";
}

TEST_F(ClassicTurns, AGamesMessageLeftUnansweredLetsTheShellsThroughAndIsThereOnTheNextVisit) {
    openOnAFullDisk("Keepsmash1", "newGame_btn");
    saveTheClassicGame();
    wait(700);
    ASSERT_TRUE(answerable("ok_btn"));
    key("Back");
    ASSERT_TRUE(reaches("menu"));
    wait(1000);
    storeTheQuality();
    EXPECT_EQ(answerAll({SHELLS, GAMES_OWN}), std::vector<std::string>{SHELLS});

    // The game's own comes back once the game is on the stage again.
    FaultyDisk::install().full = false;
    click("play_mc_1");
    wait(500);
    click("=MAIN GAME");
    ASSERT_TRUE(waitUntil([] { return find("newGame_btn") != nullptr; }));
    EXPECT_EQ(answerAll({SHELLS, GAMES_OWN}), std::vector<std::string>{GAMES_OWN});
    EXPECT_TRUE(reachable("newGame_btn"));
}

} // namespace
} // namespace ks::test
