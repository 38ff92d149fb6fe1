/*
 * Plays both editions from menu to ending and checks progress, saving, navigation, music and the
 * messages told to the shell. Battles are ended in two ways: finish() sends the completion event
 * directly, while miss() and crush() go through real throws and physics. The store outlives a
 * launch, so launching again shows what was saved. Messages gather until takeTold() empties them,
 * which is why some tests call it just before the step they check.
 */
#include "../ModuleFixture.h"
#include "classic/game1/castle/Dizero.h"
#include "classic/game1/shell/LoadingScreen.h"
#include "classic/physics/space/Space.h"
#include "game/GameEvent.h"
#include "platform/host/Host.h"

namespace ks::classic::game1 {
namespace {

using namespace drive;
using Told = std::vector<std::string>;

class Game1Module : public ModuleFixture {
protected:
    /// Ends the battle as its last pop-up would.
    void finish(bool success, int shots = 1) const {
        // Without a running battle there is nothing to send the event from, so a wrong state ends
        // the helper here.
        ASSERT_EQ(main().state(), Main::GAME);
        main().battle().dispatchEvent(
            game::GameEvent(game::GameEvent::LEVEL_COMPLETE, Value::record({{"success", success}, {"shots", shots}})));
    }

    void awaitInput() const {
        Battle& battle = main().battle();
        ASSERT_TRUE(waitUntil([&] { return battle.acceptsInput(); }));
    }

    /// Throws that fall short of the castle. The last stone is left in flight.
    void miss(int shots) const {
        for (int shot = 0; shot < shots; ++shot) {
            awaitInput();
            // After an earlier throw, one more press is needed before the next stone can be
            // thrown.
            if (shot > 0)
                key("Space");
            awaitInput();
            // The first press starts the arm and the second, 310 ms later, lets the stone go. That
            // delay is what makes the throw fall short.
            key("Space");
            wait(310);
            key("Space");
        }
    }

    /// Tips every royal of castle `level` over, as a lucky stone would, and leaves the battle by its verdict's button.
    void crush(size_t level, const char* verdict, const char* button) const {
        awaitInput();
        const Dizero& dizero = main().battle().dizero();
        // The battle's blocks stand in the same order as the level's pieces, so one index serves
        // both lists.
        const std::vector<Piece>& pieces = main().levels().at(level).pieces;
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (!pieces[i].type->isRoyalty())
                continue;
            physics::RigidBody& royal = *dizero.blocks()[i];
            // Lifted by 12 and tilted by 0.2 radians, the royal falls by itself. It has to be
            // woken, since a body at rest is not moved by the simulation.
            royal.p.y -= 12;
            royal.setAngle(0.2);
            royal.wake(royal.space()->stamp());
        }
        ASSERT_TRUE(waitUntil([&] { return dizero.isCrushed(); }));
        // The verdict's button appears some time after the crush, so it is awaited separately.
        ASSERT_TRUE(waitUntil([&] { return find(button) != nullptr; })) << button;
        ASSERT_TRUE(shows(verdict));
        answer(button);
    }

    /// The base edition's five misses, to the end of the countdown.
    void fail() const {
        miss(5);
        ASSERT_TRUE(waitUntil([] { return shows("MISSION FAILED"); }));
        answer("btn1_btn");
    }

