/*
 * Plays whole levels through the Battle harness: a test opens a castle code, runs the game step by
 * step, sends presses and keys, then reads the state of the level, the events, achievements and
 * sounds. Tests of LevelOfEdition run once for the base edition and once for the expansion, and
 * branch on expansion where the two differ. Opening or restarting replaces the level, so a Game
 * reference is good only until then. The blast tests at the end build a Game directly, to watch
 * the order in which bodies are struck.
 */
#include "Battle.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/core/Game.h"
#include "classic/game2/core/LevelCamera.h"
#include "classic/game2/core/bodies/GameBlock.h"
#include "classic/game2/core/hud/GameHud.h"
#include "classic/game2/enums/CastleEntry.h"
#include "classic/game2/enums/ProjectileMaterial.h"
#include "classic/game2/utils/CameraSprite.h"
#include "classic/physics/dynamics/joints/Joint.h"
#include "classic/physics/space/Space.h"
#include "harness/Driver.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/host/Host.h"
#include "platform/library/MovieClip.h"

#include <algorithm>

namespace ks::test {
namespace {

using namespace classic;
using namespace classic::game2;

// Steps between the press that starts the swing and the one that releases it.
constexpr int GOOD_THROW = 48;
// Stands far to the right in the castle, so levels that only need somebody alive do not end early.
const std::string FAR_PEASANT = "peasant,840,639,1,1,0";

class LevelOfEdition : public testing::TestWithParam<const ModuleEdition*> {
protected:
    // Built from the test's parameter, so each test gets a fresh battle of its edition.
    Battle battle{*GetParam()};
    const bool expansion = GetParam()->isExpansion;
};

INSTANTIATE_TEST_SUITE_P(Both, LevelOfEdition, testing::Values(&KPS2, &KPS2BZ),
                         [](const auto& test) { return std::string(test.param->name()); });

TEST_P(LevelOfEdition, OpensOnTheCastleAndPansToTheTrebuchet) {
    Game& game = battle.open(stoneTower());
    const CameraSprite& world = *game.world;
    // At zoom 0.75 an 800 by 550 screen shows 1066.67 by 733.33. The camera is the centre of that
    // view, so its left edge is 1683.33 - 533.33 = 1150 and its bottom 433.33 + 366.67 = 800.
    EXPECT_NEAR(world.cameraX(), 1683.33, 0.01);
    EXPECT_NEAR(world.cameraY(), 433.33, 0.01);
    EXPECT_EQ(world.cameraZoom(), 0.75);
    EXPECT_TRUE(battle.hears("AmbientBirdsSnd"));
    EXPECT_EQ(battle.text("goldShots_mc.shots_txt"), "3 SHOTS");
    EXPECT_EQ(battle.text("total_txt"), "1");
    EXPECT_EQ(battle.context->particleEngine.fps(), expansion ? 30u : 40u)
        << "the expansion keeps the engine's own rate";

    // The view rests on the castle for 40 steps and starts to move on the next. Play begins at
    // step 100, while the camera still needs until step 120 to arrive.
    battle.run(40);
    EXPECT_EQ(world.cameraZoom(), 0.75);
    battle.run(1);
    EXPECT_GT(world.cameraZoom(), 0.75);
    EXPECT_EQ(41 + battle.runUntil([&] { return battle.count(KPS2Event::GAME_STARTED); }), 100);
    EXPECT_EQ(100 + battle.runUntil([&] { return !game.camera().isCameraMoving(); }), 120);
    EXPECT_NEAR(world.view().left(), 0, 1e-9);
    EXPECT_EQ(world.cameraZoom(), 0.9);

    // A long wait shows that the stacked blocks neither collapse nor hurt the king by their own
    // weight.
    battle.run(600);
    EXPECT_EQ(game.blocks.size(), 5u) << "left alone, the castle stands";
    EXPECT_EQ(game.peopleKilled, 0);
}

TEST_P(LevelOfEdition, ThreePressesSwingReleaseAndReload) {
    DizeroCode castle = castleOf({FAR_PEASANT});
    castle.throws = 3;
    Game& game = battle.open(castle.toString(), 0);
    battle.pressField();
    EXPECT_EQ(game.trebuchet->curState(), Trebuchet::State::Loaded) << "not during the opening";
    // Opened with 0, the level accepts presses within these 80 steps.
    battle.run(80);

    // One shot more than the three the castle asks for: the fourth is still allowed, and x_mc
    // appears only then.
    for (int shot = 1; shot <= 4; ++shot) {
        battle.pressField();
        EXPECT_EQ(game.trebuchet->curState(), Trebuchet::State::Launching);
        battle.run(5);
        battle.pressField();
        EXPECT_EQ(game.shots, shot);
        EXPECT_EQ(drive::find("x_mc") != nullptr, shot > 3);

        battle.pressField();
        EXPECT_EQ(game.trebuchet->curState(), Trebuchet::State::Released) << "it is still on the screen";
        // No step has run since the release, so the 80 count from there. Only once the camera is
        // back does a press load again.
        EXPECT_EQ(battle.runUntil([&] { return !game.camera().isCameraMoving(); }), 80);
        battle.pressField();
        EXPECT_EQ(game.trebuchet->curState(), Trebuchet::State::Loaded);
        // At y 650 the wheel is still below the 550 high screen. 27 steps after loading it has
        // risen to 510.
        battle.run(19);
        EXPECT_EQ(drive::find("shotWheel_mc")->y(), 650);
        battle.run(8);
        EXPECT_EQ(drive::find("shotWheel_mc")->y(), 510);
    }
}

TEST_P(LevelOfEdition, KillingTheKingWinsOnce) {
    Game& game = battle.open(stoneTower());
    battle.run(130);
    battle.choose("rw");
    battle.throwAfter(GOOD_THROW);
    battle.runUntil([&] { return game.peopleKilled == 1; });

    // One of four cries is played, and the test accepts whichever it was.
    EXPECT_TRUE(battle.hears("DeathMale0") || battle.hears("DeathMale1") || battle.hears("DeathMale2") ||
                battle.hears("DeathMale3"));
    // The king's death leaves a body of another material at the end of the list.
    EXPECT_EQ(game.blocks.back()->material, "ph");
    EXPECT_EQ(battle.text("kills_txt"), "1");
    // The editions number their achievements differently, so the same feat is looked up under two
    // ids.
    EXPECT_EQ(battle.earned(expansion ? 10 : 14), 1);
    EXPECT_EQ(battle.earned(expansion ? 4 : 0), 1) << "only a log was thrown";

    // Calls play after the king is dead; the level must stay ended and report its completion a
    // single time.
    game.play();
    battle.run(200);
    ASSERT_EQ(battle.count(KPS2Event::GAME_COMPLETE), 1) << "a late play does not bring the level back";
    EXPECT_EQ(battle.events.back().params.shots, 1);
}

TEST(Level, TheBaseEditionMarksWhoDiesFirstAndWhoLast) {
    Battle battle(KPS2);
    Game& game = battle.play({"queen,600,639,1,1,0", "king,700,639,1,1,0", "jester,800,639,1,1,0"});
    // A copy, because deaths change the level's own list while the indices below must keep meaning
    // the same people.
    const std::vector people(game.blocks);
    const struct {
        std::size_t dies;
        std::vector<int> earned;
    } deaths[] = {{0, {15}}, {1, {}}, {2, {16}}};
    for (const auto& [dies, earned] : deaths) {
        battle.achievements.clear();
        people[dies]->kill();
        // Other achievements may come with a death; only the ids 14 to 16 are compared.
        std::erase_if(battle.achievements, [](int id) { return id < 14 || id > 16; });
        EXPECT_EQ(battle.achievements, earned) << people[dies]->material;
    }
}

TEST_P(LevelOfEdition, ACastleThatFallsDuringTheOpeningIsCrushedAsPlayBegins) {
    Game& game = battle.open(castleOf({"guard,300,639,1,1,0", "knight,840,639,1,1,0"}).toString());
    // With no health left, both die within two steps, long before the opening is over.
    for (const auto& person : game.blocks)
        person->health = 0;
    battle.run(2);
    EXPECT_EQ(game.peopleKilled, 2);
    battle.runUntil([&] { return battle.count(KPS2Event::GAME_STARTED); });
    EXPECT_EQ(battle.count(KPS2Event::GAME_COMPLETE), 0) << "not while the opening ran";
    // The completion is held back until the step after play has begun, and reports no shots.
    battle.run(1);
    ASSERT_EQ(battle.count(KPS2Event::GAME_COMPLETE), 1);
    EXPECT_EQ(battle.events.back().params.shots, 0);
    EXPECT_EQ(battle.earned(expansion ? 4 : 0) + battle.earned(23), 0) << "no throw earned anything";
}

TEST_P(LevelOfEdition, TheSpaceBarSwingsEvenDuringTheOpeningAndAfterTheEnd) {
    Game& game = battle.open(castleOf({FAR_PEASANT}).toString(), 0);
    // Stops at the moment the trebuchet comes into view, with the level still in its opening, so a
    // press and the space bar can be compared in the same state.
    battle.runUntil([&] { return game.isTrebuchetVisible(); });
    ASSERT_EQ(game.state(), Level::State::Starting);
    battle.pressField();
    EXPECT_EQ(game.trebuchet->curState(), Trebuchet::State::Loaded) << "presses wait for play";
    drive::key("Space");
    EXPECT_EQ(game.trebuchet->curState(), Trebuchet::State::Launching);
    battle.run(5);
    drive::key("Space");
    EXPECT_EQ(game.shots, 1);

    // Ends the level by killing its only person, then waits for the camera. From here the field no
    // longer reloads the trebuchet, but the space bar does.
    game.blocks[0]->health = 0;
    battle.runUntil([&] { return game.state() == Level::State::Ended && !game.camera().isCameraMoving(); });
    battle.pressField();
    EXPECT_EQ(game.trebuchet->curState(), Trebuchet::State::Released);
    drive::key("Space");
    EXPECT_EQ(game.trebuchet->curState(), Trebuchet::State::Loaded);
}

TEST(Level, EveryLoadOfTheChickenCounts) {
    Battle battle;
    Game& game = battle.play({});
    const auto& catalogue = battle.context->rules.projectileMaterial().projectiles;
    // Projectiles are loaded by their index in the catalogue, so the code is looked up first.
    const int chicken = static_cast<int>(std::ranges::find(catalogue, "rc") - catalogue.begin());
    game.setLoadedProjectile(chicken);
    // Loading another projectile in between makes the second chicken a new load.
    game.setLoadedProjectile(0);
    game.setLoadedProjectile(chicken);
    EXPECT_EQ(battle.earned(21), 2);
}

TEST_P(LevelOfEdition, EveryProjectileOfTheWheelCanBeThrown) {
    for (const std::string_view code : battle.context->rules.projectileMaterial().projectiles) {
        SCOPED_TRACE(code);
        // Opens a new level for each projectile, so nothing from the previous throw is left to be
        // hit or counted.
        Game& game = battle.play({"bws,300,629,1,1,0", "bis,500,629,1,1,0"});
        battle.choose(code);
        ASSERT_EQ(game.trebuchet->loadedProjectile()->material, code);
        const bool cluster = game.trebuchet->loadedProjectile()->isCluster();
        battle.throwAfter(GOOD_THROW);
        // A cluster is in the level as three bodies once thrown, any other projectile as one.
        ASSERT_EQ(game.projectiles.size(), cluster ? 3u : 1u);
        const auto thrown = game.projectiles.back();
        battle.runUntil([&] { return thrown->collided(); }, 400);
        // The throw must have crossed the field; a projectile that dropped beside the trebuchet
        // would also collide.
        EXPECT_GT(thrown->p.x, 900);
        // Gives whatever the strike sets off a few steps to run.
        battle.run(10);
    }
}

TEST_P(LevelOfEdition, RestartingInTheMiddleOfEverythingLeavesNothingRunning) {
    const std::vector<std::string> castle{"bws,300,629,1,1,0", "bws,320,629,1,1,0", FAR_PEASANT};
    battle.play(castle);
    battle.choose("rfb");
    int dropped = 0;
    battle.context->onCallsDropped = unowned([&] { ++dropped; });

    for (int round = 1; round <= 3; ++round) {
        // Weak, so that the test does not itself keep the old level alive and hide a leak.
        const std::weak_ptr<Level> old = battle.level;
        // The fire at 1450 and the acid at 1990 both lie 1150 to the right of the castle entries
        // at 300 and 840.
        battle.level->burn({1450, 629}, 25);
        battle.level->acidMelt({1990, 639}, 25);
        battle.drop("rp", {700, 660});
        battle.throwAfter(GOOD_THROW);
        battle.run(10);
        ASSERT_TRUE(battle.hears("FireSnd") && battle.hears("BombFuseSnd"));

        // The restart happens while the fire, the acid, a dropped projectile and a burning fuse
        // are all under way. Calls still waiting must be dropped once in each round, so the count
        // equals the round.
        drive::keyDown("R");
        drive::keyUp("R");
        EXPECT_EQ(dropped, round);
        EXPECT_EQ(battle.context->particleEngine.totalParticleSystems(), 0u);
        EXPECT_FALSE(battle.hears("FireSnd") || battle.hears("AcidMeltingSnd") || battle.hears("BombFuseSnd"));
        // The chosen projectile survives the restart, and play comes back after 60 steps, sooner
        // than the 100 of a first opening.
        EXPECT_EQ(battle.level->trebuchet->loadedProjectile()->material, "rfb");
        EXPECT_EQ(battle.runUntil([&] { return battle.level->state() == Level::State::Playing; }), 60);
        EXPECT_TRUE(old.expired());
        battle.run(20);
    }
    // The callback refers to the local counter, while the battle outlives this function and may
    // drop calls as it is torn down.
    battle.context->onCallsDropped = {};
}

TEST_P(LevelOfEdition, TheSameThrowsDoTheSameWithOrWithoutPictures) {
    // Plays one fixed course of events and returns x, y and angle of each block left at the end.
    const auto outcome = [&](bool pictures) {
        battle.context->makesPictures = pictures;
        Game& game = battle.open(stoneTower(), 0);
        battle.run(80);
        // Moves the trebuchet on directly instead of by presses, so that the run does not depend
        // on anything being drawn.
        game.nextTrebuchetState();
        battle.run(GOOD_THROW);
        game.nextTrebuchetState();
        battle.drop("rb", {520, 580});
        battle.run(300);
        EXPECT_EQ(game.peopleKilled, 1);
        std::vector<double> poses;
        for (const auto& block : game.blocks)
            poses.insert(poses.end(), {block->p.x, block->p.y, block->a});
        return poses;
    };
    // Compares the numbers exactly: even a tiny difference would mean that drawing influences the
    // physics.
    EXPECT_EQ(outcome(true), outcome(false));
}

TEST_P(LevelOfEdition, HudButtonsAskTheRoot) {
    battle.open(stoneTower());
    EXPECT_FALSE(drive::find("back_btn"));
    drive::click("map_btn");
    drive::click("menu_btn");
    // In the base edition the menu button asks for the map as well, which makes two requests.
    EXPECT_EQ(battle.count(KPS2Event::GOTO_MAP), expansion ? 1 : 2);
    drive::click("reset_btn");
    EXPECT_EQ(battle.count(KPS2Event::RESTART), 1);

    // Outside the campaign the way out is back_btn, which hands the castle code back. A throw
    // count of 0 is shown as unlimited and returned as -1, and the missing projectile list comes
    // back as rw alone.
    battle.open(R"({"o":0})", 1, {.notCampaign = true});
    EXPECT_TRUE(drive::find("unlimited_txt") && !drive::find("goldShots_mc") && !drive::find("map_btn"));
    drive::click("back_btn");
    EXPECT_EQ(battle.events.back().params.dizeroCode, R"({"n":"","p":"","c":[],"t":[],"l":[],"r":["rw"],"o":-1})");
}

TEST_P(LevelOfEdition, TheWheelOffersOnlyWhatTheCastleAllows) {
    // Set before opening, since the level picks its first projectile from it. This castle does not
    // allow that one, so a lesser one is loaded.
    battle.context->curProjectileIndex = 11;
    Game& game = battle.open(stoneTower(), 0);
    EXPECT_EQ(game.trebuchet->loadedProjectile()->material, "rb") << "the best that is allowed";
    battle.run(90);
    battle.choose("rs");
    // Presses a button of the wheel that this castle does not allow: it must neither change the
    // projectile nor start a swing.
    drive::click(drive::find("btn04")->localToGlobal({}));
    EXPECT_EQ(game.trebuchet->loadedProjectile()->material, "rs");
    EXPECT_EQ(game.trebuchet->curState(), Trebuchet::State::Loaded) << "presses on the wheel are not throws";

    // An index given on opening wins over the one remembered in the context.
    EXPECT_EQ(battle.open(stoneTower(), 1, {.newProjectileIndex = 0}).trebuchet->loadedProjectile()->material, "rw");
}

TEST_P(LevelOfEdition, BuildsWhatItCanOfABadCode) {
    // Mixes usable entries with a bare number, a NaN, a scale of 0, a huge scale, an unknown code
    // and one cut short. Two blocks remain in either edition: the expansion knows fs but drops the
    // king at 851, and the base edition does the reverse.
    const Game& game = battle.open(R"({"t":[1e300,"x",-1e300],"l":["bg",7],"c":["bws,100,600,1,1,0",5,"bws,NaN,1,1,1,0",
        "bws,1,1,0,1,0","bws,1,1,1e9,1,0","zzz,1,1,1,1,0","bws,1,1","fs,300,660,1,1,0,1","king,851,0,1,1,0"]})");
    ASSERT_EQ(game.blocks.size(), 2u);
    EXPECT_EQ(game.blocks[1]->material, expansion ? "fs" : "king");
    EXPECT_EQ(game.blocks[1]->isStatic, expansion);
    // The level must also run with the extreme terrain heights in it.
    battle.run(120);
}

