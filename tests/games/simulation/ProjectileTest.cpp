/*
 * Checks what projectiles do to the blocks they meet and how siege weapons load, swing and aim.
 * The projectile tests send one off with shoot() among placed blocks and run for a short while;
 * the weapon tests work the level's own weapon through play(), the player or the launch formulas.
 * run() drops fractions of a step, so 0.25 seconds are 7 steps. In the aiming test 360 degrees is
 * level to the right and 270 straight up.
 */
#include "games/dynamics/blocks/BlockCannon.h"
#include "games/dynamics/projectiles/ProjectileExpanding.h"
#include "games/dynamics/weapons/Cannon.h"
#include "games/dynamics/weapons/Trebuchet.h"
#include "games/simulation/Yard.h"

#include <algorithm>

namespace ks::games {

using Projectiles = Yard;
using Weapons = Yard;

// The potion starts above the king and flies away from him into the wall, so he catches the
// condition from nearby and not from a hit.
TEST_F(Projectiles, EachPotionHandsOnItsConditionAndBreaksNothing) {
    const struct {
        const char* potion;
        bool Conditions::*condition;
    } cases[] = {{"fire_potion", &Conditions::setFire},
                 {"electric_potion", &Conditions::electrify},
                 {"bee_potion", &Conditions::coverInBees}};
    for (const auto& [name, condition] : cases) {
        open();
        const auto wall = put("wood_40x120", 0);
        const auto king = put("king", -70);
        const auto potion = shoot(name, -50, 90, {600, 0});
        run(0.3);
        EXPECT_TRUE(potion->isDead()) << name;
        EXPECT_TRUE(king->conditions().*condition) << name;
        EXPECT_FALSE(wall->isDead()) << name;
        run(5);
        EXPECT_TRUE(king->isDead()) << name;
    }
}

// The ball lies to the right of the burst, so side flips the sign and one limit serves both kinds.
// Its spin is cleared to keep rolling out of the measured speed.
TEST_F(Projectiles, ABombThrowsThingsAwayAndAPortalBombDrawsThemIn) {
    for (const auto& [name, side] : {std::pair{"bomb", 1}, {"inv_bomb", -1}}) {
        open();
        const auto ball = shoot("iron", 60, 15, {});
        ball->body.setAngularVelocity(0);
        shoot(name, 0, 20, {0, 300});
        run(0.15);
        EXPECT_GT(ball->body.velocity().x * side, 20) << name;
    }
}

// At 900 the 7 steps of the first run cover at most 210, which puts the drill no further than x
// 150. The terrain begins at 220, so the speed was lost before reaching it.
TEST_F(Projectiles, ADrillBoresThroughIronSlowsAndEndsInSolidGround) {
    const auto first = put("iron_40x120", 0);
    const auto second = put("stone_20x120", 100);
    put("terrain_60x180", 250);
    const auto sheltered = put("wood_20x60", 330);
    const auto drill = shoot("drill", -60, 110, {900, 0});
    run(0.25);
    EXPECT_LT(drill->body.velocity().x, 850);
    run(1);
    EXPECT_TRUE(first->isDead() && second->isDead() && drill->isDead());
    EXPECT_FALSE(sheltered->isDead());
}

TEST_F(Projectiles, TheSoulReaperPassesThroughWallsAndTakesOnlyPeople) {
    const auto wall = put("iron_40x120", 0);
    const auto cow = put("cow", 80);
    const auto king = put("king", 160);
    const auto reaper = shoot("soul_reaper", -60, 45, {800, 0});
    run(1);
    EXPECT_TRUE(king->isDead() && reaper->isDead());
    EXPECT_FALSE(wall->isDead() || cow->isDead());
}

// Five pieces come from the player's shot and one from the cannon. The chainshot's centre is aimed
// 25 above the top of the 120 high post, so it is the slanted chain that has to catch it.
TEST_F(Projectiles, GrapeshotFliesAsFiveAndChainshotSweepsWhatABallWouldMiss) {
    shoot("grapeshot", -900, 900, {100, 0});
    EXPECT_EQ(blocks("grapeshot").size(), 5u);
    const auto cannon = put<BlockCannon>("naval_cannon", 900);
    cannon->launchClassname = "ProjectileGrapeshot";
    cannon->launchTargetname = "grapeshot";
    cannon->fire();
    EXPECT_EQ(blocks("grapeshot").size(), 6u) << "what a wall cannon fires is nobody's, and does not split";

    const auto post = put("wood_20x120", 0);
    shoot("chainshot", -50, 145, {400, 0})->setRotation(1.2);
    run(0.3);
    EXPECT_TRUE(post->isDead() || post->rotation > 0.1);
}

TEST_F(Projectiles, AnExpandoSticksSwellsShovesAndPops) {
    const auto wall = put("iron_40x120", 60);
    const auto potion = std::dynamic_pointer_cast<ProjectileExpanding>(shoot("expando_potion", 0, 20, {0, 200}));
    run(1.4);
    EXPECT_TRUE(potion->expanding());
    EXPECT_NEAR(potion->x, 0, 2);
    EXPECT_GT(wall->x, 100);
    run(0.3);
    EXPECT_TRUE(potion->isDead());
}

// The four shots start a quarter turn apart, the first to the right and the second downwards. The
// first has exactly 100, so the cluster's own 300 is not added.
TEST_F(Projectiles, AClusterScattersItsShotsOutwards) {
    define("ProjectileCluster", "cluster",
           {{"materialType", "bomb"},
            {"bodyType", "projectile15"},
            {"shotClassname", "Projectile"},
            {"shotTargetname", "cannonball"},
            {"spreadRadius", 30}});
    shoot("cluster", 0, 500, {300, 0})->explode(Block::When::NOW);
    const auto shots = blocks("cannonball");
    ASSERT_EQ(shots.size(), 4u);
    EXPECT_EQ(shots[0]->body.velocity(), Point(100, 0));
    EXPECT_NEAR(shots[1]->body.velocity().y, 100, 1e-6);
}

// All three lie within the deleteBounds that Yard::open() sets, from -2500 to 2500, so a narrower
// limit ends two of them. On the right it falls between 1800 and 1900.
TEST_F(Projectiles, ThoseThatMissFarEnoughAreGivenUp) {
    const auto behind = shoot("iron", -1520, 900, {});
    const auto beyond = shoot("iron", 1900, 900, {});
    const auto near = shoot("iron", 1800, 900, {});
    level->run(5);
    EXPECT_TRUE(behind->isDead() && beyond->isDead());
    EXPECT_FALSE(near->isDead());
}

TEST_F(Weapons, TheMomentOfReleaseDecidesTheRange) {
    double longest = 0;
    int reachingCastle = 0;
    for (unsigned swing = 20; swing <= 50; ++swing) {
        open();
        level->weapon().setTo(-1900, GROUND);
        ASSERT_TRUE(level->play({.startStep = 30, .swingSteps = swing}));
        // This copy of the pointer keeps the stone readable after the shot has ended.
        const auto stone = player().launchedProjectile;
        while (player().curState() == Player::FIRING)
            level->run(1);
        const double range = stone->x + 1900;
        longest = std::max(longest, range);
        reachingCastle += range > 1000;
    }
    EXPECT_NEAR(longest, 2370, 80);
    EXPECT_GE(reachingCastle, 10);
}

TEST_F(Weapons, EverySwingIsTheSameWhateverCameBefore) {
    ASSERT_TRUE(level->play({.startStep = 30, .swingSteps = 33}));
    const Point first = player().launchedProjectile->body.velocity();
    ASSERT_TRUE(level->play({.startStep = 80, .swingSteps = 33}));
    EXPECT_EQ(player().launchedProjectile->body.velocity(), first);
}

// Unloading cancels the first reload, so 2 seconds later nothing is loaded. A repeated request
// restarts the delay of 1 second: 0.7 after it the weapon is still reloading, though 1.4 have
// passed since the earlier one, and at 1.2 it is loaded.
TEST_F(Weapons, LoadingAndUnloadingCancelAnEarlierReload) {
    SiegeWeapon& weapon = level->weapon();
    weapon.reloadingDelay = 1;
    player().loadSiegeWeapon(false);
    weapon.unloadProjectiles();
    run(2);
    EXPECT_EQ(weapon.curState(), SiegeWeapon::LAUNCHED);

    player().loadSiegeWeapon(false);
    run(0.7);
    player().loadSiegeWeapon(false);
    run(0.7);
    EXPECT_EQ(weapon.curState(), SiegeWeapon::RELOADING);
    run(0.5);
    EXPECT_EQ(weapon.curState(), SiegeWeapon::LOADED);
    EXPECT_EQ(weapon.loadedProjectiles.size(), 1u);
}

TEST_F(Weapons, ACatapultFiresByItselfOnceLoaded) {
    open({}, "Catapult");
    level->weapon().launchVelocity = 500;
    player().loadSiegeWeapon();
    run(1.5);
    ASSERT_EQ(blocks("stone").size(), 1u);
    EXPECT_NEAR(blocks("stone")[0]->body.velocity().x, 500, 0.01);
}

// Passing true picks the flat arc, 16 degrees above level, and leaving it out the steep one at 83.
// A speed of 100 carries only 100 * 100 / 300 = 33, so no angle exists. At 10 degrees even a
// straight line rises just 176 over 1000, so no speed reaches 900.
TEST_F(Weapons, TheAimingFormulasSolveTheFlight) {
    EXPECT_NEAR(toDegrees(SiegeWeapon::getLaunchAngle(1100, -300, {0, -155}, {1000, -300}, true)) + 180, 344, 1);
    EXPECT_NEAR(toDegrees(SiegeWeapon::getLaunchAngle(1100, -300, {0, -155}, {1000, -300})) + 180, 277, 1);
    EXPECT_TRUE(std::isnan(SiegeWeapon::getLaunchAngle(100, -300, {}, {1000, 0})));
    EXPECT_NEAR(SiegeWeapon::getLaunchVelocity(toRadians(315), -300, {0, -165}, {1000, -200}), 558, 1);
    EXPECT_TRUE(std::isnan(SiegeWeapon::getLaunchVelocity(toRadians(350), -300, {}, {1000, -900})));

    open({}, "Cannon");
    const auto& cannon = dynamic_cast<Cannon&>(level->weapon());
    const double start = toRadians(315);
    // On level ground the top speed of 900 reaches 1000 at 10.9 degrees, or at as much short of straight up.
    EXPECT_NEAR(toDegrees(cannon.getMaxLaunchAngle(-300, {}, {1000, 0}, start)), 349.4, 0.4);
    EXPECT_NEAR(toDegrees(cannon.getMinLaunchAngle(-300, {}, {1000, 0}, start)), 280.6, 0.4);
    // A target straight overhead leaves the starting angle as it is.
    EXPECT_EQ(cannon.getMinLaunchAngle(-300, {}, {0, -500}, start), start);
}

} // namespace ks::games
