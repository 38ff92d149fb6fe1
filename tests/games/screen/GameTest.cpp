/*
 * Plays whole levels through clicks, keys and HUD events, on a real stage but with a plain
 * presentation and a HUD of a single button. LevelScreen::start() replaces the game, notes the
 * events it raises and keeps the castle's record between plays, so a test can check both what
 * happened and what was saved. Most throws are aimed at a kernel step or a point in the world, and
 * the results are read from the player, the kernel and the record.
 */
#include "games/Game.h"

#include "common/Global.h"
#include "common/campaign/Level.h"
#include "debug/Debug.h"
#include "engine/display3d/AnimationRenderer3D.h"
#include "engine/events/HUDEvent.h"
#include "engine/views3d/GpuView.h"
#include "game/GameEvent.h"
#include "games/GameKernel.h"
#include "games/LevelHud.h"
#include "games/common/LevelSounds.h"
#include "games/controls/CannonControl.h"
#include "games/dynamics/Background.h"
#include "games/dynamics/Environment.h"
#include "games/dynamics/Player.h"
#include "games/dynamics/blocks/BlockPerson.h"
#include "games/dynamics/weapons/SiegeWeapon.h"
#include "games/support/Castles.h"
#include "harness/Driver.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/library/Library.h"
#include "sound/SoundEngine.h"

#include <gtest/gtest.h>

namespace ks::games {

using common::Global;
using debug::Debug;
using engine::HUDEvent;
using game::GameEvent;

namespace {

constexpr Point SKY{400, 200};
constexpr Rectangle BUTTON{0, 0, 50, 50};
constexpr Throw WINNING_THROW{.ammunition = 1, .startStep = 100, .swingSteps = 39};

// Only points within BUTTON hit this HUD, so a click on SKY goes on to the level. The using line
// keeps the base class's other hitTest overloads visible, which the override would otherwise hide.
class BareHud : public engine::HUDRenderer, public LevelHud {
public:
    using HUDRenderer::hitTest;
    using HUDRenderer::HUDRenderer;

    HUDRenderer* node() override { return this; }
    bool hitTest(Point point) const override { return BUTTON.contains(point); }
};

/// The real art and effects in the plainest of renderers, and a HUD that is one button.
class BarePresentation : public Presentation {
    // People and characters get the renderer that can play animations; every other kind gets one
    // that holds a display object, which the scenery test reads to learn a tile's width.
    engine::EntityRendererPtr createRenderer(RendererKind kind) override {
        if (kind == RendererKind::BLOCK_PERSON || kind == RendererKind::BLOCK_CHARACTER)
            return make<engine::AnimationRenderer3D>();
        return make<engine::DisplayObjectRenderer3D>();
    }
    std::shared_ptr<engine::GpuView> createView(const Rectangle& box) override {
        return make<engine::GpuView>(box.x, box.y, box.width, box.height);
    }
    void createSkyLayer(engine::GpuView&, const std::string&) override {}
    std::shared_ptr<LevelHud> createHud(Game& game) override {
        return make<BareHud>(game.kernel(), "hud", game.view()->rootHUD.get());
    }
};

class LevelScreen : public testing::Test {
protected:
    LevelScreen() {
        runtime.setFrameRate(60);
        // Provided before start() makes the first game, which takes its renderers, view and HUD
        // from here.
        runtime.provide<Presentation>(std::make_shared<BarePresentation>());
    }
    ~LevelScreen() override {
        destroyAndReset(game);
        // A test that provokes an error on purpose must check it and clear the log before it ends,
        // or it fails here.
        EXPECT_EQ(Debug::loggedErrors(), std::vector<std::string>());
    }