TEST_P(LevelOfEdition, AMarkerShowsAProjectileAboveTheViewAndShrinksWithItsHeight) {
    // A post that reaches far above the view.
    Game& game = battle.play({"bws,300,379,1,6,0", FAR_PEASANT});
    const double top = game.world->view().top();
    // Searches anew on each call, because the marker comes and goes between steps. The cast by
    // reference throws if the layer holds anything but movie clips.
    const auto marker = [&]() -> std::shared_ptr<DisplayObject> {
        for (const auto& child : game.frontLayer->children())
            if (dynamic_cast<const MovieClip&>(*child).symbol() == "ProjectileMarker")
                return child;
        return nullptr;
    };
    // The scale is 1 - height / 400, but at least 0.5. At 300 above the view it would be 0.25, so
    // the limit applies.
    const auto stone = battle.drop("rs", {300, top - 300}, {0, 0});
    battle.run(1);
    ASSERT_TRUE(marker());
    EXPECT_EQ(marker()->scaleX(), 0.5) << "no smaller from 200 above the view";
    EXPECT_EQ(marker()->position(), (Point{stone->p.x, top}));

    // At 100 above the view the scale is 1 - 100 / 400 = 0.75. The stone falls a little during the
    // step, hence the tolerance.
    stone->setPosition(stone->p.x, top - 100);
    stone->setVelocity(0, 0);
    battle.run(1);
    EXPECT_NEAR(marker()->scaleX(), 0.75, 0.01);

    // The post is six times its normal height, so the stone comes to rest while still out of view.
    // The expansion's marker keeps following it there.
    battle.runUntil([&] { return stone->collided(); }, 200);
    battle.run(1);
    ASSERT_LT(stone->p.y, top) << "it lies on the post, above the view";
    if (expansion)
        EXPECT_DOUBLE_EQ(marker()->scaleX(), 1 - (top - stone->p.y) / 400);
    else
        EXPECT_FALSE(marker()) << "once it strikes, the marker goes, rather than stand where it was";

    // Brought 50 below the top of the view, the stone is visible itself and needs no marker in
    // either edition.
    stone->setPosition(stone->p.x + 200, top + 50);
    battle.run(1);
    EXPECT_FALSE(marker());
}

