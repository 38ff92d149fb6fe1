/*
 * Tests how blocks, people, bombs, potions and the trebuchet of game 2 behave, mostly through a
 * Battle: play or open sets up a castle, drop or a throw brings a projectile in, and runUntil
 * counts the frames until something happens. Where a sum stands before runUntil, it adds the
 * frames that were run already, so the expected number counts from the start of the effect. Castle
 * entries and drop use the castle's own x, while positions read from bodies and those passed to
 * burn, freeze or castRay are the level's, 1150 further right.
 */
#include "Battle.h"

#include "classic/game2/core/CastleSpace.h"
#include "classic/game2/core/LevelCamera.h"
#include "classic/game2/enums/BlockMaterial.h"
#include "classic/game2/enums/CharacterMaterial.h"
#include "classic/game2/utils/CameraSprite.h"
#include "classic/physics/dynamics/joints/Joint.h"
#include "classic/physics/space/Space.h"
#include "harness/Driver.h"
#include "math/MathEx.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Sound.h"
#include "platform/display/Bitmap.h"
#include "platform/library/MovieClip.h"

namespace ks::test {
namespace {

using namespace classic;
using namespace classic::game2;

// Compares only the start of the symbol's name, so numbered variants match too. The cast is to a
// reference and throws if the front layer holds anything but movie clips.
bool showsSymbol(const Level& level, std::string_view stem) {
    return std::ranges::any_of(level.frontLayer->children(), [&](const auto& child) {
        return dynamic_cast<const MovieClip&>(*child).symbol().starts_with(stem);
    });
}

// Returns a copy, so a picture taken earlier can be compared after the block has been redrawn. The
// block's first child must be a bitmap.
std::vector<std::uint32_t> pixelsOf(const GameBlock& block) {
    return dynamic_cast<const Bitmap&>(*block.graphic->getChildAt(0)).bitmapData()->pixels()->words;
}

TEST(GameBlock, StrengthAndMassFollowFromCodeAndSize) {
    const struct {
        CastleEntry entry;
        int health;
        double mass;
    } cases[] = {{{"bws"}, 75, 40},
                 {{"bss", 0, 0, 0.5, 1}, 62, 40},
                 {{"bws", 0, 0, 0.5, 0.3}, 11, 6},
                 {{"bss", 0, 0, 2, 3}, 750, 100},
                 {{"bws", 0, 0, 2, 2.3}, 344, 100},
                 {{"bis"}, UNBREAKABLE, 100},
                 {{"bc"}, 1, 20},
                 {{"pbx"}, 1, 21},
                 {{"po"}, UNBREAKABLE, 22.5},
                 {{"pcs"}, 125, 61.28},
                 {{"ptwg"}, 150, 47.04},
                 {{"ppl"}, 50, 12.81},
                 {{"pgdr"}, 50, 16.68},
                 {{"ph"}, UNBREAKABLE, 3.36},
                 {{"fsttl"}, UNBREAKABLE, 8},
                 {{"king"}, 25, 11.275}};
    Battle battle;
    const auto space = createCastleSpace(*battle.context, {});
    for (const auto& [entry, health, mass] : cases) {
        const auto block = GameBlock::fromEntry(*battle.context, nullptr, entry, *space);
        EXPECT_EQ(block->health, health) << entry.code;
        EXPECT_NEAR(block->m, mass, 0.005) << entry.code;
    }
    EXPECT_FALSE(GameBlock::fromEntry(*battle.context, nullptr, {"zzz"}, *space));

    const auto capped = GameBlock::fromEntry(*battle.context, nullptr, {"bss", 0, 0, 2, 3}, *space);
    // Worked out from the uncapped 480 and a size of 40 by 300, not from the capped mass of 100.
    EXPECT_NEAR(capped->i, 480 * (40 * 40 + 300 * 300) / 12.0, 1) << "the inertia stays that of the full mass";
}

TEST(GameBlock, WithoutALevelItOnlySettlesAndWritesItsEntry) {
    Battle battle;
    const auto space = createCastleSpace(*battle.context, {});
    const auto build = [&](CastleEntry entry) { return GameBlock::fromEntry(*battle.context, nullptr, entry, *space); };
    // Numbers are cut after one decimal, not rounded: 412.37 becomes 412.3 and 0.55 becomes 0.5.
    // An angle of 270 is written as -89.9 and one of 90 as 89.9, while -0.04 becomes a plain 0.
    // The last flag is written for fs but not for bws.
    EXPECT_EQ(build({"fs", 20, -0.04, 1, 1, 270, true})->toString(), "fs,20,0,1,1,-89.9,1");
    const auto block = build({"bws", 412.37, 655.99, 1, 0.55, 90, true});
    EXPECT_EQ(block->toString(), "bws,412.3,655.9,1,0.5,89.9");
    // With no level behind it, the block must come through a blast and a step of the space
    // unharmed.
    block->blowup(1);
    space->step();
    EXPECT_FALSE(block->isDead);
}

TEST(GameBlock, AHitCostsByBothChangesOfSpeedAndCracksThePiece) {
    for (const auto& [edition, healthLeft] : {std::pair{&KPS2, 37}, {&KPS2BZ, 26}}) {
        Battle battle(*edition);
        GameBlock& block = *battle.play({"bws,300,629,1,1,0"}).blocks[0];
        const auto clean = pixelsOf(block);
        const auto stone = battle.drop("rs", {0, 0}, {0, 0});
        // The speeds before the contact are set by hand and both bodies now stand still, so the
        // hit has a known strength without a real collision. The same hit costs wood 38 of its 75
        // in the base edition and 49 in the expansion.
        block.v = {};
        block.prevVel = 50'000;
        stone->prevVel = 250'000;
        block.onStartCollision(*stone);
        EXPECT_EQ(block.health, healthLeft);
        EXPECT_TRUE(battle.hears("WoodCrackSnd"));
        EXPECT_NE(pixelsOf(block), clean);
    }
}

// Creates every code of the three tables and lets it break within one frame, so that a piece whose
// debris can't be built is found here. Sounds missing from the breaking are caught when the Battle
// ends.
TEST(GameBlock, EveryPieceBreaksIntoDebrisThatExists) {
    Battle battle;
    Game& game = battle.play({});
    const BlockMaterial& table = BONANZO_EDITION.blockMaterial();
    for (const auto* codes : {&table.blockMaterials, &table.propMaterials, &table.foundationMaterials}) {
        for (const std::string_view code : *codes) {
            const auto block = game.createGameBlock({std::string(code), 480, 300});
            ASSERT_TRUE(block) << code;
            game.addGameBlock(block);
            battle.run(1);
            EXPECT_TRUE(block->isDead) << code << " outlived the throw line";
        }
    }
    // Time for the debris to finish; particle systems or effects still there after it would be
    // leaks.
    battle.run(200);
    EXPECT_EQ(battle.context->particleEngine.totalParticleSystems(), 0u);
    EXPECT_TRUE(game.effects.empty());
}

TEST(Elements, FireEatsWoodAndSpreadsToWhatTouchesIt) {
    Battle battle;
    Game& game = battle.play({"bws,300,629,1,1,0", "bws,300,529,1,1,0", "bwn,500,629,1,1,0"});
    // These copies keep the pieces alive, so they can still be asked after they have died.
    const auto post = game.blocks[0], upper = game.blocks[1], snowy = game.blocks[2];
    battle.drop("rf", {260, 640}, {300, 0});
    battle.runUntil([&] { return post->isOnFire; });
    EXPECT_TRUE(battle.hears("FireSnd"));

    const int start = post->health;
    // The first loss comes in frame 29, together with the spread to the piece above. The 239
    // frames to the end fit eight losses of 10 in all, 29 + 7 × 30, which uses up the 75 that wood
    // starts with.
    battle.run(28);
    EXPECT_EQ(post->health, start);
    EXPECT_FALSE(upper->isOnFire);
    battle.run(1);
    EXPECT_EQ(post->health, start - 10);
    EXPECT_TRUE(upper->isOnFire);
    EXPECT_EQ(29 + battle.runUntil([&] { return post->isDead; }), 239);
    battle.run(3);
    EXPECT_TRUE(showsSymbol(game, "pwb"));
    // The lower piece is gone but the upper one still burns, so the sound must go on until that
    // one dies too.
    EXPECT_TRUE(battle.hears("FireSnd"));

    // The flame is right on the snowy wood, which still must not catch fire.
    game.burn(snowy->p, 10);
    EXPECT_FALSE(snowy->isOnFire);
    battle.runUntil([&] { return upper->isDead; });
    EXPECT_FALSE(battle.hears("FireSnd"));
    EXPECT_FALSE(std::ranges::any_of(Mixer::current().channels(), [](const auto& channel) {
        return channel->sound().name() == "FireSnd";
    })) << "the second fire started no loop of its own, which no stop would reach";
    post->acidMelt();
    EXPECT_FALSE(post->isMelting) << "the dead take no effects";
}

TEST(Elements, FireAndAcidLoopOnceWhereverTheyReachAPiece) {
    Battle battle;
    Game& game = battle.play({"bss,300,629,1,1,0"});
    const auto loops = [](std::string_view sound) {
        return std::ranges::count_if(Mixer::current().channels(),
                                     [&](const auto& channel) { return channel->sound().name() == sound; });
    };
    game.burn({1000, 300}, 25);
    EXPECT_TRUE(battle.hears("FireExplodeSnd"));
    EXPECT_FALSE(battle.hears("FireSnd")) << "nothing was reached";
    game.burn(game.blocks[0]->p, 25);
    EXPECT_FALSE(game.blocks[0]->isOnFire);
    EXPECT_TRUE(battle.hears("FireSnd")) << "stone does not burn, but it was reached";
    // Acid reaches the same piece twice, ten frames apart, and must not start a second loop.
    for (int i = 0; i < 2; ++i) {
        game.acidMelt(game.blocks[0]->p, 25);
        battle.run(10);
    }
    EXPECT_EQ(loops("AcidMeltingSnd"), 1);
    EXPECT_EQ(loops("FireSnd"), 1);
}

TEST(Elements, AcidRunsDownAndMakesIronMortal) {
    Battle battle;
    Game& game = battle.play({"bis,300,629,1,1,0", "bis,300,529,1,1,0", "bis,300,429,1,1,0"});
    const auto low = game.blocks[0], middle = game.blocks[1], high = game.blocks[2];
    // A radius of 5 reaches just the middle piece, so what happens to the others comes from
    // spreading: down to the lower one, not up to the upper one. Iron can't be broken by hits, yet
    // acid ends it after 299 frames.
    game.acidMelt(middle->p, 5);
    EXPECT_EQ(battle.runUntil([&] { return middle->isDead; }), 299);
    EXPECT_TRUE(low->isMelting);
    EXPECT_FALSE(high->isMelting);
}

TEST(Elements, ElectricityRunsThroughIronAndKillsWhoStandsOnIt) {
    Battle battle;
    Game& game = battle.play({"bis,300,669,1,2,90", "bis,230,609,1,1,0", "guard,350,619,1,1,0", "bws,280,609,1,1,0"});
    const auto floor = game.blocks[0], post = game.blocks[1], guard = game.blocks[2], wood = game.blocks[3];
    const auto clean = pixelsOf(*post);
    post->electrocute();
    // Four frames are enough for the current to pass from the post through the floor into the
    // guard, while the wood on the same floor stays out of it. The post is free of it after 61
    // frames and gets its clean picture back.
    battle.run(4);
    EXPECT_TRUE(floor->isElectric && guard->isElectric && !wood->isElectric);
    EXPECT_NE(pixelsOf(*post), clean);
    battle.run(32);
    EXPECT_TRUE(guard->isDead);
    EXPECT_EQ(36 + battle.runUntil([&] { return !post->isElectric; }), 61);
    EXPECT_EQ(pixelsOf(*post), clean);
}

TEST(Elements, IceMakesAnythingBrittleAndMeetsFireByEdition) {
    for (const ModuleEdition* edition : {&KPS2, &KPS2BZ}) {
        Battle battle(*edition);
        Game& game = battle.play({"bis,300,629,1,1,0", "bss,400,629,1,1,0"});
        const auto iron = game.blocks[0], stone = game.blocks[1];
        battle.drop("rr", {350, 650});
        battle.runUntil([&] { return iron->isFrozen && stone->isFrozen; });
        // Frozen iron drops from unbreakable to a health of 10, so a wooden log is enough to
        // finish it.
        EXPECT_EQ(iron->health, 10);
        const auto log = battle.drop("rw", {260, 620}, {300, 0});
        stone->burn();
        // Stops in the frame of the contact. The log must still have its full 300 there, and the
        // iron is dead one frame later.
        battle.runUntil([&] { return iron->health == 0; }, 20);
        EXPECT_EQ(log->v.x, 300) << "the contact costs it no speed";
        battle.run(1);
        EXPECT_TRUE(iron->isDead);
        // Fire on the frozen stone destroys it in the expansion and leaves it alive in the base
        // edition.
        EXPECT_EQ(stone->isDead, edition->isExpansion);
    }
}

TEST(People, FallsHurtByPostureAndTheGroundOnlyInTheExpansion) {
    const struct {
        const ModuleEdition* edition;
        const char* entry;
        int health;
    } cases[] = {{&KPS2BZ, "queen,303,636,1,1,359.9", 24},
                 {&KPS2BZ, "queen,300,665,1,1,90", 5},
                 {&KPS2BZ, "queen,300,500,1,1,0", 0},
                 {&KPS2, "queen,300,500,1,1,0", 25}};
    for (const auto& [edition, entry, health] : cases) {
        Battle battle(*edition);
        // Uses open instead of play, which would run past the opening and with it the fall that is
        // to be watched.
        const auto queen = battle.open(castleOf({entry}).toString()).blocks[0];
        battle.runUntil([&] { return queen->health < 25 || battle.count(KPS2Event::GAME_STARTED); });
        // Health can drop below zero, so the deadly fall is compared as 0.
        EXPECT_EQ(std::max(queen->health, 0), health) << entry;
    }
}

TEST(People, TheEntrysScalesSizeThePictureButNotTheBody) {
    Battle battle;
    const auto& people = battle.open(castleOf({"king,300,639,1,1,0", "king,340,639,1.5,2,0"}).toString()).blocks;
    const auto picture = CharacterMaterial::getGraphic(battle.context->library(), battle.context->rules, "king");
    EXPECT_DOUBLE_EQ(people[0]->width(), picture->width());
    EXPECT_DOUBLE_EQ(people[1]->width(), 1.5 * picture->width());
    EXPECT_DOUBLE_EQ(people[1]->height(), 2 * picture->height());
    EXPECT_DOUBLE_EQ(people[1]->m, people[0]->m);
    // A block in a level writes its level x: 340 in the entry comes back as 1490.
    EXPECT_EQ(people[1]->toString(), "king,1490,639,1.5,2,0");
}

TEST(People, FireThawsThenBurnsAndCrowdsCount) {
    Battle battle(KPS2);
    Game& game = battle.play({"prince,300,639,1,1,0", "knight,340,639,1,1,0", "wizard,380,639,1,1,0"});
    const auto prince = game.blocks[0];
    // The three stand at 1450, 1490 and 1530 in the level, all within 150 of the centre, so one
    // freeze catches the crowd and earns the achievement once.
    game.freeze({1490, 639}, 150);
    EXPECT_EQ(battle.earned(7), 1);
    // The first fire merely thaws him; it takes the second to set him alight.
    prince->burn();
    EXPECT_FALSE(prince->isFrozen || prince->isOnFire);
    prince->burn();
    const int frames = battle.runUntil([&] { return prince->isDead; });
    EXPECT_TRUE(frames > 120 && frames <= 150) << frames;
}

TEST(Bombs, TheDetonateButtonSetsOffRemoteBombsAndPowderFollows) {
    Battle battle;
    Game& game = battle.play({"bss,300,629,2,1,0", "pbx,420,659,1,1,0", "bss,700,629,2,1,0"});
    const auto wall = game.blocks[0], powder = game.blocks[1], distant = game.blocks[2];
    battle.choose("rrb");
    battle.throwAfter(5);
    const auto bomb = game.projectiles[0];
    // The bomb is put by hand between the wall and the powder, so the result doesn't hang on the
    // throw. The 90 frames let it settle there.
    bomb->setPosition(1500, 660);
    bomb->setVelocity(0, 0);
    battle.run(90);

    drive::press("detonate_btn");
    // Taken from where the bomb really lies by now. Were it still at (1500, 660) with the wall at
    // (1450, 629), the squared distance would be 3461, the falloff about 0.65 and the wall's
    // health 250 - 98.1, cut to 151.
    const double falloff = 1 - (wall->p - bomb->p).magnitude2() / (100 * 100);
    drive::release();
    EXPECT_TRUE(bomb->exploded);
    EXPECT_EQ(wall->health, static_cast<int>(250 - 150 * falloff));
    // The powder does not go up together with the bomb but within the next four frames. The far
    // wall keeps its full 250.
    EXPECT_FALSE(powder->isDead);
    battle.run(4);
    EXPECT_TRUE(powder->isDead);
    EXPECT_EQ(distant->health, 250);
    // The panel is still in place four frames after the blast and has slid away 30 frames later.
    EXPECT_EQ(drive::find("detonatePanel_mc")->y(), 0);
    battle.run(30);
    EXPECT_EQ(drive::find("detonatePanel_mc")->y(), -150);
}

TEST(Bombs, APressOpensTheParachuteAndTheNextReloads) {
    Battle battle;
    Game& game = battle.play({});
    battle.choose("rpb");
    battle.throwAfter(46);
    const auto bomb = game.projectiles[0];
    // Once the trebuchet is out of sight the press goes to the flying bomb: the trebuchet stays
    // released and the bomb's picture moves on from its first frame.
    battle.runUntil([&] { return !game.isTrebuchetVisible(); });
    battle.pressField();
    EXPECT_EQ(game.trebuchet->curState(), Trebuchet::State::Released);
    EXPECT_GT(bomb->graphic()->currentFrame(), 1);

    bomb->v = {};
    battle.run(10);
    // With its own speed taken away, the bomb sinks with its parachute: the joint's anchor moves
    // down 20 in 10 frames, 2 a frame.
    const double anchorY = game.space->joints().first()->anchr1.y;
    battle.run(10);
    EXPECT_DOUBLE_EQ(game.space->joints().first()->anchr1.y, anchorY + 20);
    // The parachute is open, so this press reloads, although the bomb is still in the air.
    battle.pressField();
    EXPECT_EQ(game.trebuchet->curState(), Trebuchet::State::Loaded);
    battle.runUntil([&] { return bomb->exploded; });
}

TEST(Bombs, OnlyAFuseGoesOffBeforeTheThrowLine) {
    Battle battle;
    battle.play({});
    // Both lie far left of the castle, at 50 and 100 in the level. The timed one goes off after
    // 280 frames, by when the plain bomb still has not.
    const auto bomb = battle.drop("rb", {-1100, 600}), timed = battle.drop("rfb", {-1050, 600});
    EXPECT_EQ(battle.runUntil([&] { return timed->exploded; }), 280);
    EXPECT_FALSE(bomb->exploded);
}

TEST(Bombs, TheKindsThatNoWheelOffersWork) {
    Battle battle;
    Game& game = battle.play({"bws,600,629,1,1,0"});
    const auto wood = game.blocks[0];
    const auto frag = battle.drop("rfrb", {100, 650});
    battle.runUntil([&] { return frag->exploded; });
    EXPECT_EQ(std::ranges::count(game.projectiles, "rmb", &Projectile::material), 5);
    // Waits until a single projectile is left, so that the fragments are gone before the ray is
    // cast.
    battle.runUntil([&] { return game.projectiles.size() == 1; });

    // The wood stands at 1750 in the level, about 540 from the start of the ray to its near side,
    // so a ray limited to 100 finds nothing.
    EXPECT_EQ(game.castRay({1200, 629}, 0), wood.get());
    EXPECT_EQ(game.castRay({1200, 629}, 0, 100), nullptr);
    battle.drop("rlb", {600, 560});
    battle.runUntil([&] { return wood->isOnFire; });

    battle.drop("rip", {500, 650});
    // Starting from 1750, the wood has to be pushed at least 150 to the right within 150 frames.
    battle.runUntil([&] { return wood->p.x > 1900; }, 150);
}

TEST(Projectiles, EachDoesItsWorkWhereTheTrebuchetThrowsIt) {
    constexpr int SWING_FRAMES = 47;
    // Takes a flag of GameBlock and makes a check that holds as soon as one block has it set.
    const auto anyBlock = [](bool GameBlock::*state) {
        return [state](const Game& game) { return std::ranges::any_of(game.blocks, state); };
    };
    const auto blasts = [](const Game& game) {
        return std::ranges::count(game.effects, "BombExplosionAnim", &MovieClip::symbol) > 0;
    };
    const auto opensField = [](const Game& game) { return game.forceEffects.size() == 1; };
    const auto fragments = [](const Game& game) {
        return std::ranges::count(game.projectiles, "rmb", &Projectile::material) == 5;
    };
    const struct {
        std::string_view code, floor;
        std::function<bool(const Game&)> worked;
    } cases[] = {
        {"rf", "bws", anyBlock(&GameBlock::isOnFire)},
        {"rlb", "bws", anyBlock(&GameBlock::isOnFire)},
        {"rl", "bis", anyBlock(&GameBlock::isElectric)},
        {"rr", "bis", anyBlock(&GameBlock::isFrozen)},
        {"ra", "bis", anyBlock(&GameBlock::isMelting)},
        {"rb", "bis", blasts},
        {"rmb", "bis", blasts},
        {"rfrb", "bis", fragments},
        {"rp", "bis", opensField},
        {"rip", "bis", opensField},
    };
    Battle battle;
    for (const auto& [code, floor, worked] : cases) {
        SCOPED_TRACE(code);
        // The floor lies on its side, 11 units of 100 long around x 550, so it covers 0 to 1100
        // and a throw that lands anywhere there meets it. Each round opens a new level, which ends
        // the one before.
        Game& game = battle.play({fmt::format("{},550,659,2,11,90", floor)});
        // Loaded directly rather than through the wheel, so kinds that the wheel lacks can be
        // thrown as well.
        game.trebuchet->reload(code);
        battle.throwAfter(SWING_FRAMES);
        // The effect must not be there at the release, or the wait below would prove nothing.
        EXPECT_FALSE(worked(game));
        battle.runUntil([&] { return worked(game); }, 200);
    }
}

TEST(Portal, WaitsThenPullsThenBurstsOutwards) {
    Battle battle;
    Game& game = battle.play({"bis,300,669,1,1,90", "bis,1050,669,1,1,90"});
    const auto near = game.blocks[0], far = game.blocks[1];
    const auto potion = battle.drop("rp", {450, 650});
    battle.runUntil([&] { return potion->exploded; });
    const physics::Vector2D centre = potion->p;

    // Forces that are gathered in a frame are still there after it.
    EXPECT_EQ(1 + battle.runUntil([&] { return !near->f.equalsZero(); }), 60);
    EXPECT_NEAR(near->f.dot((centre - near->p).normalize()), 300'000, 1);
    EXPECT_EQ(60 + battle.runUntil([&] { return game.forceEffects.empty(); }), 520);
    // The last frame holds both the pull towards the centre and the burst of 6,000,000 away from
    // it, so the sum points outwards. The far block, 600 away, has not been moved.
    EXPECT_NEAR(near->f.dot((centre - near->p).normalize()), 300'000 - 6'000'000, 1);
    EXPECT_NEAR(far->p.x, 2200, 1);
    EXPECT_EQ(game.effects.size(), 2u) << "the portal shows for as long as it pulls";

    for (int i = 0; i < 5; ++i)
        battle.drop("rp", {100.0 + 40 * i, 650});
    battle.runUntil([&] { return battle.earned(20); }, 30);
}

TEST(Trebuchet, AKnockDoesNotSetItGoing) {
    Battle battle;
    Game& game = battle.play({});
    const Projectile& waiting = *game.trebuchet->loadedProjectile();
    const physics::Vector2D rest = waiting.p;
    // drop adds the terrain offset itself, so it is taken off the level position here. The iron
    // starts 60 to the right of the waiting projectile and flies straight at it.
    battle.drop("ri", {rest.x - Level::terrainOffset + 60, rest.y}, {-500, 0});
    battle.run(60);
    EXPECT_EQ(waiting.p, rest);
    battle.throwAfter(1);
    EXPECT_EQ(battle.earned(13), 1) << "released at once, it is a misfire";
}

TEST(Trebuchet, TheBallastWeighsByTheProjectileAndEachLimbKeepsItsInertia) {
    Battle battle;
    Game& game = battle.play({});
    std::vector<const physics::RigidBody*> rig;
    for (const physics::RigidBody& body : game.space->activeBodies())
        if (game.trebuchet->isBodyOf(body))
            rig.push_back(&body);
    ASSERT_EQ(rig.size(), 2u);
    // The arm is told by its mass of 40, which is none of the ballast's weights in the table
    // below.
    const auto [arm, ballast] = rig[0]->m == 40 ? std::pair(rig[0], rig[1]) : std::pair(rig[1], rig[0]);

    const struct {
        const char* projectile;
        double ballast;
    } loads[] = {{"rs", 1170}, {"ri", 1750}, {"rsl", 1170}, {"rbc", 820}, {"rw", 820}};
    for (const auto& [projectile, mass] : loads) {
        // The same two bodies stay in use while the projectile changes; loading one sets the
        // ballast's mass again, for example from 1170 for rs to 1750 for ri.
        battle.choose(projectile);
        EXPECT_EQ(game.trebuchet->loadedProjectile()->material, projectile);
        EXPECT_DOUBLE_EQ(ballast->m, mass) << projectile;
    }
    EXPECT_TRUE(arm->rotationLocked() && ballast->rotationLocked()) << "loaded, nothing turns";
    battle.pressField();
    ASSERT_EQ(game.trebuchet->curState(), Trebuchet::State::Launching);
    // Each limb turns as if its shape lay twice as far from the pivot as it does.
    EXPECT_NEAR(arm->i, 1109186.67, 0.01);
    EXPECT_NEAR(ballast->i, 357321.87, 0.01);
}

TEST(Trebuchet, ReloadsUnderTheArmWhereItWasLastShown) {
    Battle battle;
    Game& game = battle.play({});
    const auto arm = std::ranges::find_if(game.world->children(), [](const auto& child) {
        // Other children of the world may not be movie clips, so the cast is checked before the
        // symbol is read.
        const auto* clip = dynamic_cast<const MovieClip*>(child.get());
        return clip && clip->symbol() == "TrebuchetArm";
    });
    ASSERT_NE(arm, game.world->children().end());
    constexpr Point BELOW_ARM{-50, 130};
    const Point trough = game.trebuchet->loadedProjectile()->p.toPoint();
    EXPECT_EQ(trough - (*arm)->position(), BELOW_ARM);

    battle.throwAfter(30);
    battle.run(150);
    ASSERT_EQ(game.trebuchet->curState(), Trebuchet::State::Released);
    const Point swungTo = (*arm)->position();
    // If the arm had come back to the very same spot, the checks below could not tell the two
    // places apart.
    ASSERT_NE(swungTo, trough - BELOW_ARM) << "a swing pulls the arm a little off its pivot";
    battle.pressField();
    ASSERT_EQ(game.trebuchet->curState(), Trebuchet::State::Loaded);
    // The new projectile lies the usual (-50, 130) from where the arm was last drawn, not from its
    // first position.
    EXPECT_EQ(game.trebuchet->loadedProjectile()->p.toPoint(), swungTo + BELOW_ARM);
    // The ballast hangs from that spot too, though the arm is back on its pivot.
    for (const physics::RigidBody& body : game.space->activeBodies())
        if (game.trebuchet->isBodyOf(body) && body.m != 40) {
            const double down = -45 * math::MathEx::DEG2RAD;
            // The ballast's centre is 42 from that spot at -45 degrees, about (29.7, -29.7). The
            // comparison is exact, so even a different order of the arithmetic could make it fail.
            EXPECT_EQ(body.p.toPoint(), (swungTo + Point{42 * std::cos(down), 42 * std::sin(down)}));
        }
}

} // namespace
} // namespace ks::test