    void start(std::string_view castle, bool fromEditor = false) {
        // The same castle started again keeps its record, with the score, shots and objectives of
        // the earlier play. Another castle gets a fresh one.
        if (!record || record->name != castle)
            record = std::make_shared<common::Level>(std::string(castle), test::castleText(castle));
        destroyAndReset(game);
        game = make<Game>();
        Stage::current().addChild(game);
        runtime.addFrameListener({game, &Game::update});
        events.clear();
        // The listeners are added before the level is set up, which is why the expected lists
        // begin with "start". Each type loses its ten characters of prefix and gains a blank.
        for (auto type : {GameEvent::START, GameEvent::WIN, GameEvent::LOSE, GameEvent::RESET, GameEvent::PLAY,
                          GameEvent::LEVEL, GameEvent::EXIT, GameEvent::EDIT})
            game->addEventListener(type,
                                   unowned([this](GameEvent& event) { events += event.type().substr(10) + " "; }));
        game->fromEditor = fromEditor;
        // A test play gets the castle as a bundle of data and no record; a normal play is set up
        // from the record and writes its results there.
        if (fromEditor)
            game->initFromBundle({{"data", test::castleCode(castle)}});
        else
            game->initFromLevel(record);
        drive::waitFrames(2);
    }

    void takeAim() {
        drive::click(SKY);
        ASSERT_TRUE(drive::waitUntil([&] { return state() == Player::AIMING; }, 4000));
        drive::wait(400);
    }
    void fireHud(std::string_view event) { game->hud().node()->fireOutputEvent(event); }
    void killEveryone() {
        for (const auto& person : game->kernel()->entityManager->findAll<BlockPerson>())
            person->kill();
        // The game needs some frames to notice that nobody is left before a test may look for the
        // win.
        drive::waitFrames(14);
    }
    std::string state() const { return game->player()->curState(); }
    Point onStage(Point world) const { return game->view()->viewToScreen(world); }
    bool shows(Point world) const { return game->view()->camera->viewPort().contains(world.x, world.y); }

    /// How near the shot in the air comes to a point.
    double nearestPassTo(Point target) {
        const auto shot = game->player()->launchedProjectile;
        double nearest = INFINITE;
        // The distance is taken once a frame, for at most 600 frames or until the shot is over. If
        // nothing is in the air the result stays INFINITE, so a test that expects a near pass
        // fails.
        for (int frame = 0; frame < 600 && state() == Player::FIRING; ++frame) {
            drive::waitFrames();
            nearest = std::min(nearest, (shot->body.position() - target).length());
        }
        return nearest;
    }