    /// The expansion's store with so many castles crushed in so many shots.
    static std::string crushed(size_t castles, int shots) {
        // For example, three castles and two shots give {"castlesCrushed":[2,2,2]}.
        return Value::record({{"castlesCrushed", Value::list(Value::List(castles, shots))}}).toJson();
    }
};

TEST_F(Game1Module, ThreeWinsOpenTheFourthCastleAndANewStone) {
    launch(BASE);
    click("newGame_btn");
    click("continue_mc");
    EXPECT_EQ(textOf("level_txt"), "DIZERO\n 1");
    crush(0, "MISSION SUCCESS", "btn2_btn");
    click("c1");
    fail();
    // Only castle 0 has been won, so castle 2 is still closed and the click leaves the map
    // showing.
    click("c2");
    EXPECT_EQ(main().state(), Main::MAP);
    // The win over castle 1 opens castle 2. Replaying castle 0 in between adds nothing, so the
    // progress ends at 3.
    for (const int castle : {1, 0, 2}) {
        // Drops the messages of earlier castles, so that only those of the last win remain to be
        // compared.
        takeTold();
        click("c" + std::to_string(castle));
        crush(castle, "MISSION SUCCESS", "btn2_btn");
    }
    EXPECT_EQ(takeTold(), (Told{"KPS1_level_progress,3", "KPS_AD_START"}));

    launch(BASE);
    EXPECT_EQ(store().getData().toJson(), R"({"levels":3,"projectiles":1})");
    click("levelSelect_btn");
    // Three levels won put the map on its fourth frame.
    EXPECT_EQ(static_cast<MovieClip*>(find("c0")->parent())->currentFrame(), 4);
    move("c3");
    EXPECT_EQ(textOf("level_txt") + textOf("score_txt"), "- DIZERO 4 -* NEW *");
    move("c2");
    EXPECT_EQ(textOf("score_txt"), "Crushed");
}

TEST_F(Game1Module, ANewGameIsUnsavedUntilALevelEndsAndHasItsOwnEnding) {
    // Values out of range are brought back into it: 99 levels count as 24, so the last castle,
    // c23, is open.
    launchWith(BASE, R"({"levels":99,"projectiles":-3})");
    click("levelSelect_btn");
    click("c23");
    finish(true);
    EXPECT_EQ(main().state(), Main::MAP) << "a finished campaign has had its ending";

    const auto startOver = [] {
        key("Back");
        click("newGame_btn");
        click("btn_yes");
        click("continue_mc");
    };
    startOver();
    // Leaves the first battle of the new game unfinished. The store still holds the old 24 levels.
    key("Back");
    EXPECT_EQ(store().getData("levels").toNumber(), 24);
    startOver();
    // A new game starts in castle 0, so each pass wins one castle and opens the next. The last
    // win, after the loop, leads to the ending.
    for (int level = 1; level < 24; ++level) {
        finish(true);
        click("c" + std::to_string(level));
    }
    finish(true);
    EXPECT_EQ(main().state(), Main::OUTRO);
    EXPECT_EQ(store().getData("projectiles").toNumber(), 8);
}

TEST_F(Game1Module, SixCrushesOpenTheSecondTerritory) {
    launch(BONANZO);
    EXPECT_EQ(find("levelSelect_btn")->alpha(), 0.5);
    // Has no effect yet, as the menu is still there for the next click.
    click("buildYourOwn_btn");
    click("newGame_btn");
    click("continue_mc");
    EXPECT_EQ(takeTold(), Told{"KPS1BZ_gold_progress,0"});
    // The second territory is closed, so its area does not open.
    click("t1");
    EXPECT_FALSE(find("a1"));
    click("t0");
    for (int castle = 0; castle < 6; ++castle) {
        takeTold();
        click("a0.c" + std::to_string(castle));
        EXPECT_EQ(Runtime::current().frameRate(), 120);
        // Six misses exceed the bronze threshold of 5, so castle 0 earns no medal. The others are
        // crushed after one shot and earn gold, which makes the five golds told below.
        miss(castle > 0 ? 1 : 6);
        if (castle > 0)
            crush(castle, "SHOT", "ok_btn");
        else
            crush(castle, "NO MEDAL", "btn2_btn");
    }
    EXPECT_EQ(takeTold(), (Told{"KPS1BZ_level_progress,6", "KPS1BZ_complete_progress_area0,1", "KPS1BZ_gold_progress,5",
                                "KPS_AD_START"}));
    // Completing the territory closes its area and shows the territories again.
    EXPECT_FALSE(find("a0"));
    EXPECT_EQ(textOf("tx0.score_txt") + ", " + textOf("tx1.score_txt"), "6 of 6, 0 of 10");
    EXPECT_FALSE(find("tx2"));
    EXPECT_EQ(store().getData("projectiles").toNumber(), 3);

    click("t0");
    click("a0.c0");
    // A failed replay with 30 shots must not replace the result of 6.
    finish(false, 30);
    move("a0.c0");
    wait(500);
    EXPECT_EQ(textOf("name_txt") + ": " + textOf("shots_txt"), "Treehouse: 6 Shots");
    EXPECT_EQ(frameOf("popUp_mc.medals_mc"), 1);
    EXPECT_EQ(textOf("creator_txt"), "by Acorn_Annie");
    // The three thresholds, 1, 3 and 5, read as one string.
    EXPECT_EQ(textOf("gold_txt") + textOf("silver_txt") + textOf("bronze_txt"), "135");
}

TEST_F(Game1Module, EachOfTheTwoEndingsShowsOnce) {
    // One castle short of the full 50, with each of the others crushed in one shot.
    launchWith(BONANZO, crushed(49, 1));
    const auto playLast = [this](int shots) {
        // The area may still be open from the last call, and then there is no territory to click.
        // The result is the frame of the ending shown, or 0 if none was.
        if (!find("a4"))
            click("t4");
        click("a4.c11");
        finish(true, shots);
        if (main().state() != Main::OUTRO)
            return 0;
        const int ending = static_cast<MovieClip*>(find("continue_mc")->parent())->currentFrame();
        click("continue_mc");
        return ending;
    };
    click("levelSelect_btn");
    // Crushing the last castle in seven shots brings the first ending, and doing so again brings
    // none. The second ending comes once this castle, too, has fallen in one shot.
    EXPECT_EQ(playLast(7), 1);
    EXPECT_EQ(store().getData("projectiles").toNumber(), 8);
    EXPECT_EQ(playLast(7), 0);
    EXPECT_EQ(playLast(1), 2);
    EXPECT_FALSE(find("a4"));
    EXPECT_EQ(store().getData("projectiles").toNumber(), 9);
    // Shows that the endings already seen are remembered in the store.
    launch(BONANZO);
    click("levelSelect_btn");
    EXPECT_EQ(playLast(1), 0);
}

TEST_F(Game1Module, NonsenseInTheExpansionsStoreCountsAsNotCrushed) {
    // Of the kinds that the store accepts: other kinds make the copy damaged.
    launchWith(BONANZO, R"({"castlesCrushed":[0,1e12,-3,-0.5,4294967295,1],"levels":4,"castles":["no castle"]})");
    click("levelSelect_btn");
    // Two of the six entries count. The first territory is therefore incomplete and the second
    // stays closed.
    EXPECT_EQ(textOf("tx0.score_txt") + ", " + textOf("medals_txt"), "2 of 6, 2 of 50");
    EXPECT_FALSE(find("tx1"));
}

TEST_F(Game1Module, TheBackKeyLeadsOutAndTheShellCanPutItToSleep) {
    launchWith(BASE, R"({"levels":2})");
    click("levelSelect_btn");
    click("c1");
    // From the battle the key leads to the map and then to the menu. A third press stays in the
    // menu and tells the shell to exit instead.
    for (const char* state : {Main::MAP, Main::MENU, Main::MENU}) {
        key("Back");
        EXPECT_EQ(main().state(), state);
    }
    EXPECT_EQ(takeTold(), Told{"VintaraExitEventKPS1"});

    Stage& stage = Stage::current();
    stage.dispatchEvent(Event(KPS1.sleepEvent));
    EXPECT_FALSE(find("newGame_btn"));
    // Off the stage, the module must not react to the key or tell the shell anything.
    stage.removeChild(root);
    key("Back");
    wait(600);
    EXPECT_EQ(takeTold(), Told{});
    EXPECT_TRUE(playing("MainMusicSnd").empty());

    stage.addChild(root);
    // This is the other edition's wake event, which must leave the module asleep.
    stage.dispatchEvent(Event(KPS1BZ.wakeEvent));
    EXPECT_FALSE(find("newGame_btn"));
    stage.dispatchEvent(Event(KPS1.wakeEvent));
    wait(600);
    // Exactly one entry, so waking did not start the music twice.
    EXPECT_EQ(playing("MainMusicSnd"), std::vector{1.0});
    click("levelSelect_btn");
    // The progress from before the sleep is still there.
    EXPECT_EQ(frameOf("c1"), 2);
}

TEST_F(Game1Module, TheBattlesOwnMenuLeadsToTheMenuOrToTheOpenArea) {
    for (const Edition* edition : {&BASE, &BONANZO}) {
        launch(*edition);
        click("newGame_btn");
        click("continue_mc");
        if (edition->isExpansion) {
            click("t0");
            click("a0.c0");
        }
        // Lets the battle's opening pass before its menu is used.
        wait(5500);
        click("menuOpen_mc");
        wait(600);
        click("mainMenu_mc");
        // The base edition returns to the main menu, the expansion to the area it came from,
        // recognised by its sixth castle.
        EXPECT_TRUE(find(edition->isExpansion ? "a0.c5" : "newGame_btn"));
        EXPECT_TRUE(playing("AmbienceDaySnd").empty());
    }
}

TEST_F(Game1Module, TheLogosPlayInTurnAtTheirOwnRates) {
    launch(BONANZO);
    main().changeState(MainKPS1BZ::TARVEX_LOGO);
    EXPECT_EQ(Runtime::current().frameRate(), 45);
    // A click on a logo would open its address. As that is empty, no page opens and the logos play
    // on.
    click({380, 275});
    for (const char* next : {MainKPS1BZ::PEMBY_LOGO, MainKPS1BZ::BRISKO_LOGO, Main::MENU})
        EXPECT_TRUE(waitUntil([&] { return main().state() == next; })) << next;

    // This logo is not part of the chain above, so it is started by itself. It leads to the menu,
    // which has a frame rate of its own.
    main().changeState(MainKPS1BZ::WUMBLO_LOGO);
    EXPECT_EQ(Runtime::current().frameRate(), 30);
    click({380, 275});
    EXPECT_TRUE(waitUntil([this] { return main().state() == Main::MENU; }));
    EXPECT_EQ(Runtime::current().frameRate(), 48);
    EXPECT_EQ(Host::current().openedUrls(), Told{}) << "the logos' addresses are shipped empty";
}

TEST(LoadingScreen, OffersToPlayOnceLoaded) {
    Runtime runtime;
    const auto context = make<Context>(BONANZO);
    const auto screen = make<LoadingScreen>(context);
    const auto root = Stage::current().addChild(make<PreloaderKPS1BZ>(context, screen));
    const int quiet = screen->numChildren();
    // Two requests one pixel apart leave only one child more than before.
    screen->createExplosion({232, 300});
    screen->createExplosion({233, 300});
    EXPECT_EQ(screen->numChildren(), quiet + 1);

    // Half loaded, the screen offers no button however long it waits, and the game itself has not
    // been made.
    screen->progress(0.5);
    wait(3000);
    EXPECT_FALSE(find("play_btn") || root->main());
    screen->progress(1);
    click("play_btn");
    EXPECT_TRUE(find("newGame_btn"));
    // Taken down while the runtime it lives on still exists.
    root->destroy();
}

} // namespace
} // namespace ks::classic::game1