TEST(Level, WhatLeavesTheWorldIsRemovedAndPeopleCount) {
    Battle battle;
    Game& game = battle.play({"bis,100,629,1,1,0", "jester,300,639,1,1,0", FAR_PEASANT});
    // 900 lies below the bottom of the world. The jester lost this way counts as killed, the block
    // does not.
    game.blocks[0]->setY(900);
    game.blocks[1]->setY(900);
    const auto lost = battle.drop("rfb", {0, 900});
    battle.runUntil([&] { return game.peopleKilled == 1; }, 100);
    EXPECT_EQ(game.blocks.size(), 1u);
    EXPECT_TRUE(lost->isDestroyed());
    EXPECT_FALSE(battle.hears("BombFuseSnd"));
    EXPECT_GT(battle.earned(8), 0) << "one peasant is left";
}

TEST(Level, WhatLeavesTheWorldTakesItsFireParachuteAndMarkerAlong) {
    Battle battle;
    Game& game = battle.play({"bws,300,629,1,1,0", FAR_PEASANT});
    const auto post = game.blocks[0];
    post->burn();
    battle.run(10);
    ASSERT_GT(battle.context->particleEngine.totalActiveParticles(), 0u);
    post->setY(900);
    battle.runUntil([&] { return post->isDestroyed(); }, 100);
    EXPECT_FALSE(battle.hears("FireSnd"));
    // Flames already in the air may burn out, but nothing may feed new ones.
    battle.run(200);
    EXPECT_EQ(battle.context->particleEngine.totalActiveParticles(), 0u) << "its flames went with it";

    // Counts the clips on the front layer that have the given symbol.
    const auto shown = [&](std::string_view symbol) {
        return std::ranges::count(game.frontLayer->children(), symbol,
                                  [](const auto& child) { return dynamic_cast<const MovieClip&>(*child).symbol(); });
    };
    // Taken before the bomb is dropped, so that the joint its parachute adds can be told apart.
    const int joints = game.space->joints().size();
    const auto bomb = battle.drop("rpb", {300, -400}, {0, -10});
    battle.run(1);
    // Acting on the bomb in flight opens its parachute, which hangs on one more joint.
    ASSERT_TRUE(bomb->performClickAction());
    battle.run(1);
    ASSERT_EQ(game.space->joints().size(), joints + 1);
    ASSERT_EQ(shown("ProjectileMarker"), 1);
    // Moves the bomb out past the left side. The parachute's anchor goes along, 100 above it, or
    // the joint would pull the bomb back.
    bomb->setPosition(-100, 300);
    game.space->joints().first()->anchr1 = {-100, 200};
    battle.runUntil([&] { return bomb->isDestroyed(); }, 100);
    EXPECT_EQ(game.space->joints().size(), joints) << "the parachute went with it";
    EXPECT_EQ(shown("ProjectileMarker"), 0);
}

