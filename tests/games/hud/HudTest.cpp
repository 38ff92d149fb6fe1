/*
 * Plays whole levels through their heads-up display: the king's speech, lessons, medals, menus,
 * ammunition, aiming, reinforcements and both endings. A test starts a level, acts through clicks,
 * keys or mouse moves as a player would, and waits until a text or a display object appears. Many
 * of the waits return the time they took, which is compared with the expected delay. Dispatched
 * game events are gathered in one string, while the level record and saved choices carry over from
 * one start to the next, so the order of starts within a test matters.
 */
#include "ShownLevel.h"
#include "common/campaign/Levels.h"
#include "common/campaign/MapsData.h"
#include "engine/common/BundleObjectSerializer.h"
#include "engine/display/HUDRenderer.h"
#include "engine/dynamics/EntityBundle.h"
#include "game/GameEvent.h"
#include "games/LevelHud.h"
#include "games/dynamics/blocks/BlockChest.h"
#include "games/dynamics/blocks/BlockPerson.h"
#include "games/events/GameplayEvents.h"
#include "games/hud/Arc.h"
#include "games/hud/panels/HUDWinBackupPanel.h"
#include "games/support/Castles.h"
#include "platform/host/Cursors.h"
#include "platform/library/Library.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/StageRenderer.h"
#include "platform/sprites/SpriteLayer.h"
#include "sound/SoundEngine.h"

namespace ks::games {

using drive::click;
using drive::shows;
using drive::wait;
using sound::SoundEngine;

namespace {

/// Each animation or delay of a chain may end a frame late.
constexpr Millis SLACK = 90;

// Wraps the text in quotes and doubles each quote inside, so that a"b becomes "a""b". Level text
// and JSON need this to pass through the CSV readers as one cell.
std::string csvCell(std::string_view text) {
    std::string cell;
    for (const char c : text)
        cell.append(c == '"' ? 2 : 1, c);
    return '"' + cell + '"';
}

/// Makes up a campaign in which so many medals have been won.
void holdMedals(int medals) {
    std::vector<engine::BundlePtr> nodes;
    for (int index = 0; index < medals; ++index) {
        const std::string id = "won" + std::to_string(index);
        Global::levels().addFromCSV(id + ",Won," + csvCell(test::castleText("tower")), "campaign");
        Global::levels().getLevel(id)->setCompleted(true);
        Global::levels().getLevel(id)->setObjectiveComplete(0, true);
        nodes.emplace_back(std::make_shared<engine::EntityBundle>("LevelNode"))->putString("levelName", id);
    }
    Bundle area;
    area.putBundleArray("entities", std::move(nodes));
    Global::mapsData().addFromCSV("header\narea,Area," + csvCell(engine::BundleObjectSerializer::toJson(area)));
}

class Hud : public ShownLevel {
protected:
    // Calls reinforcements to a point given in world coordinates. The waits let the panel open and
    // close before the next click, and the cursor check makes sure that the last click picks a
    // target.
    void strike(Point world) {
        click("backup_btn");
        wait(500);
        click("choice1_mc");
        wait(400);
        EXPECT_EQ(Cursors::current().selected(), "target");
        click(onStage(world));
    }

    // Returns only once the game counts as won, so callers can measure the delays of the ending
    // from there.
    void killKing() {
        find<BlockPerson>()->kill();
        timeUntil([this] { return game->won(); });
    }

