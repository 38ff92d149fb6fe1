/*
 * Checks how people, chests, wall cannons, pistons, joints and environments behave while the level
 * is stepped. A test puts blocks into the yard that the fixture has opened, steps the level and
 * reads states, positions or score. run() takes seconds at 30 steps each, level->run() takes the
 * steps themselves, and y grows downwards, with the ground at -125.
 */
#include "common/Global.h"
#include "common/campaign/Treasures.h"
#include "games/dynamics/Environment.h"
#include "games/dynamics/Joint.h"
#include "games/dynamics/blocks/BlockCannon.h"
#include "games/dynamics/blocks/BlockChest.h"
#include "games/dynamics/blocks/BlockPerson.h"
#include "games/dynamics/blocks/BlockPiston.h"
#include "games/simulation/Yard.h"

namespace ks::games {

using Characters = Yard;
using Chests = Yard;
using WallCannons = Yard;
using Pistons = Yard;
using Environments = Yard;

TEST_F(Characters, APersonUnderALoadIsCrushedAndLeavesAHeadstone) {
    const auto king = put("king", 0);
    run(2);
    EXPECT_FALSE(king->isDead());
    put("wood_40x60", 0, 49);
    run(0.5);
    EXPECT_TRUE(king->isDead());
    EXPECT_EQ(blocks("headstone").size(), 1u);
    EXPECT_TRUE(pieces().empty());
    EXPECT_EQ(player().score(), 11000);
}

// A line due at 2 seconds is still silent after 60 steps and comes with the 61st. Once spoken it
// leaves the list. A line set to Dialog::NEVER is not kept either, while one at time 0 stays there
// unspoken.
TEST_F(Characters, LinesAreSpokenOnceWhenDueAndNeverAtTimeZero) {
    const auto king = put<BlockPerson>("king", 0);
    std::vector<std::string> heard;
    king->addListener("dialog",
                      unowned([&](engine::EventData& event) { heard.push_back(*event.params.getString("text")); }));
    king->addDialog("mute", 0);
    king->addDialog("Halt!", 2);
    king->addDialog("dropped", Dialog::NEVER);
    level->run(60);
    EXPECT_TRUE(heard.empty());
    level->run(1);
    EXPECT_EQ(heard, std::vector<std::string>{"Halt!"});
    ASSERT_EQ(king->dialogs.size(), 1u);
    EXPECT_EQ(king->dialogs[0].text, "mute");
}

// The set gathers the states entered after the king was placed, so 200 seconds must bring up
// exactly these five. Bees then need between 2.9 and 5.2 seconds to kill.
TEST_F(Characters, PeopleFidgetUntilTheyPanic) {
    const auto king = put("king", 0);
    std::set<std::string> states;
    king->addListener("onStartState", unowned([&] { states.insert(king->curState()); }));
    run(200);
    EXPECT_EQ(states, (std::set<std::string>{"idle", "fiddle1", "fiddle2", "fiddle3", "fiddle4"}));
    king->coverInBees();
    run(2.9);
    EXPECT_EQ(king->curState(), "dying");
    run(2.3);
    EXPECT_TRUE(king->isDead());
}

// Six seconds are longer than the 5.2 within which bees kill an unshielded king, so the wizard
// owes his life to the one orb left. One step after the last orb dies the shield is down, and an
// explosion kills him at once.
TEST_F(Characters, AShieldHoldsUntilTheLastOrbIsGone) {
    const auto first = put("shield_orb", 500);
    const auto second = put("shield_orb", 600);
    const auto wizard = kernel().entityManager->createAt<BlockPerson>("wizard", 0, GROUND - 40);
    put("iron_40x60", 0, 90);
    kernel().createExplosion(0, GROUND, 50, 1, {.conditions = {.setFire = true, .coverInBees = true}});
    wizard->flagForKill();
    first->kill();
    run(6);
    EXPECT_TRUE(wizard->shielded() && !wizard->isDead());
    EXPECT_NE(wizard->curState(), "dying");

    second->kill();
    level->run(1);
    EXPECT_FALSE(wizard->shielded());
    kernel().createExplosion(wizard->x, wizard->y, 50, 1);
    EXPECT_TRUE(wizard->isDead());
}

// The chest is hit by the explosion and by breakApart(), yet pays 25000 once. The bounds hold the
// stone alone, x from -310 to -290 and y from its top at -185 down to 0; a chest at x 0 would have
// widened them.
TEST_F(Chests, ASmashedChestPaysOnceAndVanishesWithoutStretchingTheCastle) {
    const auto chest = put("treasure_chest", 0);
    put("stone_20x60", -300);
    kernel().createExplosion(0, GROUND, 50, 1);
    chest->breakApart();
    kernel().calcDizeroBounds();
    EXPECT_EQ(kernel().dizeroBounds, engine::AABB(-310, GROUND - 60, 20, 185));
    level->run(5);
    EXPECT_TRUE(chest->isDead());
    EXPECT_EQ(player().score(), 25000);
    EXPECT_TRUE(pieces().empty());
}

// The name is appended to unlocked, so a second event would give "crowncrown". The chest added
// last is open without being touched, because its treasure is already unlocked.
TEST_F(Chests, CrushingUnlocksTheTreasureForGood) {
    common::Global::treasures().addFromCSV("crown,Crown,Shiny");
    const auto addChest = [&] {
        const auto chest = kernel().prepare<BlockChest>("BlockChest", "treasure_chest");
        chest->restore({{"x", 0.5}, {"y", GROUND - 17.01}, {"itemName", "crown"}});
        kernel().entityManager->add(chest);
        return chest;
    };
    std::string unlocked;
    addChest()->addListener(
        "unlockTreasure", unowned([&](engine::EventData& event) { unlocked += *event.params.getString("itemName"); }));
    put("wood_40x60", 0, 35);
    run(1);
    EXPECT_EQ(unlocked, "crown");
    EXPECT_EQ(player().score(), 25000);
    EXPECT_EQ(addChest()->curState(), BlockChest::OPEN);
}

TEST_F(Chests, AChestOfAnUnknownTreasureStaysShutAndSaysSo) {
    std::vector<std::string> warnings;
    debug::Debug::setOutputCallback(unowned([&](const std::string& message) {
        if (message.starts_with("WARNING: "))
            warnings.push_back(message);
    }));
    const auto chest = kernel().prepare<BlockChest>("BlockChest", "treasure_chest");
    chest->restore({{"x", 0.5}, {"y", GROUND - 17.01}, {"itemName", "ghost"}});
    kernel().entityManager->add(chest);
    bool unlocked = false;
    chest->addListener("unlockTreasure", unowned([&] { unlocked = true; }));
    EXPECT_EQ(chest->curState(), BlockChest::CLOSED);
    put("wood_40x60", 0, 35);
    run(1);
    // The callback writes into the local warnings, so it has to be taken out before the test
    // returns.
    debug::Debug::setOutputCallback({});

    EXPECT_FALSE(unlocked);
    EXPECT_EQ(chest->curState(), BlockChest::CLOSED);
    EXPECT_EQ(player().score(), 0);
    const std::string missing = "treasure item 'ghost'. No treasure item by that name exists. ";
    EXPECT_GE(warnings.size(), 2u);
    EXPECT_EQ(warnings.front(), "WARNING: Failed to get " + missing);
    EXPECT_EQ(warnings.back(), "WARNING: Failed to unlock " + missing);
}

// Each harm is done twice, and the single ball shows that the second finds the cannon empty. The
// velocity (483, -129) is a speed of 500 at 15 degrees above level: 500 cos 15 = 483 and 500 sin
// 15 = 129, negative because it points up.
TEST_F(WallCannons, AnyHarmFiresTheOneShotAndLeavesTheCannonWhole) {
    const std::function<void(Block&)> harms[] = {[](Block& cannon) { cannon.setOnFire(); },
                                                 [](Block& cannon) { cannon.electrify(); },
                                                 [this](Block&) { kernel().createExplosion(0, GROUND, 60, 0.001); }};
    for (const auto& harm : harms) {
        open();
        const auto cannon = put<BlockCannon>("naval_cannon", 0);
        run(2);
        ASSERT_TRUE(cannon->isLoaded());
        harm(*cannon);
        harm(*cannon);
        ASSERT_EQ(blocks("cannonball").size(), 1u);
        EXPECT_NEAR(blocks("cannonball")[0]->body.velocity().x, 483, 3);
        EXPECT_NEAR(blocks("cannonball")[0]->body.velocity().y, -129, 6);
        EXPECT_FALSE(cannon->isDead() || cannon->fireModifier.enabled);
    }
}

TEST_F(WallCannons, AStoneOnTheBarrelFiresIt) {
    const auto cannon = put<BlockCannon>("naval_cannon", 0);
    shoot("stone", 42, 90, {0, 300});
    run(0.3);
    EXPECT_FALSE(cannon->isLoaded());
}

// The second charge comes three steps after the first, while the head is still moving, and does
// not turn it back. The load rises by 30, hence the smaller y, and the charge given at rest lowers
// it again.
TEST_F(Pistons, EachChargeAtRestReversesTheHeadAndItsLoad) {
    const auto piston = put<BlockPiston>("piston", 0);
    const auto load = put("crate_20x20", 0, 50);
    run(1);
    const double low = load->y;
    piston->electrify();
    level->run(3);
    piston->electrify();
    run(1.5);
    EXPECT_TRUE(piston->isExpanded());
    EXPECT_NEAR(load->y, low - 30, 1);
    piston->electrify();
    run(2);
    EXPECT_NEAR(load->y, low, 1);
}

// The piston's request goes in first, so if it counted against the breaks allowed in a step, a
// beam could be left over after the single step run here.
TEST_F(Pistons, ARequestToBreakOneDoesNotUseUpTheBreaksOfAStep) {
    define("BlockPiston", "frail", {{"materialType", "wood"}, {"bodyType", "20x20"}});
    put("frail", -100)->breakApart();
    for (int i = 0; i < 3; ++i)
        put("wood_20x60", 100 * i)->breakApart();
    level->run(1);
    EXPECT_TRUE(blocks("wood_20x60").empty());
    EXPECT_EQ(blocks("frail").size(), 1u);
}

class Joints : public Yard {
protected:
    // The blocks to be joined must be in place before the call, since linkEntities() has to find
    // them. Unlike in put(), height is that of the joint itself and not of an underside.
    std::shared_ptr<Joint> pin(std::string_view kind, double x, double height, const Bundle& record = {}) {
        const auto joint = kernel().prepare<Joint>("Joint", kind);
        joint->restore(record);
        joint->setTo(x, GROUND - height);
        kernel().entityManager->add(joint);
        EXPECT_TRUE(joint->linkEntities());
        return joint;
    }
};

// With a single block beneath it, a joint fastens that block to the world. The beams' centres are
// 360 above the ground, so the pins sit 30 left of and 20 below them. On a beam turned by 1 radian
// that is 36 along its length, so its weight can swing it.
TEST_F(Joints, AWeldHoldsAnAngleAPivotSwingsAndAMotorTurns) {
    const auto welded = put("wood_20x120", 0, 300);
    const auto pivoted = put("wood_20x120", 300, 300);
    const auto driven = put("wood_wheel", 600, 300);
    welded->setRotation(1);
    pivoted->setRotation(1);
    pin("weld", -30, 340);
    pin("pivot", 270, 340);
    pin("motor", 600, 330, {{"s", 20.5}, {"r", true}});
    run(1);
    EXPECT_NEAR(welded->rotation, 1, 0.01);
    EXPECT_NEAR(welded->y, GROUND - 360, 0.5);
    EXPECT_GT(pivoted->rotation, 2);
    EXPECT_NEAR(driven->body.angularVelocity(), 10, 0.01);
}

TEST_F(Joints, TheTwoTopmostBlocksAreHeldAndShareFire) {
    put("stone_20x60", 0);
    const auto middle = put("wood_20x60", 0);
    const auto top = put("wood_10x120", 0);
    const auto joint = pin("weld", 0, 30);
    EXPECT_EQ(joint->block1.get(), top.get());
    EXPECT_EQ(joint->block2.get(), middle.get());
    middle->setOnFire();
    level->run(1);
    EXPECT_TRUE(top->fireModifier.enabled);
}

// The joint is linked anew as soon as a block dies, without a step. With one survivor it dies
// instead of fastening that block to the world, as a joint first linked to a single block does.
TEST_F(Joints, AfterADeathItHoldsWhatIsLeftButNeverNailsASurvivorToTheWorld) {
    const auto lowest = put("iron_20x60", 0, 200);
    const auto middle = put("iron_20x60", 0, 200);
    const auto top = put("iron_20x60", 0, 200);
    const auto joint = pin("pivot", 0, 230);
    top->kill();
    EXPECT_EQ(joint->block1.get(), middle.get());
    EXPECT_EQ(joint->block2.get(), lowest.get());
    lowest->kill();
    EXPECT_TRUE(joint->isDead());
    run(3);
    EXPECT_GT(middle->y, GROUND - 40);
}

TEST_F(Environments, TheTimeOfDayIsClampedAndAFixedSkyWins) {
    const auto grassland = kernel().entityManager->find<Environment>();
    grassland->restore({{"t", 7}});
    EXPECT_EQ(grassland->getSkyAssetKey(), "SkyCloudsTexture");
    EXPECT_EQ(grassland->timeOfDay, 4);
    const auto cave = kernel().prepare<Environment>("Environment", "cave");
    cave->restore({{"t", -1}});
    EXPECT_EQ(cave->getSkyAssetKey(), "CaveBackgroundTexture");
    EXPECT_EQ(cave->getTimeOfDayName(), "Morning");
}

// The grassland is removed so that the pond is the one environment. The crate's centre starts at y
// -255 and settles at -225, so fluidHeight counts up from y 0; counted from the ground it would
// give -350.
TEST_F(Environments, WoodFloatsInTheFluidBand) {
    kernel().entityManager->remove(kernel().entityManager->find<Environment>());
    define("Environment", "pond", {{"hasFluid", true}, {"fluidHeight", 225}, {"fluidViscosity", 2}});
    kernel().entityManager->create<Environment>("pond");
    const auto crate = put("crate_40x40", 0, 110);
    run(10);
    EXPECT_NEAR(crate->y, -225, 2);
}

} // namespace ks::games
