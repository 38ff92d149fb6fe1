/*
 * Checks how blocks break, burn, conduct, explode, sound, save and load, mostly by playing short
 * scenes in a simulated yard. A typical scene puts named blocks down, acts on one, moves time on
 * and then looks at deaths, speeds, modifiers or score. Time moves in three ways that must not be
 * mixed up: run() takes seconds, level->run() takes steps, and runtime.advance() moves the clock
 * that sounds fade by. The suite names are aliases of one fixture, Yard, so they share its
 * helpers. A block's y grows downwards, while put() takes the height of the block's underside
 * above the ground.
 */
#include "engine/dynamics/MetaData.h"
#include "games/common/PhysicsParser.h"
#include "games/dynamics/blocks/Fracture.h"
#include "games/simulation/Yard.h"
#include "sound/SoundEngine.h"

#include <algorithm>

namespace ks::games {

using engine::makeBundle;
using sound::SoundEngine;
using Breaking = Yard;
using BlockConditions = Yard;
using Explosions = Yard;
using BlockRecords = Yard;
using Contacts = Yard;

/// A block whose collisions a test hands it one at a time.
struct ContactProbe : Block {
    // Registers the probe under Block, so that define() and prepare() can use the class name
    // "ContactProbe". The using declaration below lets a test call onCollision directly.
    static void defineClass() { engine::MetaData::beginEntityDef<ContactProbe, Block>(); }