TEST_P(LevelOfEdition, PicturesOutOfViewCanBeTakenOffTheLayerInTheExpansion) {
    Game& game = battle.play({FAR_PEASANT});
    // With the trebuchet in view the peasant is out of sight and the loaded projectile is not.
    // After the pan to the right it is the other way round. The base edition leaves both on the
    // layer.
    game.cullOffScreen();
    EXPECT_EQ(game.blocks[0]->graphic->parent() == nullptr, expansion);
    EXPECT_TRUE(game.projectiles[0]->graphic()->parent());
    drive::key("Right");
    battle.run(20);
    game.cullOffScreen();
    EXPECT_TRUE(game.blocks[0]->graphic->parent());
    EXPECT_EQ(game.projectiles[0]->graphic()->parent() == nullptr, expansion);
}

TEST(Level, ArrowsLookAroundWhileLoaded) {
    Battle battle;
    Game& game = battle.play({});
    drive::key("Right");
    // Sent while the first pan still runs, so it is ignored and the view ends at the castle.
    drive::key("Left");
    battle.run(20);
    EXPECT_FALSE(game.isTrebuchetVisible()) << "the second arrow came during the pan";
    // With the trebuchet out of view a press on the field does not start a swing.
    battle.pressField();
    EXPECT_EQ(game.trebuchet->curState(), Trebuchet::State::Loaded);
    drive::key("Left");
    battle.run(20);
    drive::key("Space");
    EXPECT_EQ(game.trebuchet->curState(), Trebuchet::State::Launching);
}

