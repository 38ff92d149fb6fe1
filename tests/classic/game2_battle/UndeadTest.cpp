/*
 * Plays days of the undead mode frame by frame and checks waves, gold, blasts, corpses, the
 * projectile strip and pausing. A day is opened through the battle harness, which runs frames,
 * presses the field, records the game's events and reads the on-screen text. Tests usually run 61
 * frames first, as the first zombie walks in at frame 60, and then add their own zombies at chosen
 * places. Exact frame counts matter throughout, so a change in timing shows up here even when the
 * rules stay the same.
 */
#include "Battle.h"

#include "classic/game2/core/bodies/Character.h"
#include "classic/game2/core/undead/UndeadGame.h"
#include "classic/game2/core/undead/UndeadHud.h"
#include "classic/game2/enums/CharacterMaterial.h"
#include "classic/game2/utils/CameraSprite.h"
#include "harness/Driver.h"
#include "platform/library/MovieClip.h"

namespace ks::test {
namespace {

using namespace classic::game2;

class Undead : public testing::Test {
protected:
    // The zombie is returned as a shared pointer so that a test can still ask whether it died
    // after the game has let go of it.
    std::shared_ptr<Zombie> addZombie(UndeadGame& game, std::string_view person, double x, int health = 13) {
        const auto zombie = game.createZombie(person, x, 637, health);
        game.addZombie(zombie);
        return zombie;
    }