    Runtime runtime;
    std::shared_ptr<common::Level> record;
    std::shared_ptr<Game> game;
    std::string events;
};

} // namespace

TEST_F(LevelScreen, ThreeClicksPanSwingAndReleaseAndTheCameraFollowsToAWin) {
    start("tower");
    const Point weapon{game->siegeWeapon()->x, game->siegeWeapon()->y};
    EXPECT_EQ(weapon, Point(game->kernel()->dizeroBounds.x - 1000, -125));
    // The camera starts on the castle with the weapon out of sight. It must show the weapon once
    // the throw has been made, and the stone instead when the shot is over.
    EXPECT_TRUE(shows(game->kernel()->dizeroPos) && !shows(weapon));

    ASSERT_TRUE(test::clickThrough(*game, WINNING_THROW));
    EXPECT_TRUE(shows(weapon));
    EXPECT_EQ(game->player()->projectilesLaunched, 1);
    const auto stone = game->player()->launchedProjectile;
    ASSERT_TRUE(drive::waitUntil([&] { return state() == Player::VIEWING; }));
    EXPECT_TRUE(shows(stone->body.position()) && !shows(weapon));

    ASSERT_TRUE(drive::waitUntil([&] { return game->ended(); }));
    // The end of the game does not write the record by itself. The HUD's FINISH event does, and
    // the "win" and "level" events come with it.
    EXPECT_FALSE(record->completed());
    fireHud(HUDEvent::FINISH);
    EXPECT_EQ(events, "start win level ");
    EXPECT_TRUE(record->completed());
    EXPECT_EQ(record->shots(), 1);
    EXPECT_GT(record->score(), 11000);
    EXPECT_EQ(record->totalCompletedObjectives(), 2);
}

TEST_F(LevelScreen, ClicksGiveExactlyWhatARehearsalGivesAtAnyFrameRate) {
    const Throw throws[] = {{8, 100, 39}, {4, 235, 38}};
    constexpr unsigned LAST_STEP = 560;
    Rehearsal rehearsal(*test::castleCode("timber_yard"));
    for (const Throw& shot : throws)
        ASSERT_TRUE(rehearsal.play(shot));
    // The rehearsal is run on to a fixed step after its last throw, so that both kernels are
    // compared at the same age.
    rehearsal.run(LAST_STEP - rehearsal.step());
    ASSERT_GT(rehearsal.player().score(), 20000);

    // The kernel makes 30 steps a second, so a step takes two frames at 60 and one and a half at
    // 45. The outcome may not depend on how frames and steps fall together.
    for (double rate : {60, 45}) {
        runtime.setFrameRate(rate);
        start("timber_yard");
        for (const Throw& shot : throws)
            ASSERT_TRUE(test::clickThrough(*game, shot));
        // An exact match, because a fingerprint taken a step later would describe a different
        // state.
        ASSERT_TRUE(drive::waitUntil([&] { return game->kernel()->loop() == LAST_STEP; }));
        EXPECT_EQ(test::fingerprint(*game->kernel()), test::fingerprint(rehearsal.kernel())) << rate;
    }
}

TEST_F(LevelScreen, TheLastShotStartsACountdownThatPausesAndALossCanStillBeWon) {
    start("bunker");
    ASSERT_TRUE(test::clickThrough(*game, {0, 100, 34}));
    drive::wait(1000);
    EXPECT_EQ(game->getCountDownTime(), 10);
    ASSERT_TRUE(drive::waitUntil([&] { return state() == Player::VIEWING; })) << "an overshoot ends the shot";
    drive::wait(4000);
    game->pause();
    drive::wait(20000);
    game->resume();
    // Four of the ten seconds ran before the pause and the 20 s of the pause do not count, so 6
    // are left. Waiting 6.2 s then takes the countdown past its end.
    EXPECT_EQ(game->getCountDownTime(), 6);
    drive::wait(6200);
    EXPECT_EQ(events, "start lose ");
    // The level goes on after the loss, and the win is reported in addition to it.
    killEveryone();
    EXPECT_EQ(events, "start lose win ");
}

TEST_F(LevelScreen, TheHudSwallowsClicksAndKeysCancelOrRestart) {
    start("tower");
    drive::click(BUTTON.centre());
    EXPECT_FALSE(game->isPanning());
    for (const char* key : {"Space", "Escape"}) {
        takeAim();
        // Selecting the first kind of ammunition while aiming loads the bomb. Either key must then
        // unload the weapon and go back to viewing without counting a launch.
        game->setSelectedProjectiles(0);
        EXPECT_EQ(game->siegeWeapon()->loadedProjectiles.at(0)->targetname(), "bomb");
        drive::key(key);
        EXPECT_EQ(state(), Player::VIEWING);
        EXPECT_FALSE(game->siegeWeapon()->isLoaded());
        drive::wait(3000);
    }
    EXPECT_EQ(game->player()->projectilesLaunched, 0);
    drive::key("R");
    EXPECT_EQ(events, "start reset ");
}

TEST_F(LevelScreen, AWinIsRecordedHoweverItIsLeftAndOnlyImprovesTheRecord) {
    start("tower");
    // The record is given a better result than the coming win, which takes 2 shots. The win may
    // mark the castle as completed but must leave the 1 shot and the 50000 points alone.
    record->setShots(1);
    record->setScore(50000);
    game->player()->projectilesLaunched = 2;
    killEveryone();
    // Here no HUD event follows the win; destroying the game is enough to have it recorded.
    destroyAndReset(game);
    EXPECT_TRUE(record->completed() && record->getObjectiveComplete(1));
    EXPECT_EQ(record->shots(), 1);
    EXPECT_EQ(record->score(), 50000);

    start("tower");
    // start() passed the same record in again, so an objective met in the earlier play counts as
    // completed from the beginning.
    EXPECT_TRUE(game->player()->activeObjectives[1]->completed());
}

TEST_F(LevelScreen, ATestPlayLeadsBackToTheEditorAndHasNoReinforcements) {
    start("tower", true);
    // A castle from the editor refuses the call, while the strike test's ordinary play of the same
    // castle accepts one.
    EXPECT_FALSE(game->callForBackup(0));
    fireHud(HUDEvent::FINISH);
    drive::key("Escape");
    fireHud(HUDEvent::EXIT);
    EXPECT_EQ(events, "start edit edit ");
}

TEST_F(LevelScreen, AStrikeLandsAfterThreeSecondsAndRecordsOnlyTheDestruction) {
    start("tower");
    ASSERT_TRUE(game->callForBackup(1));
    drive::click(onStage({700, -350}));
    // A second call is refused while the first strike is still on its way.
    EXPECT_FALSE(game->callForBackup(1));
    // At 2.8 s the castle's people must still be there. The 4 s after that cover the landing and
    // the collapse.
    drive::wait(2800);
    EXPECT_TRUE(game->kernel()->entityManager->find<BlockPerson>());
    EXPECT_EQ(state(), Player::VIEWING);
    drive::wait(4000);
    fireHud(HUDEvent::REPLAY);
    EXPECT_EQ(events, "start win play ");
    EXPECT_TRUE(record->usedBackup());
    EXPECT_GT(record->backupPercent(), 0.5);
    // A win by strike leaves score and objectives at zero; only the use of the backup and the
    // share destroyed are kept.
    EXPECT_EQ(record->score(), 0);
    EXPECT_EQ(record->totalCompletedObjectives(), 0);
}

TEST_F(LevelScreen, ABallistaPointsAtTheMouseAndIsDrawnByHolding) {
    Global::setSavedSiegeWeapon("Ballista");
    start("bunker");
    takeAim();
    const Point target{400, -500};
    drive::press(onStage(target));
    drive::wait(1500);
    // After 1.5 s of holding, three quarters of the range of 700 is added to the least speed of
    // 400, which gives 925. The further 2 s draw the bow on before the release.
    EXPECT_NEAR(game->siegeWeapon()->launchVelocity, 400 + 0.75 * 700, 10);
    drive::wait(2000);
    drive::release();
    EXPECT_LT(nearestPassTo(target), 25);
}

TEST_F(LevelScreen, ACannonShootsThroughItsTargetOnTheArcThatWasChosen) {
    Global::setSavedSiegeWeapon("Cannon");
    std::vector<double> angles;
    for (double rise : {20, 120}) {
        start("bunker");
        takeAim();
        const Point target{450, -420};
        drive::click(onStage(target));
        // The first click fixes the target and the mouse then bends the arc. The two rises put it
        // at (350, -440) and (350, -540), and the second click fires.
        drive::move(onStage(target - Point{100, rise}));
        drive::wait(200);
        angles.push_back(game->siegeWeapon()->launchAngle);
        drive::click(onStage(target - Point{100, rise}));
        EXPECT_LT(nearestPassTo(target), 25) << rise;
    }
    // Angles shrink as the barrel turns upwards, so the higher arc must have the smaller angle by
    // at least 0.3 radians.
    EXPECT_LT(angles[1], angles[0] - 0.3);
    // Three points on one line have no circle through them, and the tangent must then be the line
    // itself. Up and to the right is 315 degrees, because y points down.
    EXPECT_NEAR(CannonControl::getTangentAngle({1, -1}, {2, -2}, {3, -3}), toRadians(315), 1e-9);
}

TEST_F(LevelScreen, SceneryIsTiledAcrossTheWorldAndGoesWithItsEnvironment) {
    start("bunker");
    engine::EntityManager& entities = *game->kernel()->entityManager;
    Environment::Tiles tiles;
    const Bundle layer{{"targetname", "alpine_midground"}, {"renderLayer", -600}, {"heightOffGround", 75}};
    game->environment()->createBackgroundLayer(layer, -2500, 2500, tiles);
    ASSERT_GE(tiles.size(), 3u);
    const double width = tiles[0]->rendererAs<engine::DisplayObjectRenderer3D>()->displayObject()->width();
    EXPECT_EQ(Point(tiles[2]->x, tiles[2]->y), Point(-2499 + 2 * width - 1, -200));
    // The last tile has to reach past the right end at 2500, or a gap would show there.
    EXPECT_GT(tiles.back()->x + width, 2500);
    EXPECT_EQ(tiles[0]->renderer()->layer, -500);

    entities.remove(shared(game->environment()));
    // Tiles made through this direct call stay among the entities. Any other scenery still there
    // after the environment's removal would make the lists differ.
    EXPECT_EQ(entities.findAll<Background>(), tiles);
}

TEST_F(LevelScreen, ACatapultTakesNoInput) {
    Global::setSavedSiegeWeapon("Catapult");
    start("bunker");
    drive::click(SKY);
    drive::key("Space");
    drive::wait(3000);
    EXPECT_EQ(state(), Player::VIEWING);
}

TEST_F(LevelScreen, ALevelThatCannotBeSetUpSaysWhyAndIsStillReleased) {
    // "Block" is not a siege weapon, so the setup fails with one logged error and the "start"
    // event never comes. The click afterwards must not add another error.
    Global::setSavedSiegeWeapon("Block");
    start("tower");
    drive::click(SKY);
    EXPECT_EQ(events, "");
    ASSERT_EQ(Debug::loggedErrors().size(), 1u);
    EXPECT_NE(Debug::loggedErrors()[0].find("Failed to create siege weapon 'Block'."), std::string::npos);
    Debug::clearLoggedErrors();

    // The weak pointer shows whether the kernel is really freed. A cycle of shared pointers left
    // by the broken setup would keep it from expiring.
    const std::weak_ptr<GameKernel> kernel = weak(game->kernel());
    destroyAndReset(game);
    drive::waitFrames(2);
    EXPECT_TRUE(kernel.expired());
}

TEST_F(LevelScreen, OpeningALevelReadsTheSoundsThatItsCastleAndAmmunitionCanStartAndNoOthers) {
    start("tower");
    const Library& library = Library::main();
    // The wood blocks' variants, the fire that any block can catch, the bomb and the stone in the player's
    // ammunition; no pig, drill or portal bomb is in the level.
    for (std::string_view name :
         {"WoodBreak1", "WoodBreak4", "WoodBreakSmall2", "Fire1", "Bomb3", "Fuse", "StoneBreak1"})
        EXPECT_TRUE(library.isSoundRead(name)) << name;
    for (std::string_view name : {"Pig1", "Drill", "Implosion", "GlassBreak1"})
        EXPECT_FALSE(library.isSoundRead(name)) << name;
    EXPECT_EQ(sound::SoundEngine::instance().missingSounds(), std::set<std::string>());
}

TEST(LevelSounds, ARecordNamesAFewOfItsVariantsHoweverWideTheRangeThatACastleFromOutsideGives) {
    const auto namesOf = [](int first, int last) {
        return soundNamesOf(Bundle{{"name", "Pig"}, {"minIndex", first}, {"maxIndex", last}});
    };
    // Both ends of the range count. A range that runs backwards names nothing, and a record
    // without a range gives the plain name.
    EXPECT_EQ(namesOf(1, 2), (std::vector<std::string>{"Pig1", "Pig2"}));
    EXPECT_EQ(namesOf(3, 3), (std::vector<std::string>{"Pig3"}));
    EXPECT_EQ(namesOf(2, 1), std::vector<std::string>());
    EXPECT_EQ(soundNamesOf(Bundle{{"name", "Pig"}}), (std::vector<std::string>{"Pig"}));
    // The second value is the largest int, where a counter that ran through the whole range would
    // overflow. Starting from 1, the last name's number equals the limit on how many are named.
    for (const int last : {1'000'000, 2'147'483'647}) {
        const std::vector<std::string> names = namesOf(1, last);
        ASSERT_EQ(names.size(), MOST_VARIANTS_NAMED) << last;
        EXPECT_EQ(names.back(), "Pig" + std::to_string(MOST_VARIANTS_NAMED)) << last;
    }
}

TEST_F(LevelScreen, LeavingOrLosingTheContextInABurningCollapseSilencesIt) {
    // Losing the context comes second because it leaves the game in place, and the check after the
    // loop still asks that game whether it is initialised.
    for (bool losesContext : {false, true}) {
        start("timber_yard");
        game->kernel()->createExplosion(600, -200, 150, 200, {.conditions = {.setFire = true, .electrify = true}});
        drive::wait(700);
        // The fire must be heard first, or the silence checked below would prove nothing.
        ASSERT_TRUE(sound::SoundEngine::isPlaying("Fire1"));
        if (losesContext)
            SpriteLayer::loseContext();
        else
            destroyAndReset(game);
        drive::wait(1000);
        EXPECT_FALSE(sound::SoundEngine::isPlaying("Fire1") || sound::SoundEngine::isPlaying("GrasslandNoise"));
    }
    EXPECT_FALSE(game->isInitialized());
}

} // namespace ks::games