TEST(Level, AmbienceFollowsTheLandscape) {
    const struct {
        std::vector<std::string> layers;
        std::set<std::string> heard;
    } cases[] = {{{"tg", "mg", "bg", "wr", "in"}, {"Rain", "Crickets"}},
                 {{"tj", "mj", "bj", "wc", "in"}, {"Crickets"}},
                 {{"tt", "mt", "bt", "ws", "id"}, {"Seagull", "Ocean"}},
                 {{"tv", "mv", "bs", "wl", "ie"}, {"Lava", "Wind"}},
                 {{"td", "mc", "bj", "wc", "ir"}, {"Birds", "Jungle"}}};
    Battle battle;
    for (const auto& [layers, heard] : cases) {
        battle.open(DizeroCode{.backgroundData = layers}.toString());
        // Tests all eight names, so a sound that plays where it should not fails as well.
        for (const std::string name : {"Rain", "Crickets", "Seagull", "Ocean", "Lava", "Wind", "Birds", "Jungle"})
            EXPECT_EQ(battle.hears("Ambient" + name + "Snd"), heard.contains(name)) << layers[1] << " " << name;
        // Silences this landscape, so that its sounds are not taken for those of the next.
        battle.context->sound().stopAll();
        battle.run(20);
    }
}

TEST(GameHud, OnlyAWebAddressMakesTheAuthorALink) {
    Battle battle;
    Game& game = battle.open(R"({"p":"<b>Ann & Bo"})");
    // Not a web address, so the click after it must open nothing. The list of opened addresses
    // below then holds just the second link.
    game.setPlayerLink("file:///etc/passwd");
    drive::click(drive::find("creator_txt")->localToGlobal({20, 8}));
    game.setPlayerLink("https://example.org/ann");
    drive::click("creator_txt");
    EXPECT_EQ(Host::current().openedUrls(), std::vector<std::string>{"https://example.org/ann"});
    // The markup in the player's name is shown as plain text.
    EXPECT_EQ(battle.text("creator_txt"), "By <b>Ann & Bo");
}