    Battle battle;
};

TEST_F(Undead, TheFirstDayIsSurvivedWithoutAThrow) {
    UndeadGame& game = battle.openUndeadDay(1, {"rw"}, 1234);
    EXPECT_EQ(battle.text("coins_txt"), "1,234");
    EXPECT_EQ(battle.text("day_txt"), "DAY 1");
    EXPECT_EQ(battle.runUntil([&] { return game.blocks.size() == 1; }), 60);
    EXPECT_EQ(battle.text("total_txt"), "0");
    for (std::size_t walking = 2; walking <= 7; ++walking) {
        const int gap = battle.runUntil([&] { return game.blocks.size() == walking; });
        EXPECT_TRUE(gap >= 93 && gap <= 112) << gap;
    }
    battle.runUntil([&] { return battle.count(KPS2Event::GAME_COMPLETE); }, 4000);
    // Seven zombies arrive unhindered and each costs the trebuchet 10 of its 100 health, leaving
    // 30. Nothing was killed, so the day ends with the gold it began with.
    EXPECT_EQ(game.trebuchetHealth, 30);
    EXPECT_EQ(battle.text("kills_txt"), "0");
    EXPECT_EQ(battle.events.back().params.gold, 1234u);
    EXPECT_TRUE(game.isPaused());
}

TEST_F(Undead, TenArrivalsLoseTheDayEvenIfTheRootLeavesAtOnce) {
    battle.context->makesPictures = false;
    UndeadGame& game = battle.openUndeadDay(2);
    // The impossible start value proves that the listener ran, since it has to end up as 0.
    double health = -1;
    // The listener destroys the level from inside the event it is handling, so the game must not
    // touch itself after sending it. The health is copied first because the game reference is dead
    // afterwards.
    game.addEventListener(KPS2Event::GAME_OVER, unowned([&] {
                              health = game.trebuchetHealth;
                              destroyAndReset(battle.level);
                          }));
    battle.runUntil([&] { return !battle.level; }, 5000);
    // Further frames without a level must neither crash nor report the loss a second time.
    battle.run(100);
    EXPECT_EQ(health, 0);
    EXPECT_EQ(battle.count(KPS2Event::GAME_OVER), 1);
}

TEST_F(Undead, QuickKillsMultiplyTheGold) {
    UndeadGame& game = battle.openUndeadDay(1);
    battle.run(61);
    const struct {
        int framesSinceLast;
        const char* text;
    } kills[] = {{0, "50"}, {1, "2x 100"}, {118, "3x 150"}, {119, "3x 150"}, {120, "50"}};
    // The frame run after each kill adds one to the listed wait, so kills up to 120 frames apart
    // still chain and 121 starts afresh. The factor stops at three: the fourth kill pays 150
    // again, and 50 + 100 + 150 + 150 + 50 makes the 500 checked below.
    for (const auto& [frames, text] : kills) {
        battle.run(frames);
        addZombie(game, "guard", 1200)->kill();
        battle.run(1);
        EXPECT_TRUE(drive::find(std::string("=") + text)) << text;
    }
    EXPECT_EQ(battle.text("coins_txt"), "500");
    EXPECT_EQ(battle.text("kills_txt"), "5");
}

TEST_F(Undead, LeavingTheDayLeavesNoParticlesRunning) {
    UndeadGame& game = battle.openUndeadDay(1);
    battle.run(61);
    addZombie(game, "guard", 1200)->burn();
    addZombie(game, "king", 1300)->kill();
    battle.run(5);
    // Without something burning or bursting at this point, the zero after leaving would prove
    // nothing.
    ASSERT_GE(battle.context->particleEngine.totalParticleSystems(), 2u);
    destroyAndReset(battle.level);
    EXPECT_EQ(battle.context->particleEngine.totalParticleSystems(), 0u);
    EXPECT_FALSE(battle.hears("FireSnd"));
}

TEST_F(Undead, ABlastReachesTwiceAsFarAndPushesATenth) {
    const classic::physics::Vector2D centre{1000, 630};
    // Builds the same scene in either kind of level and reads force and health straight after the
    // blast, before a frame can move the blocks or use up the force. One block stands at 50, well
    // within the radius of 100, the other at 150, beyond it but within twice that.
    const auto blast = [&](Level& level) {
        const auto place = [&](std::string code, double x) {
            const auto block = level.createGameBlock({std::move(code), x, centre.y});
            level.addGameBlock(block);
            return block;
        };
        const auto near = place("bis", centre.x + 50), far = place("bws", centre.x - 150);
        level.explode(centre, 100, 1'500'000);
        return std::pair{near->f.magnitude(), far->health};
    };
    const auto [levelPush, levelHealth] = blast(battle.play({}));
    EXPECT_NEAR(levelPush, 1'500'000 * 0.75 * 100 / 50, 1);
    EXPECT_EQ(levelHealth, 75) << "out of reach";

    const auto [undeadPush, undeadHealth] = blast(battle.openUndeadDay(1));
    // At half the radius the push doubles: 1,500,000 x 0.75 x 2 is 2,250,000 in a normal level and
    // 225,000 here. The far block loses 7.5 health, and 67.5 ends as 67.
    EXPECT_NEAR(undeadPush, 1'500'000 * 0.75 * 0.1 * 100 / 50, 1);
    EXPECT_EQ(undeadHealth, 67) << "grazed: 75 less 150 x 0.05";
}

TEST_F(Undead, PeopleCanBeAddedAndTakenAwayByHand) {
    UndeadGame& game = battle.openUndeadDay(1);
    const auto king = game.createCharacter("king", 1200, 637);
    ASSERT_EQ(king->material, "king");
    game.addCharacter(king);
    // A single frame stays well short of the first arrival at frame 60, so the king is alone in
    // the block list.
    battle.run(1);
    EXPECT_EQ(game.blocks.size(), 1u);
    // Taking a person out by hand counts as a kill, in the tally and on screen.
    game.removeCharacter(*king);
    EXPECT_TRUE(game.blocks.empty());
    EXPECT_EQ(game.peopleKilled, 1);
    EXPECT_EQ(battle.text("kills_txt"), "1");
}

TEST_F(Undead, AShotZombieFallsToPiecesThatDoNotLast) {
    UndeadGame& game = battle.openUndeadDay(1);
    // With the listeners gone no waves walk in, so the block list holds only the zombie under test
    // and then its pieces. The thrown stone is not counted in that list.
    game.removeAllEventListeners();
    for (const auto& [person, parts] : {std::pair{"queen", 5u}, {"knight", 9u}}) {
        const auto zombie = addZombie(game, person, 1500);
        const auto stone = battle.drop("rs", {280, 630}, {900, 0});
        battle.runUntil([&] { return zombie->isDead; }, 20);
        EXPECT_EQ(game.blocks.size(), parts);
        const int frames = battle.runUntil([&] { return game.blocks.empty(); });
        EXPECT_TRUE(frames >= 127 && frames <= 161) << frames;
        // The stone has to vanish before the next round, or it could still be lying in the way of
        // the next one.
        battle.runUntil([&] { return stone->isDestroyed(); }, 70);
    }
}

TEST_F(Undead, AFieldStopsAZombieWhichThenPaysAtTheLine) {
    UndeadGame& game = battle.openUndeadDay(1);
    const auto zombie = addZombie(game, "king", 470, 1000);
    // The zombie stands 90 across and 37 down from the centre, a distance of about 97, so it is
    // only just inside the radius of 100.
    game.addForceEffect({.point = {380, 600}, .force = 20'000, .life = 100, .radius = 100});
    battle.run(1);
    EXPECT_FALSE(zombie->isWalking());
    battle.runUntil([&] { return zombie->isDead; }, 50);
    // Its death pays the usual 50 gold, and the trebuchet is not hurt.
    EXPECT_EQ(game.gold, 50u);
    EXPECT_EQ(game.trebuchetHealth, 100);
}

TEST_F(Undead, OwnedProjectilesAreChosenOnTheStrip) {
    UndeadGame& game = battle.openUndeadDay(3, {"rw", "ri"});
    battle.run(61);
    EXPECT_EQ(game.trebuchet->loadedProjectile()->material, "ri") << "the dearest";
    drive::click(drive::find("btn1")->localToGlobal({}));
    EXPECT_EQ(game.trebuchet->loadedProjectile()->material, "ri");

    // The first press starts the swing, during which the click must not swap the stone in flight.
    // The next two presses release and reload, and the reload brings the choice made earlier.
    battle.pressField();
    drive::click("btn0");
    EXPECT_EQ(game.trebuchet->loadedProjectile()->material, "ri") << "not in mid-swing";
    battle.pressField();
    battle.pressField();
    EXPECT_EQ(game.trebuchet->loadedProjectile()->material, "rw");
}

TEST_F(Undead, AZombieIsAsLargeAsItsClipThoughItShowsASheet) {
    UndeadGame& game = battle.openUndeadDay(1);
    const auto zombie = addZombie(game, "knight", 1500);
    const auto clip = CharacterMaterial::getZombieGraphic(battle.context->library(), "knight");
    // Size comes from the library clip and not from the sheet on display, so switching the way a
    // zombie is drawn must not alter its measurements.
    EXPECT_DOUBLE_EQ(zombie->width(), clip->width());
    EXPECT_DOUBLE_EQ(zombie->height(), clip->height());
    EXPECT_DOUBLE_EQ(zombie->m, 5);
}

TEST_F(Undead, AProjectileChosenAfterAThrowWaitsUnderTheArmAtRest) {
    UndeadGame& game = battle.openUndeadDay(3, {"rw", "rs"});
    battle.run(61);
    const auto arm = std::ranges::find_if(game.world->children(), [](const auto& child) {
        const auto* clip = dynamic_cast<const MovieClip*>(child.get());
        return clip && clip->symbol() == "TrebuchetArm";
    });
    ASSERT_NE(arm, game.world->children().end());
    // Both places are noted before the first throw, as the measure for where a reloaded arm and
    // projectile belong.
    const Point rest = (*arm)->position(), trough = game.trebuchet->loadedProjectile()->p.toPoint();

    battle.pressField();
    battle.run(30);
    battle.pressField();
    battle.run(150);
    ASSERT_EQ(game.trebuchet->curState(), Trebuchet::State::Released);
    // If the arm had not shifted, the last check would pass even when the projectile was placed
    // from the arm's leftover position.
    ASSERT_NE((*arm)->position(), rest) << "a swing pulls the arm a little off its pivot";
    // The choice reloads as a press would, then loads the choice again into the trebuchet at rest.
    drive::click("btn0");
    ASSERT_EQ(game.trebuchet->loadedProjectile()->material, "rw");
    EXPECT_EQ(game.trebuchet->loadedProjectile()->p.toPoint(), trough);
}

TEST_F(Undead, PausingStopsTheWavesAndTheSecondBackKeyLeavesUnasked) {
    UndeadGame& game = battle.openUndeadDay(1);
    battle.run(61);
    const auto hud = battle.context->undeadHud.lock();
    // The first call returns false but has already sent the event for the main menu; the call at
    // the end returns true.
    EXPECT_FALSE(hud->exitUndeadSteps());
    EXPECT_EQ(battle.count(KPS2Event::GOTO_MAIN_MENU), 1);

    game.pause();
    battle.pressField();
    // These 300 frames would bring at least two more zombies if the waves ran on, and the press
    // would start a swing if input still counted.
    battle.run(300);
    EXPECT_EQ(game.blocks.size(), 1u);
    EXPECT_EQ(game.trebuchet->curState(), Trebuchet::State::Loaded);
    EXPECT_TRUE(drive::shows("PAUSED"));
    game.resume();
    // With the 61 frames before the pause this makes 181. The second zombie follows the first by
    // 93 to 112 frames and the third cannot come before frame 246, so exactly two are expected.
    battle.run(120);
    EXPECT_EQ(game.blocks.size(), 2u);
    EXPECT_TRUE(hud->exitUndeadSteps());
}

} // namespace
} // namespace ks::test