    using Block::onCollision;
};

// The site count grows with strength but is already at its ceiling of 49 by 0.5, and an empty
// rectangle still yields one site. The fixed seed keeps the run repeatable.
TEST(Fracture, HarderImpactsScatterMoreSites) {
    math::Random random(1);
    const struct {
        Rectangle bounds;
        double strength;
        size_t sites;
    } cases[] = {{{0, 0, 40, 120}, 0, 33}, {{0, 0, 40, 120}, 0.5, 49}, {{0, 0, 40, 120}, 1, 49}, {{}, 1, 1}};
    for (const auto& [bounds, strength, sites] : cases)
        EXPECT_EQ(generateFracturePoints(bounds, {}, strength, random).size(), sites) << strength;
}

// Breaks a moving, spinning slab with When::NOW, which acts within the call, so the pieces can be
// checked before any step moves them.
TEST_F(Breaking, PiecesLieInsideTheBlockCarryItsMotionAndScoreLess) {
    const auto slab = put("stone_40x180", 0, 300);
    slab->setRotation(0.5);
    slab->body.setVelocity({100, 0});
    slab->body.setAngularVelocity(2);
    slab->breakApart({}, 0, Block::When::NOW);

    EXPECT_TRUE(slab->isDead());
    EXPECT_EQ(player().score(), 1100);
    ASSERT_GT(pieces().size(), 3u);
    double mass = 0;
    std::shared_ptr<Block> large;
    for (const auto& piece : pieces()) {
        const double area = piece->body.shapes()[0].area();
        // The slab is dead by now, but the shared pointer keeps it and its body readable, so
        // pieces can be measured against it.
        const Point lever = piece->body.position() - slab->body.position();
        EXPECT_TRUE(slab->body.contains(piece->body.position()));
        // A point on a spinning body moves at the body's velocity plus spin times lever. With spin
        // 2, a piece at lever.y = 10 must have x velocity 100 - 20 = 80.
        EXPECT_NEAR(piece->body.velocity().x, 100 - 2 * lever.y, 1e-6);
        EXPECT_GT(area, slab->material().minParticleSize);
        // A piece exactly as large as maxShardSize still counts as a shard.
        EXPECT_EQ(piece->isShard(), area <= slab->material().maxShardSize);
        mass += piece->body.mass();
        // Keeps the last piece that is not a shard, for the second break below.
        large = piece->isShard() ? large : piece;
    }
    // Some mass may go missing, as no piece may be as small as minParticleSize, but none may be
    // gained beyond rounding.
    EXPECT_GT(mass, 0.8 * slab->body.mass());
    EXPECT_LT(mass, 1.001 * slab->body.mass());

    ASSERT_TRUE(large);
    large->breakApart({}, 0, Block::When::NOW);
    // Breaking a piece earns 550, half of the 1100 that the whole slab earned.
    EXPECT_EQ(player().score(), 1100 + 550);
    // Shards are short-lived: after eight seconds none may be left, though larger pieces may
    // remain.
    run(8);
    EXPECT_TRUE(std::ranges::none_of(pieces(), &Block::isShard));
}

// Without When::NOW a break waits in a queue. Of four queued, the first step carries out three and
// the second step the last one.
TEST_F(Breaking, AtMostThreeQueuedBreaksHappenInAStep) {
    for (int i = 0; i < 4; ++i)
        put("wood_20x60", 100 * i)->breakApart();
    level->run(1);
    EXPECT_EQ(blocks("wood_20x60").size(), 1u);
    level->run(1);
    EXPECT_TRUE(blocks("wood_20x60").empty());
}

TEST_F(Breaking, AStoneSmashesWoodCracksOnlyThickStoneAndLeavesIronWhole) {
    const struct {
        const char *shot, *target;
        bool breaks;
    } cases[] = {{"stone", "wood_20x120", true},  {"stone", "glass_20x120", true}, {"stone", "stone_20x60", false},
                 {"stone", "stone_40x120", true}, {"iron", "stone_20x120", true},  {"iron", "iron_40x120", false},
                 {"bomb", "iron_40x120", true}};
    for (const auto& [shot, name, breaks] : cases) {
        open();
        const auto target = put(name, 0);
        // Aims at the middle of the target: GROUND - target->y turns its downward y into a height.
        // At speed 700 the 60 units to its centre take under 0.09 seconds, well within the 0.3
        // seconds run.
        shoot(shot, -60, GROUND - target->y, {700, 0});
        run(0.3);
        EXPECT_EQ(target->isDead(), breaks) << shot << " on " << name;
    }
}

// The same throw is made under the tuning of level 15, where the post survives its first breaking
// contact, and of level 16, where it does not. The post is 120 tall with its underside at 500, so
// a shot at 560 meets its middle.
TEST_F(Breaking, ForgivingLevelsSpareTheFirstBreakingContact) {
    for (int index : {15, 16}) {
        open();
        kernel().tuning = LevelTuning::ofLevel(index);
        const auto post = put("wood_20x120", 0, 500);
        shoot("stone", -60, 560, {700, 0});
        run(0.3);
        EXPECT_EQ(post->isDead(), index == 16);
    }
}

// A block with breakBlocks falls into those pieces instead of generated ones. The empty second
// entry yields no piece, which is why one is expected.
TEST_F(Breaking, ReadyMadePiecesTurnWithTheBlock) {
    const auto part = std::make_shared<engine::EntityBundle>("Block", "crate_20x20");
    part->putDouble("x", 30);
    Bundle keys{{"materialType", "stone"}, {"bodyType", "40x40"}};
    keys.putBundleArray("breakBlocks", {part, makeBundle()});
    define("Block", "kit", keys);
    const auto kit = put("kit", 0, 200);
    kit->setRotation(std::numbers::pi / 2);
    kit->breakApart({}, 0, Block::When::NOW);

    ASSERT_EQ(pieces().size(), 1u);
    // The part's offset (30, 0) turned by a quarter circle becomes (0, 30), so the piece lies 30
    // further along y than the kit.
    EXPECT_NEAR(pieces()[0]->y, kit->y + 30, 1e-9);
    // The piece takes on the material of the block it came from.
    EXPECT_EQ(pieces()[0]->material().name, "stone");
    EXPECT_FALSE(pieces()[0]->isShard());
}

// Neither kill() nor an explosion ends an invincible block, but leaving the bounds must, or it
// would stay in the level for good.
TEST_F(Breaking, InvincibleBlocksDieOnlyOutOfBounds) {
    BlockMaterial adamant;
    adamant.isInvincible = true;
    const auto block = put("wood_20x60", 0);
    block->setMaterial(adamant);
    block->kill();
    kernel().createExplosion(0, GROUND, 100, 1);
    EXPECT_FALSE(block->isDead());
    block->setTo(2600, -500);
    level->run(5);
    EXPECT_TRUE(block->isDead());
}

// Calls onCollision with hand-made contacts, so the impulse is exact. Both limits are strict: 300
// is silent and 350 does not break. A contact that breaks the block plays no knock, and one that
// is not fresh is silent but can still break it.
TEST_F(Contacts, AFreshKnockIsHeardUpToTheBreakingImpulseAndAHarderOneBreaks) {
    engine::MetaData::defineClasses<ContactProbe>();
    const auto knock = makeBundle({{"name", "Fire1"}});
    const struct {
        const char* material;
        double impulse;
        bool fresh, heard, breaks;
    } cases[] = {
        // Wood is heard above 300 and breaks above 350; hardened wood never breaks.
        {"wood", 320, true, true, false},
        {"wood", 300, true, false, false},
        {"wood", 350, true, true, false},
        {"wood", 320, false, false, false},
        {"wood", 360, true, false, true},
        {"wood", 360, false, false, true},
        {"hardened_wood", 320, true, true, false},
        {"hardened_wood", 5000, true, true, false},
        {"hardened_wood", 5000, false, false, false},
    };
    for (const auto& [material, impulse, fresh, heard, breaks] : cases) {
        open();
        Bundle keys{{"materialType", material}, {"bodyType", "20x60"}};
        keys.putBundleArray("impactSounds", {knock});
        define("ContactProbe", "probe", keys);
        const auto probe = kernel().prepare<ContactProbe>("ContactProbe", "probe");
        // High above the ground, so that no real contact adds to the hand-made one during the step
        // below.
        probe->setTo(0, -1500);
        kernel().entityManager->add(probe);
        physics::Body ground;
        physics::Arbiter arbiter{.other = &ground, .pointCount = 1};
        // The contact lies on the probe's underside: its centre is at -1500 and it is 60 tall, so
        // the lower edge is at -1470.
        arbiter.points[0] = {.position = {0, -1470}, .impulse = {0, impulse}, .fresh = fresh};

        EXPECT_EQ(probe->onCollision(arbiter), breaks) << material << " " << impulse << " " << fresh;
        EXPECT_EQ(SoundEngine::isPlaying("Fire1"), heard) << material << " " << impulse << " " << fresh;
        // onCollision only reports the break; the block is dead after the next step.
        level->run(1);
        EXPECT_EQ(probe->isDead(), breaks) << material << " " << impulse << " " << fresh;
        SoundEngine::stopAll();
        // A sound that has just started is not started again at once.
        runtime.advance(1000);
    }
}

// The pile from the bottom is wood, wood, stone, crate. The second block must still be unlit at
// 0.3 seconds and alight by 0.9, while the stone shields the crate. Settling first shows that fire
// spreads between blocks at rest.
TEST_F(BlockConditions, FireCreepsThroughSleepingWoodAndStopsAtStone) {
    const auto first = put("wood_40x60", 0);
    const auto second = put("wood_40x60", 0, 60);
    const auto stone = put("stone_40x60", 0, 120);
    const auto beyond = put("crate_20x20", 0, 180);
    ASSERT_TRUE(level->settle(200));
    first->setOnFire();
    run(0.3);
    EXPECT_FALSE(second->fireModifier.enabled);
    run(0.6);
    EXPECT_TRUE(second->fireModifier.enabled);
    run(1);
    EXPECT_FALSE(stone->fireModifier.enabled || beyond->fireModifier.enabled);
    run(4.5);
    EXPECT_TRUE(first->isDead() && second->isDead());
}

// The charge climbs through two iron blocks to the knight, who is first "dying" and dead only
// later. Once the charge has run out, a plain electrify() is refused until the block has
// recharged; Recharge::IGNORE skips that wait.
TEST_F(BlockConditions, ElectricityRunsThroughIronKillsFleshAndMustRecharge) {
    const auto base = put("iron_40x60", 0);
    put("iron_40x60", 0, 60);
    const auto knight = put("knight", 0, 120);
    base->electrify();
    run(0.6);
    EXPECT_EQ(knight->curState(), "dying");
    run(2.6);
    EXPECT_FALSE(base->electricModifier.enabled);
    base->electrify();
    EXPECT_FALSE(base->electricModifier.enabled);
    base->electrify(Block::Recharge::IGNORE);
    EXPECT_TRUE(base->electricModifier.enabled);
    run(1);
    EXPECT_TRUE(knight->isDead());
}

TEST_F(BlockConditions, TheFireLoopPlaysUntilItsLastHolderLetsGo) {
    const auto first = put("wood_20x60", 0);
    const auto second = put("wood_20x60", 100);
    first->setOnFire();
    second->setOnFire();
    first->putOutFire();
    // This block never burnt, so its death must not release a hold on the loop that it never had.
    // The second block still holds the loop afterwards.
    put("wood_20x60", 200)->kill();
    level->run(1);
    runtime.advance(500);
    EXPECT_TRUE(SoundEngine::isPlaying("Fire1"));
    second->putOutFire();
    runtime.advance(500);
    EXPECT_FALSE(SoundEngine::isPlaying("Fire1"));
}

// Putting out the last fire starts a fade rather than stopping the loop at once. A fire that
// catches 100 into that fade must cancel it, or the loop would fall silent while a block burns.
TEST_F(BlockConditions, AFireThatCatchesWhileTheLoopFadesOutKeepsItPlaying) {
    const auto first = put("wood_20x60", 0);
    const auto second = put("wood_20x60", 100);
    first->setOnFire();
    runtime.advance(500);
    first->putOutFire();
    runtime.advance(100);
    second->setOnFire();
    runtime.advance(1000);
    EXPECT_TRUE(SoundEngine::isPlaying("Fire1"));
    second->putOutFire();
    runtime.advance(500);
    EXPECT_FALSE(SoundEngine::isPlaying("Fire1"));
}

TEST_F(BlockConditions, StoppingASoundRecordFadesItsVariantsHoweverWideTheRangeThatACastleFromOutsideGives) {
    // The second value is the largest 32-bit int. Stepping an int index up to and including it
    // would overflow, and trying every index would take far too long.
    for (const int last : {3, 2'147'483'647}) {
        SoundEngine::loop("Fire1");
        kernel().stopSound(*makeBundle({{"name", "Fire"}, {"minIndex", 1}, {"maxIndex", last}}));
        runtime.advance(500);
        EXPECT_FALSE(SoundEngine::isPlaying("Fire1")) << last;
    }
}

// Freezing, thawing and turning to wood swap the material, and with it the rules for burning and
// breaking. The body keeps its first mass, compared exactly here, so the mass must not be worked
// out again from the new material.
TEST_F(BlockConditions, IceAndWoodChangeTheRulesButNotTheWeight) {
    define("Block", "changeling",
           {{"materialType", "iron"},
            {"bodyType", "40x40"},
            {"iceModifier", makeBundle({{"materialType", "ice"}})},
            {"woodModifier", makeBundle({{"materialType", "wood"}})}});
    const auto block = put("changeling", 0);
    const double mass = block->body.mass();
    block->freeze();
    EXPECT_EQ(block->material().name, "ice");
    block->unfreeze();
    EXPECT_EQ(block->material().name, "iron");
    kernel().createExplosion(0, GROUND, 50, 0, {.conditions = {.woodify = true}});
    block->setOnFire();
    EXPECT_TRUE(block->fireModifier.enabled);
    EXPECT_EQ(block->body.mass(), mass);
}

// Settings merge key by key: a given value replaces the base's, even when its type differs, and
// keys that are absent or hold no value leave the base's setting alone.
TEST_F(BlockConditions, AConditionTakesWhatItsPrototypesGiveAndKeepsTheRest) {
    const auto fire = makeBundle({{"spreadRateMin", 10}, {"lastRateMax", 99.9}, {"playSounds", 0}, {"colour", 5}});
    // These two keys exist but hold no value, unlike an explicit 0, so the base's 700 and its two
    // effects must survive.
    fire->put("spreadRateMax", engine::DataType::INT, {});
    fire->put("effectNames", engine::DataType::BUNDLE_ARRAY, {});
    define("Block", "tuned",
           {{"materialType", "stone"},
            {"bodyType", "40x40"},
            {"fireModifier", fire},
            {"magneticModifier", makeBundle({{"magneticRadius", 120.5}, {"isInfinite", true}})},
            {"iceModifier", makeBundle({{"materialType", "ice"}, {"lastRateMin", 7}})}});
    const auto block = put("tuned", 0);
    const BlockSpreadModifier& burning = block->fireModifier;
    // Brings integers, flags and reals to one type, so that a single table can hold them.
    const auto real = [](auto value) { return static_cast<double>(value); };
    const struct {
        const char* setting;
        double value;
        double expected;
    } cases[] = {
        {"own spreadRateMin", real(burning.spreadRateMin), 10},
        {"a key without a value leaves the base's spreadRateMax", real(burning.spreadRateMax), 700},
        {"the base's lastRateMin", real(burning.lastRateMin), 2000},
        {"lastRateMax truncated", real(burning.lastRateMax), 99},
        {"playSounds from a number", real(burning.playSounds), 0},
        {"playEffects untouched", real(burning.playEffects), 1},
        {"the base's effects kept", real(each(burning.effectNames).size()), 2},
        {"the base's sounds kept", real(each(burning.sounds).size()), 1},
        {"magneticRadius", block->magneticModifier.magneticRadius, 120.5},
        {"magnetic isInfinite", real(block->magneticModifier.isInfinite), 1},
        {"magneticCharge untouched", block->magneticModifier.magneticCharge, 0},
        {"ice lastRateMin", real(block->iceModifier.lastRateMin), 7},
        {"the base's shard lastRateMax", real(block->shardModifier.lastRateMax), 1500},
    };
    for (const auto& [setting, value, expected] : cases)
        EXPECT_EQ(value, expected) << setting;
    EXPECT_EQ(block->iceModifier.materialType, "ice");
    EXPECT_TRUE(block->woodModifier.materialType.empty());
}

// The iron at 150 is inside the radius of 200 and the iron at -250 is outside; the wood at -100 is
// inside but does not respond. All hang high up, so nothing touches the ground in the 0.2 seconds
// and sideways speed comes from the magnet alone.
TEST_F(BlockConditions, AMagnetPullsOnlyIronWithinItsRadius) {
    const auto field = makeBundle({{"enabled", true},
                                   {"isInfinite", true},
                                   {"magneticRadius", 200},
                                   {"magneticCharge", 5},
                                   {"magneticField", 2}});
    define("Block", "magnet", {{"materialType", "stone"}, {"bodyType", "40x60"}, {"magneticModifier", field}});
    const auto magnet = put("magnet", 0, 900);
    const auto near = put("iron_20x60", 150, 900);
    const auto far = put("iron_20x60", -250, 900);
    const auto wood = put("wood_20x60", -100, 900);
    run(0.2);
    EXPECT_LT(near->body.velocity().x, -10);
    // The pull acts on both bodies: their momenta must be equal and opposite.
    EXPECT_NEAR(magnet->body.velocity().x * magnet->body.mass(), -near->body.velocity().x * near->body.mass(), 0.01);
    EXPECT_EQ(far->body.velocity().x, 0);
    EXPECT_EQ(wood->body.velocity().x, 0);
}

TEST(Fuse, DisturbingItBurnsHalfAgainOfWhatHasBurnt) {
    Fuse fuse(900);
    fuse.burn(400);
    // Adds half of the 400 burnt so far, making 600. The next 300 reach exactly 900, which is not
    // yet spent; one more is needed.
    fuse.disturb();
    fuse.burn(300);
    EXPECT_FALSE(fuse.spent());
    fuse.burn(1);
    EXPECT_TRUE(fuse.spent());
    // Progress stops at 1 although 901 of 900 has burnt, and a fuse of length 0 reports 0 instead
    // of dividing by zero.
    EXPECT_EQ(fuse.progress(), 1);
    EXPECT_EQ(Fuse(0).progress(), 0);
}

TEST_F(Explosions, BarrelsGoOffOneAfterAnother) {
    const auto first = put("explosive_barrel", 0);
    const auto second = put("explosive_barrel", 122);
    const auto wall = put("iron_40x120", -80);
    const auto distant = put("iron_40x120", -900);
    first->explode();
    run(0.45);
    EXPECT_FALSE(first->isDead());
    // Steps just up to the first blast, so that the second barrel can be seen still standing and
    // its own delay is timed from there.
    while (!first->isDead())
        level->run(1);
    EXPECT_TRUE(wall->isDead());
    EXPECT_FALSE(second->isDead());
    run(1.1);
    EXPECT_TRUE(second->isDead());
    EXPECT_FALSE(distant->isDead());
    // Two barrels at 2750 and the iron wall at 1100 make 6600. It is a lower bound, because broken
    // pieces can score too.
    EXPECT_GE(player().score(), 2 * 2750 + 1100);
}

// The blast lights the crate without killing it. The wood at 170 catches fire under the tuning of
// level 19 but not of 18.
TEST_F(Explosions, AFireBarrelSpillsFireWithoutBreakingAndFartherInSomeLevels) {
    for (int index : {18, 19}) {
        open();
        kernel().tuning = LevelTuning::ofLevel(index);
        const auto barrel = put("fire_barrel", 0);
        const auto touching = put("crate_20x20", 0, 40);
        const auto distant = put("wood_20x60", 170);
        // An unlit barrel must light nothing by itself, so that the flames seen later come from
        // the explosion.
        run(2);
        EXPECT_FALSE(touching->fireModifier.enabled);
        barrel->explode(Block::When::NOW);
        EXPECT_TRUE(touching->fireModifier.enabled && !touching->isDead());
        EXPECT_EQ(distant->fireModifier.enabled, index == 19);
    }
}

// Fire alone sets the barrel off within 5.5 seconds, and it scores the same 2750 as an explosive
// barrel.
TEST_F(Explosions, ALitFireBarrelBurnsAndThenGoesOff) {
    const auto barrel = put("fire_barrel", 0);
    barrel->setOnFire();
    run(5.5);
    EXPECT_TRUE(barrel->isDead());
    EXPECT_EQ(player().score(), 2750);
}

TEST_F(Explosions, ABlastPushesItsPiecesOutwardsAndSparesWhatItIgnores) {
    const auto spared = put("wood_20x60", -100, 500);
    put("stone_40x120", 100, 470);
    // Both blocks have their centres at height 530 (500 + 30 and 470 + 60), so the blast at
    // spared->y pushes them sideways. The ignore list holds a raw pointer, kept valid by the
    // shared pointer above.
    kernel().createExplosion(0, spared->y, 300, 500, {.ignore = {spared.get()}});
    level->run(1);
    EXPECT_FALSE(spared->isDead());
    EXPECT_EQ(spared->body.velocity().x, 0);
    ASSERT_FALSE(pieces().empty());
    for (const auto& piece : pieces())
        EXPECT_GT(piece->body.velocity().x, 100);
}

// An upright block saves no "r". A rotation of 1.575 radians is about 90.24 degrees and is saved
// as 90, so a saved pose is only accurate to the degree.
TEST_F(BlockRecords, APoseIsSavedInWholeDegreesAndReadOnlyFromReals) {
    const auto block = put("wood_20x60", 30);
    Bundle upright, turned;
    block->save(upright);
    block->setRotation(1.575);
    block->save(turned);
    EXPECT_EQ(upright.getAllKeys(), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(turned.getFloat("r"), 90);

    // The integer x and the string r are not reals and are ignored, so x stays 30 and the rotation
    // 1.575. Only y changes.
    block->restore({{"x", 7}, {"y", 2.5}, {"r", "45"}});
    EXPECT_EQ(Point(block->x, block->y), Point(30, 2.5));
    EXPECT_EQ(block->rotation, 1.575);
}

// An unknown material leaves the block inactive and its body in no space, with one logged error,
// and the level can still run.
TEST_F(BlockRecords, ABlockOfAnUnknownMaterialIsReportedAndStaysOut) {
    define("Block", "cheese", {{"materialType", "cheddar"}, {"bodyType", "40x40"}});
    const auto block = put("cheese", 0);
    run(1);
    EXPECT_FALSE(block->isActive() || block->body.space());
    ASSERT_EQ(debug::Debug::loggedErrors().size(), 1u);
    EXPECT_NE(debug::Debug::loggedErrors()[0].find("Material type 'cheddar' is not defined"), std::string::npos);
    // The log is shared by the whole program, so the expected error is removed before other tests
    // look at it.
    debug::Debug::clearLoggedErrors();
}

// Resuming while editing clears the speed gained in the first second of falling. The glass then
// lands unbroken; standing upright, its centre is 90 above the ground, which is within the 100
// allowed.
TEST_F(BlockRecords, WhileEditingBlocksFallButNeverBreakAndResumeFromRest) {
    kernel().isEditing = true;
    const auto glass = put("glass_40x180", 0, 600);
    run(1);
    kernel().pause();
    kernel().resume();
    EXPECT_EQ(glass->body.velocity(), Point());
    run(4);
    EXPECT_FALSE(glass->isDead());
    EXPECT_GT(glass->y, GROUND - 100);
}

TEST(PhysicsParser, SkipsWhatIsMalformed) {
    const auto polygon = makeBundle({{"type", "polygon"}});
    // "oops" and "1,2,3" are dropped and the spaces in " 10 , 0" are ignored. That leaves the
    // triangle (0,0), (10,0), (10,10) with area 50.
    polygon->putStringArray("verts", {"0,0", "oops", " 10 , 0", "10,10", "1,2,3"});
    Bundle record{{"allowRotation", false}};
    // The circle without a radius and the unknown "blob" are skipped, leaving two shapes. In "7,"
    // the missing second number reads as 0.
    record.putBundleArray("shapes", {polygon, makeBundle({{"type", "circle"}}), makeBundle({{"type", "blob"}}),
                                     makeBundle({{"type", "circle"}, {"radius", 3}, {"position", "7,"}})});
    physics::Body body;
    PhysicsParser::deserializeBody(body, record);
    ASSERT_EQ(body.shapes().size(), 2u);
    EXPECT_EQ(body.shapes()[0].area(), 50);
    EXPECT_EQ(body.shapes()[1].centre, Point(7, 0));
    EXPECT_FALSE(body.allowRotation());
}

} // namespace ks::games