TEST(GameHud, AnOpenMenuTakesEveryPress) {
    Battle battle;
    Game& game = battle.play({});
    // The HUD is reached as the parent of its menu clip.
    dynamic_cast<GameHud&>(*drive::find("menu_mc")->parent()).openMenu(true);
    drive::click("mainMenu_btn");
    EXPECT_EQ(battle.count(KPS2Event::GOTO_MAIN_MENU), 1);
    battle.pressField();
    EXPECT_EQ(game.trebuchet->curState(), Trebuchet::State::Loaded);
    battle.pressField();
    EXPECT_EQ(game.trebuchet->curState(), Trebuchet::State::Launching) << "the first press closed the menu";
}

TEST(GameHud, TheBaseEditionWordsItsHintForTouchAndHidesOnU) {
    Battle battle(KPS2);
    // Set before the level opens, so that the hint is worded for this device.
    battle.runtime.device.os = "iPhone OS";
    battle.play({});
    EXPECT_TRUE(drive::shows("Tap again"));
    drive::key("U");
    EXPECT_FALSE(drive::find("reset_btn"));
}

// Flat ground and an empty castle, so the blocks added by the test are the only ones in the level.
constexpr std::string_view FLAT_FIELD = R"({"n":"Field","c":[],"t":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,)"
                                        R"(0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],)"
                                        R"("l":["tg","mg","bg","wc","id"],"r":["rw","rb"],"o":1})";