    // The named layer must be on the stage, as the result of the search is dereferenced, and must
    // be a Sprite, or the cast throws.
    static bool draws(std::string_view layer) { return !dynamic_cast<Sprite&>(*drive::find(layer)).graphics().empty(); }
};

} // namespace

TEST_F(Hud, ANewLevelBringsTheKingThenTheMedalsThenOneLesson) {
    start("talkative");
    EXPECT_NEAR(timeUntilShown("First line."), 500, SLACK);
    hearKing("First line.");
    hearKing("Second line.");
    EXPECT_EQ(state(), Player::VIEWING);
    timeUntilShown("Leave nobody");
    EXPECT_FALSE(shows("0 shots"));
    timeUntilShown("Early remark.");
    timeUntilShown("0 shots");

    takeAim();
    ASSERT_TRUE(drive::find("TutorialTrebuchet"));
    click(SKY);
    // The click on the sky while the lesson is open must not fire the weapon.
    EXPECT_EQ(game->siegeWeapon()->curState(), SiegeWeapon::LOADED);
    click("continue_btn");
    wait(300);
    swing(BACKWARDS_THROW);
    timeUntilShown("1 shot");
    EXPECT_TRUE(draws("path_mc"));
    // Waits a full ten seconds, since only time can show that the remark does not come.
    EXPECT_FALSE(drive::waitUntil([] { return shows("Late remark."); }, 10'000));

    // Passing true starts the level as a retry: the king stays silent and the medals come after
    // the 500 ms that his first line took before.
    start("talkative", true);
    EXPECT_NEAR(timeUntilShown("Leave nobody"), 500, SLACK);
    EXPECT_FALSE(Global::showingDialog());
    EXPECT_NEAR(timeUntilShown("0 shots"), 5000, SLACK);
    takeAim();
    // The lesson was read in the first round and is not given again.
    EXPECT_FALSE(drive::find("TutorialTrebuchet"));
}

TEST_F(Hud, AClickInThePauseBeforeTheKingWaitsForHim) {
    start("talkative");
    wait(200);
    // At 200 ms the king, due at about 500, has not yet appeared. The click must neither start the
    // aiming nor open a lesson under him.
    click(SKY);
    timeUntilShown("First line.");
    wait(1000);
    EXPECT_EQ(state(), Player::VIEWING);
    EXPECT_FALSE(drive::find("TutorialTrebuchet")) << "the king never speaks over a lesson";
    hearKing("First line.");
    hearKing("Second line.");
    takeAim();
    EXPECT_TRUE(drive::find("TutorialTrebuchet"));
}

TEST_F(Hud, TheMusicOfEitherEndingIsReadWhenTheLevelOpens) {
    start("tower");
    for (std::string_view music :
         {"LevelWinStartMusic", "LevelWinStartBetterMusic", "LevelWinLoopMusic", "LevelLoseMusic"})
        EXPECT_TRUE(Library::main().isSoundRead(music)) << music;
    // The sounds are read ahead but must not start by themselves.
    EXPECT_FALSE(SoundEngine::isPlaying("LevelWinLoopMusic"));
}

TEST_F(Hud, WithoutAmmunitionTheCountdownRunsToALossThatCanStillBecomeAWin) {
    start("bunker");
    skipLessons();
    takeAim();
    swing(FLAT_THROW);
    timeUntilFound("countdown_retry_btn");
    EXPECT_TRUE(drive::find("=10"));
    wait(600);
    keepShot("countdown");
    timeUntil([this] { return game->ended(); });
    EXPECT_NEAR(timeUntilShown("Siege Failed"), 500, SLACK);
    wait(400);
    keepShot("lost");
    EXPECT_TRUE(shows("No More Projectiles"));
    EXPECT_TRUE(SoundEngine::isPlaying("LevelLoseMusic"));
    click("retry_btn");
    click("exit_btn");
    // The buttons only send their events. Nothing here answers them, so the level is still running
    // and the king can be killed after the loss.
    EXPECT_EQ(events, "lose reset exit ");

    killKing();
    timeUntilShown("Score: ");
    EXPECT_FALSE(shows("Siege Failed"));
}

TEST_F(Hud, AWinAwardsItsMedalsRaisesTheRankAndIsRecorded) {
    holdMedals(7);
    start("talkative", true);
    skipLessons();
    takeAim();
    swing(FLAT_THROW);
    timeUntil([this] { return game->won(); });
    EXPECT_TRUE(find("headstone"));
    EXPECT_NEAR(timeUntilShown("Last line."), 1500, SLACK);
    hearKing("Last line.");
    EXPECT_TRUE(SoundEngine::isPlaying("LevelWinStartBetterMusic"));

    EXPECT_NEAR(timeUntilFound("coin_mc"), 1300, SLACK);
    EXPECT_TRUE(shows("Farmer"));
    EXPECT_NEAR(timeUntilShown("Fletcher"), 500, SLACK);
    wait(250);
    keepShot("promotion");
    EXPECT_NEAR(timeUntilFound("WinCrushedAnim"), 250 + 400 + 400, SLACK);
    // The number is the medals still missing: 16 - (7 + 2) = 7.
    EXPECT_TRUE(drive::find("=7")) << "nine medals, and the next rank takes sixteen";
    // The win is written to the record only by the click on the continue button, not when the
    // castle falls.
    EXPECT_FALSE(record->completed());
    wait(700);
    EXPECT_TRUE(SoundEngine::isPlaying("LevelWinLoopMusic"));
    click("continue_btn");
    EXPECT_EQ(events, "win level ");
    EXPECT_EQ(record->totalCompletedObjectives(), 2);

    start("talkative");
    killKing();
    EXPECT_NEAR(timeUntilShown("Score: "), 1500, SLACK) << "the king is silent in a level that has been won";
    EXPECT_NEAR(timeUntilFound("WinCrushedAnim"), 1300 + 400, SLACK) << "old medals are not counted out again";
}

TEST_F(Hud, ContinuingInTheMiddleOfAPromotionEndsTheBoxThere) {
    holdMedals(7);
    start("talkative", true);
    skipLessons();
    killKing();
    hearKing("Last line.");
    timeUntilShown("Fletcher");
    // As the shell does, the screen goes at once.
    game->addEventListener(game::GameEvent::LEVEL, {game, &Object::destroy});
    // Only a weak pointer is kept, so the check below shows whether some unfinished animation or
    // delay still holds the display.
    const std::weak_ptr<Object> hud = game->hud().node()->weak_from_this();
    click("continue_btn");
    EXPECT_EQ(events, "win level ");
    // The promotion was cut short, but the win is recorded all the same.
    EXPECT_TRUE(record->completed());
    game = nullptr;
    wait(3000);
    EXPECT_TRUE(hud.expired());
    EXPECT_FALSE(drive::find("continue_btn") || drive::find("WinCrushedAnim") || drive::find("WinSuccessAnim"));
}

TEST_F(Hud, AfterTheStampMedalsStillFollowTheCastle) {
    start("tower");
    killKing();
    timeUntilFound("WinSuccessAnim");
    EXPECT_FALSE(SoundEngine::isPlaying("LevelWinStartBetterMusic"));
    EXPECT_TRUE(drive::find("=2"));
    game->player()->addScore(1'000'000);
    drive::waitFrames(2);
    // Only the beginning is compared, because the points made before the million are not known.
    EXPECT_TRUE(shows("Score: 1,0"));
    // The number counts the medals still missing, so it drops by one for the score and rises again
    // when an objective is taken back.
    EXPECT_TRUE(drive::find("=1"));
    game->player()->activeObjectives[0]->setCompleted(false);
    drive::waitFrames(2);
    EXPECT_TRUE(drive::find("=2"));
}

TEST_F(Hud, AStrikeLandsAfterThreeSecondsAndItsShareIsCountedUp) {
    start("tower");
    wait(100);
    const Point king{find<BlockPerson>()->x, find<BlockPerson>()->y};
    strike(king);
    EXPECT_NEAR(timeUntil([this] { return !game->isSendingBackup(); }), 3000, SLACK);
    timeUntilShown("Destroyed");
    for (const auto& block : game->kernel()->entityManager->findAll<Block>())
        block->kill();
    // With one known block left, the share is whatever the starting mass makes it.
    game->kernel()->entityManager->createAt<Block>("stone_40x60", king.x, -200);
    drive::waitFrames(4);
    // The mass has to be worked out anew after the blocks have changed, because the next line
    // divides the result.
    game->calcDizeroMass();
    // This leaves 1.3 * 0.05 = 0.065 of the starting mass. The panel's share allows for the factor
    // 1.3, so 0.065 / 1.3 = 0.05 counts as standing and 95% as destroyed.
    game->player()->startingDizeroMass = game->player()->dizeroMass / (1.3 * 0.05);

    EXPECT_TRUE(drive::find("=0%"));
    timeUntilFound("WinDemolishedAnim");
    wait(800);
    keepShot("demolished");
    EXPECT_TRUE(shows("95%"));
    // A share of 0.9 is not yet a demolition, while the 0.95 above earned the animation.
    EXPECT_FALSE(HUDWinBackupPanel::isDemolition(0.9));
    click("replay_btn");
    EXPECT_NEAR(record->backupPercent(), 0.95, 1e-4);
}

TEST_F(Hud, ARefusedOrAbandonedChoiceOfReinforcementBringsTheControlsBack) {
    start("tower");
    skipLessons();
    for (const char* answer : {"close_btn", "choice0_mc"}) {
        click("backup_btn");
        wait(500);
        // One side is made a std::string so that the text is compared and not the addresses of two
        // literals.
        game->panCameraToShowAll(answer == std::string("close_btn") ? 100 : 600);
        click(answer);
        wait(600);
        EXPECT_FALSE(game->isCallingForBackup()) << answer;
        EXPECT_TRUE(drive::find("pause_btn")) << answer;
        // Nothing of the display may still cover the sky, or clicks there would no longer reach
        // the level.
        EXPECT_FALSE(game->hud().hitTest(SKY)) << answer;
    }
}

TEST_F(Hud, MenusPauseTheLevelUnlessTheyAreClosedAtOnce) {
    start("tower");
    for (const auto& [opener, closer] : {std::pair{"pause_btn", "resume_btn"}, {"medals_btn", "close_btn"}}) {
        // The level is paused only when the menu has been open for some time: 450 ms is too short
        // and 700 is enough. A menu closed early must not pause it afterwards either.
        for (const Millis open : {450, 700}) {
            click(opener);
            wait(open);
            EXPECT_EQ(game->isPaused(), open > 600) << opener;
            click(closer);
            wait(700);
            EXPECT_FALSE(game->isPaused()) << opener;
        }
    }
    EXPECT_EQ(state(), Player::VIEWING) << "no click went through to the level";
    click("pause_btn");
    wait(700);
    // The pause menu is open at this point, so the button is checked in the menu itself.
    EXPECT_FALSE(drive::find("options_btn"));
    click("exit_btn");
    EXPECT_EQ(events, "exit ");
}

TEST_F(Hud, AmmunitionIsChosenByClickOrKeyAndOutlastsARestart) {
    start("timber_yard");
    skipLessons();
    wait(1000);
    keepShot("ammunition");
    click("backup_btn"); // The longest row must leave it in reach.
    wait(500);
    click("close_btn");
    wait(500);
    const auto chosen = [this] { return game->player()->selectedProjectileIndex(); };
    drive::key("1");
    // Entries are numbered from 1, so 1, 10, 11 and 12 all match and the last has index 11. Only
    // one entry matches 3, at index 2.
    EXPECT_EQ(chosen(), 11) << "the last of the entries whose number starts with 1";
    drive::key("3");
    EXPECT_EQ(chosen(), 2);
    click("ammunition4_btn");
    EXPECT_EQ(chosen(), 4);
    EXPECT_EQ(state(), Player::VIEWING);

    start("timber_yard", true);
    // The retry keeps the chosen entry, whereas the plain start that follows does not.
    EXPECT_EQ(chosen(), 4);
    start("timber_yard");
    EXPECT_EQ(chosen(), 11);
}

TEST_F(Hud, EverySpecialProjectileHasALessonAndOnlyOneShowsAtATime) {
    start("timber_yard");
    drive::key("5");
    wait(600);
    // This second choice is made while the first lesson is still open, and must neither replace it
    // nor add another on top.
    drive::key("7");
    wait(600);
    EXPECT_TRUE(drive::find("TutorialBomb"));
    EXPECT_FALSE(drive::find("TutorialDrill"));
    click("continue_btn");
    wait(600);

    int lessons = 0;
    for (size_t index = 0; index < game->player()->projectiles.size(); ++index) {
        click("ammunition" + std::to_string(index) + "_btn");
        wait(600);
        if (!drive::find("continue_btn"))
            continue;
        // Adds one only if a tutorial is in the display tree. Twelve entries less the two without
        // a lesson and the bomb, already read above, leave nine.
        lessons += drive::tree().find("Tutorial") != std::string::npos;
        click("continue_btn");
        wait(600);
    }
    EXPECT_EQ(lessons, 9) << "all but the stone, the iron ball and the bomb";
}

TEST_F(Hud, TheTabCancelsTheShotForEveryWeapon) {
    for (const char* weapon : {"Trebuchet", "Ballista", "Cannon"}) {
        Global::setSavedSiegeWeapon(weapon);
        start("tower");
        skipLessons();
        takeAim();
        click("cancel_shot_btn");
        // Long enough for a cancelled shot to show itself if it were still to go off.
        wait(3000);
        EXPECT_EQ(state(), Player::VIEWING) << weapon;
        EXPECT_EQ(int(game->player()->projectilesLaunched), 0) << weapon;
        EXPECT_TRUE(shows("Click Anywhere To Start Aiming")) << weapon;
    }
}

TEST_F(Hud, EveryAimedWeaponTeachesItselfTheFirstTimeOnly) {
    for (const char* weapon : {"Trebuchet", "Ballista", "Cannon"}) {
        Global::setSavedSiegeWeapon(weapon);
        const std::string lesson = std::string("Tutorial") + weapon;
        for (const bool first : {true, false}) {
            start("tower");
            for (const auto& entry : game->player()->projectiles)
                Global::tutorialsPlayed().putBool(entry->targetname, true);
            takeAim();
            EXPECT_EQ(drive::find(lesson) != nullptr, first) << weapon << (first ? " untaught" : " taught");
            for (const char* other : {"TutorialTrebuchet", "TutorialBallista", "TutorialCannon"})
                EXPECT_TRUE(other == lesson || !drive::find(other)) << other << " with the " << weapon;
        }
    }
}

TEST_F(Hud, TheBallistaAndTheCannonBringTheCastleDownByMouse) {
    // The two weapons are aimed differently. The ballista is held on its target and shoots on
    // release, while the cannon takes one click for the target, a move to set the shot, and a
    // second click to fire.
    const auto aimAt = [](std::string_view weapon, Point king) {
        if (weapon == "Ballista") {
            drive::move(king);
            drive::press(king);
            wait(3200);
            drive::release(king);
        } else {
            click(king);
            drive::move(king - Point{60, 80});
            wait(300);
            click(king - Point{60, 80});
        }
    };
    for (const char* weapon : {"Ballista", "Cannon"}) {
        Global::setSavedSiegeWeapon(weapon);
        start("tower");
        skipLessons();
        takeAim();
        const std::string before = test::fingerprint(*game->kernel());
        const auto king = find<BlockPerson>();
        aimAt(weapon, onStage({king->x, king->y}));
        // Both conditions are needed: the launch is counted while the weapon may still be firing,
        // and the display should have left that state before the result is judged.
        timeUntil([this] { return int(game->player()->projectilesLaunched) == 1 && state() != Player::FIRING; });
        wait(2000);
        EXPECT_GT(game->player()->score(), 0) << weapon;
        EXPECT_TRUE(king->isDead()) << weapon << " left the king standing";
        EXPECT_NE(test::fingerprint(*game->kernel()), before) << weapon;
    }
}

TEST_F(Hud, ACannonAndABallistaShowTheirFlight) {
    Global::setSavedSiegeWeapon("Cannon");
    start("town");
    skipLessons();
    takeAim();
    drive::move({30, 120});
    drive::waitFrames(2);
    keepShot("cannon_zone");
    // So close to the cannon the cursor refuses the spot, and no fan of angles is drawn.
    EXPECT_EQ(Cursors::current().selected(), "x");
    EXPECT_FALSE(draws("fan_mc"));
    const Point target = onStage({find("king")->x, find("king")->y});
    click(target);
    drive::move(target - Point{80, 60});
    wait(1500);
    keepShot("cannon_aim");
    EXPECT_TRUE(draws("fan_mc") && draws("arc_mc"));
    EXPECT_LT(game->hud().mouseDownMinWedgeAngle, game->hud().mouseDownMaxWedgeAngle);
    click(target - Point{80, 60});
    timeUntil([this] { return game->siegeWeapon()->curState() == SiegeWeapon::LAUNCHED; });
    wait(120);
    keepShot("cannon_fire");

    Global::setSavedSiegeWeapon("Ballista");
    start("town");
    // The cannon's cursor must not carry over into the new level.
    EXPECT_EQ(Cursors::current().selected(), Cursors::AUTO);
    skipLessons();
    takeAim();
    EXPECT_FALSE(draws("arc_mc"));
    drive::press({400, 300});
    wait(1500);
    keepShot("ballista");
    EXPECT_TRUE(draws("arc_mc"));
}

TEST(Arc, StartsOutsideTheMuzzleAndEndsOnItsTargetOrEdge) {
    const Muzzle muzzle{{100, 400}, 75};
    // Draws one flight and returns the point where it ends. In passing it checks that the curve's
    // bounds leave out the muzzle's centre.
    const auto fly = [&](double degrees, double speed, const ArcClip& clip) {
        Graphics surface;
        surface.lineStyle(0);
        const ArcEnd end = drawArc(surface, muzzle.centre, toRadians(degrees), speed, -300, clip);
        EXPECT_FALSE(surface.bounds()->contains(muzzle.centre));
        return end.drawPos;
    };
    const Rectangle screen{0, 0, 864, 576};
    EXPECT_EQ(fly(-45, 400, cannonClip(muzzle, {620, 390}, screen)), Point(620, 390));
    // At 45 degrees and speed 400 the shot climbs about 80000 / 600 = 133, far short of the 300
    // between the muzzle and this target. The curve therefore misses it and runs on past the
    // bottom of the screen.
    EXPECT_GT(fly(-45, 400, cannonClip(muzzle, {620, 100}, screen)).y, screen.bottom());
    // The shots end on whichever edge they meet first, here the right one at 432 and below the
    // bottom one at 500.
    EXPECT_NEAR(fly(-30, 600, ballistaClip(muzzle, {0, 0, 432, 500})).x, 432, 1e-6);
    EXPECT_NEAR(fly(-10, 200, ballistaClip(muzzle, {0, 0, 432, 500})).y, 500, 1e-6);
    EXPECT_GT(fly(-90, 400, ballistaClip(muzzle, {0, 0, 50, 500})).x, 50) << "parallel to the edge";
}

TEST_F(Hud, ATreasureFloatsUpFromItsChest) {
    start("gadgets");
    wait(100);
    const auto chest = find<BlockChest>();
    chest->fireOutputEvent(BlockChestEvent::UNLOCK_TREASURE);
    wait(1300);
    keepShot("treasure");
    // After 1300 ms the treasure floats 25 pixels above the chest, and it is gone 1400 ms later.
    EXPECT_NEAR(drive::find("treasure_mc")->y(), onStage({chest->x, chest->y}).y - 25, 2);
    wait(1400);
    EXPECT_FALSE(drive::find("treasure_mc"));
}

TEST_F(Hud, TheScoresThatTheCastleCanGiveAreDrawnWhileItOpensAndNotAtTheirFirstShowing) {
    StageRenderer& renderer = service<OffscreenRenderer>().renderer();
    // Draws a frame and returns the renderer's running count of texts, so an unchanged count means
    // that the frame needed no new text.
    const auto textsDrawn = [&renderer] {
        renderer.draw(Stage::WIDTH, Stage::HEIGHT);
        return renderer.textsDrawn();
    };
    start("gadgets");
    skipLessons();
    wait(100);
    // Draws whatever is still pending, so that the count taken next is a steady baseline.
    textsDrawn();
    wait(100);
    const std::size_t opened = textsDrawn();
    wait(100);
    ASSERT_EQ(textsDrawn(), opened) << "nothing else changes its text";

    const Point chest{find<BlockChest>()->x, find<BlockChest>()->y};
    std::vector<GameKernel::ShownScore> scores = game->player()->awardsShown();
    scores.push_back({"explodeScore", BlockChest::REWARD});
    EXPECT_EQ(scores.size(), 6);
    for (const auto& [style, amount] : scores)
        game->kernel()->showScore(style, amount, chest);
    wait(50);
    // All six scores appear without a new text, so they were prepared while the level opened. The
    // odd amount below does add one, which proves that the count notices new texts.
    EXPECT_EQ(textsDrawn(), opened);

    game->kernel()->showScore("breakScore", 1234, chest);
    wait(50);
    EXPECT_EQ(textsDrawn(), opened + 1) << "a score that nothing gives, at the same place";
}

TEST_F(Hud, ALevelCanEndAtAnyMomentAndLeavesNothingBehind) {
    const std::string bare = drive::tree();
    // 100 ms falls before the king's entrance and 700 after it. The longer times follow a kill and
    // so land at different points of the ending.
    for (const Millis after : {100, 700, 1700, 2600, 3300}) {
        start("talkative");
        if (after > 1000)
            killKing();
        wait(after);
        destroyAndReset(game);
        record = nullptr;
        // Leaves room for any delay still pending to run out before the display tree is compared
        // with the bare one.
        wait(6000);
        EXPECT_EQ(drive::tree(), bare) << after;
        EXPECT_FALSE(SoundEngine::isPlaying("LevelWinLoopMusic")) << after;
    }
}

TEST_F(Hud, ARestartOrALostContextInTheMiddleOfAFireIsSurvived) {
    for (const bool losesContext : {false, true}) {
        start("timber_yard");
        skipLessons();
        click("ammunition8_btn");
        takeAim();
        swing(41);
        timeUntil([this] { return game->player()->score() > 0; });
        wait(600);
        keepShot("fire");
        // Weak pointers do not keep the kernel and the player alive, so they reveal whether the
        // burning fire or its sounds still hold them after the reset.
        const std::weak_ptr<Object> kernel = game->kernel()->weak_from_this();
        const std::weak_ptr<Object> player = game->player()->weak_from_this();
        game->addEventListener(game::GameEvent::RESET, {game, &Object::destroy});
        if (losesContext) {
            SpriteLayer::loseContext();
            wait(600);
            // After a lost context the restart goes through a message box, whose button leads to
            // the same reset event as the restart button.
            click("OKBtn");
        } else {
            click("restart_btn");
        }
        wait(1000);
        EXPECT_TRUE(events.ends_with("reset "));
        // The test's own reference must go before the pointers are checked.
        game = nullptr;
        EXPECT_TRUE(kernel.expired() && player.expired());
    }
}

} // namespace ks::games