/// Notes, as the blast strikes it, how many bodies of the level it has pushed already.
class WatchfulBlock : public GameBlock {
public:
    WatchfulBlock(GameContext& context, Game& level) : GameBlock(context, &level), level(level) {}

    void blowup(double factor, bool countAchievement) override {
        // Counts before the base class acts on the block. A body counts as pushed once a force on
        // it is not zero, and the block itself is among those counted.
        pushedBefore = static_cast<int>(
            std::ranges::count_if(level.blocks, [](const auto& block) { return block->f.x != 0 || block->f.y != 0; }));
        GameBlock::blowup(factor, countAchievement);
    }

    Game& level;
    // Stays -1 if the blast never strikes the block.
    int pushedBefore = -1;
};

struct BlastCase {
    const ModuleEdition* edition;
    /// Of the bodies, in the order of the level, how many the blast had pushed when it struck each.
    std::vector<int> pushedBefore;
};

class Game2Blast : public testing::TestWithParam<BlastCase> {};

TEST_P(Game2Blast, StrikesAndPushesInTheOrderOfTheEdition) {
    Runtime runtime;
    const auto context = make<GameContext>(*GetParam().edition);
    context->makesPictures = false;
    auto game = Stage::current().addChild(make<Game>(context));
    game->init("Field", FLAT_FIELD);

    std::vector<std::shared_ptr<WatchfulBlock>> watched;
    // Their centres are 50, 50 and 80 away from the blast at 1650, 600, all within its radius of
    // 100.
    for (const char* entry : {"bws,1600,600,1,1,0", "bss,1700,600,1,1,0", "bws,1650,520,1,1,90"}) {
        auto block = make<WatchfulBlock>(*context, *game);
        // The body has to exist in the space before the block joins the level.
        ASSERT_TRUE(block->create(*CastleEntry::parse(entry, context->rules), *game->space));
        game->addGameBlock(block);
        watched.push_back(block);
    }
    // No step runs after this, so the forces read below are those the blast left.
    game->explode({1650, 600}, 100, 1500000);

    std::vector<int> pushedBefore;
    for (const auto& block : watched) {
        pushedBefore.push_back(block->pushedBefore);
        EXPECT_TRUE(block->f.x != 0 || block->f.y != 0) << "every body is pushed in the end";
    }
    EXPECT_EQ(pushedBefore, GetParam().pushedBefore);
    // The game was built on the context, so it goes first.
    destroyAndReset(game);
    context->destroy();
}

INSTANTIATE_TEST_SUITE_P(Editions, Game2Blast,
                         testing::Values(BlastCase{&KPS2, {0, 1, 2}}, BlastCase{&KPS2BZ, {0, 0, 0}}),
                         [](const auto& info) { return info.param.edition == &KPS2 ? "Base" : "Expansion"; });

} // namespace
} // namespace ks::test
