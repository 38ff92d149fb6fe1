/*
 * Checks what a player does with ammunition, objectives, score, backup and shot modifiers. A test
 * builds a record from bundles with the helpers below, opens a yard on it, then kills blocks or
 * makes throws and reads the player. Some objectives settle the moment something happens to a
 * block or the score, others only when the level is completed. Opening a yard again replaces the
 * player, so modifiers and objectives have to be set up anew.
 */
#include "games/dynamics/weapons/Ballista.h"
#include "games/simulation/Yard.h"

namespace ks::games {

using engine::BundlePtr;
using engine::makeBundle;

namespace {

Bundle recordWith(std::string_view key, std::vector<BundlePtr> list) {
    Bundle record;
    record.putBundleArray(key, std::move(list));
    return record;
}

BundlePtr ammunition(const char* name, int total, const char* classname = "Projectile") {
    return makeBundle({{"classname", classname}, {"targetname", name}, {"total", total}, {"isInfinite", false}});
}

// An empty class leaves the name alone to decide, and an empty name accepts the whole class. With
// both empty, setXOnFire is completed by neither the burning king nor the burning pig in the test
// of announcements.
BundlePtr about(const char* type, const char* classname, const char* targetname = "") {
    return makeBundle({{"type", type}, {"classname", classname}, {"targetname", targetname}});
}

} // namespace

using Ammunition = Yard;
using Objectives = Yard;

// Both entries are unusable, one for having no rounds and the other for not being a projectile.
// The endless stone that replaces them counts as 1 left.
TEST_F(Ammunition, WithoutAUsableEntryThePlayerHasEndlessStonesThatAreNotSaved) {
    open(recordWith("p", {ammunition("iron", 0), ammunition("king", 3, "BlockPerson")}));
    ASSERT_EQ(player().projectiles.size(), 1u);
    EXPECT_TRUE(player().selectedProjectile().isInfinite);
    EXPECT_EQ(player().projectilesLeft(), 1);
    Bundle saved;
    player().save(saved);
    EXPECT_TRUE(saved.isEmpty());
}

// The last entry is selected at first. Using up the iron at 1 moves to the stone at 0; that has
// nothing before it, so the bomb at 2 follows, then the grapeshot at 3, where the selection stays
// although nothing is left. Asking for the spent entry 1 changes nothing.
TEST_F(Ammunition, ASpentEntryHandsOverToAnEarlierOneOrElseALaterOne) {
    open(recordWith("projectiles", {ammunition("stone", 1), ammunition("iron", 1), ammunition("bomb", 1),
                                    ammunition("grapeshot", 1, "ProjectileGrapeshot")}));
    EXPECT_EQ(player().selectedProjectileIndex(), 3);
    player().setSelectedProjectileIndex(1);
    for (int expected : {0, 2, 3, 3}) {
        player().decrementActiveProjectile();
        player().setSelectedProjectileIndex(1);
        EXPECT_EQ(player().selectedProjectileIndex(), expected);
    }
    EXPECT_FALSE(player().canFireProjectile());
    EXPECT_EQ(player().projectilesLaunched, 4);
}

// One of the two bombs is used before saving, and the saved total is still 2: the record keeps
// what the player started with, not what is left.
TEST_F(Ammunition, ThePlayersRecordSurvivesARoundTrip) {
    Bundle record = recordWith("projectiles", {ammunition("bomb", 2)});
    record.putBundleArray("objectives",
                          {about("killX", "BlockPerson", "king"),
                           makeBundle({{"type", "underXShots"}, {"maxShots", 2}, {"prettyName", "Two"}})});
    record.putBundleArray("endLevelDialog",
                          {makeBundle({{"text", "Ha!"}, {"data", makeBundle({{"frameLabel", "king_smug"}})}})});
    record.putString("weapon", "Cannon");
    open(record);
    player().decrementActiveProjectile();
    Bundle saved;
    player().save(saved);
    EXPECT_EQ(saved.toString(), record.toString());
}

// Classes match exactly: the king is a BlockPerson and does not count as a BlockCharacter, which
// the cow is. Without a class the cow can spoil killXFirst, but killXLast does not wait for it, as
// the case shows that is met with the cow still alive.
TEST_F(Objectives, DeathsDecideTheKillObjectives) {
    const struct {
        BundlePtr objective;
        std::vector<const char*> deaths;
        bool met;
    } cases[] = {
        {about("killX", "", "queen"), {"king", "queen"}, true},
        {about("killX", "BlockCharacter"), {"king"}, false},
        {about("killAllX", "BlockPerson"), {"king", "queen", "cow"}, false},
        {about("killAllX", "BlockPerson"), {"king", "queen", "princess"}, true},
        {about("killAllX", "BlockCharacter"), {"cow"}, true},
        {about("killXFirst", "BlockPerson", "king"), {"cow", "king"}, true},
        {about("killXFirst", "BlockPerson", "king"), {"queen", "king"}, false},
        {about("killXFirst", "", "king"), {"cow", "king"}, false},
        {about("killXLast", "BlockPerson", "king"), {"queen", "princess", "king"}, true},
        {about("killXLast", "BlockPerson", "king"), {"queen", "king", "princess"}, false},
        {about("killXLast", "", "king"), {"queen", "cow", "king"}, false},
        {about("killXLast", "", "king"), {"queen", "princess", "king"}, true},
        {about("leaveXIntact", "BlockPerson", "princess"), {"cow"}, true},
        {about("leaveXIntact", "BlockPerson", "princess"), {"cow", "princess", "king"}, false},
    };
    for (const auto& [record, deaths, met] : cases) {
        open();
        double x = 0;
        for (const char* name : {"king", "queen", "princess", "cow"})
            put(name, x += 100);
        const auto objective = player().addObjective(*record->getString("type"), *record);
        // No step is run between the kills, so the order in the list is the order of the deaths.
        for (const char* name : deaths)
            blocks(name).at(0)->kill();
        EXPECT_EQ(objective->completed(), met) << record->toString() << " after " << deaths.front();
    }
}

// The two throws use entry 0, the stone, and entry 1, the iron. Two shots satisfy a maximum of 2,
// so the limit itself is allowed.
TEST_F(Objectives, ShotsDecideTheirsOnlyAtTheEnd) {
    const std::pair<BundlePtr, bool> cases[] = {
        {makeBundle({{"type", "underXShots"}, {"maxShots", 2}}), true},
        {makeBundle({{"type", "underXShots"}, {"maxShots", 1}}), false},
        {about("useOnlyXProjectile", "Projectile"), true},
        {about("useOnlyXProjectile", "Projectile", "stone"), false},
        {about("dontUseXProjectile", "", "bomb"), true},
        {about("dontUseXProjectile", "", "iron"), false},
    };
    open(recordWith("projectiles", {ammunition("stone", 1), ammunition("iron", 1)}));
    put("king", 1500);
    for (const auto& [record, met] : cases)
        player().addObjective(*record->getString("type"), *record);
    ASSERT_TRUE(level->play({0, 30, 30}) && level->play({1, 90, 30}));
    EXPECT_EQ(player().totalCompletedObjectives(), 0);
    player().onLevelComplete(true);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(player().activeObjectives[i]->completed(), cases[i].second) << cases[i].first->toString();
}

// The bees complete 2, the shock 1, the fire 0, and the last point, from 1999 to 2000, completes
// 3. The king set on fire earlier is not the pig that 0 asks for, and the pig's second fire
// announces nothing.
TEST_F(Objectives, ConditionsAndScoreCompleteTheirsAtOnceAndAnnounceItOnce) {
    open(recordWith("o", {about("setXOnFire", "", "pig"), about("electrifyX", "BlockCharacter"),
                          about("swarmXWithBees", "BlockCharacter", "pig"),
                          makeBundle({{"type", "gotScoreX"}, {"minScore", 2000}}), about("setXOnFire", "")}));
    std::string order;
    for (size_t i = 0; i < player().activeObjectives.size(); ++i)
        player().activeObjectives[i]->addListener("completed", unowned([&order, i] { order += std::to_string(i); }));
    const auto pig = put("pig", 0);
    put("king", 100)->setOnFire();
    player().addScore(1999);
    pig->coverInBees();
    pig->electrify();
    pig->setOnFire();
    pig->setOnFire();
    player().addScore(1);
    EXPECT_EQ(order, "2103");
}

// The princess named by leaveXIntact is left out of killAllX, or the two objectives could not both
// be met. Once the backup is used, the same state no longer counts as a win.
TEST_F(Objectives, WhoeverIsToBeSparedCountsNeitherForTheWinNorForKillingAll) {
    std::vector<BundlePtr> entities{std::make_shared<engine::EntityBundle>("Environment", "grassland"),
                                    std::make_shared<engine::EntityBundle>("Player"),
                                    std::make_shared<engine::EntityBundle>("BlockPerson", "king"),
                                    std::make_shared<engine::EntityBundle>("BlockPerson", "princess")};
    entities[1]->putBundleArray("objectives",
                                {about("killAllX", "BlockPerson"), about("leaveXIntact", "BlockPerson", "princess")});
    entities[3]->merge({{"x", 300.5}, {"y", GROUND - 24.1}});
    level.emplace(recordWith("entities", entities));
    EXPECT_FALSE(player().checkForWin());
    blocks("king")[0]->kill();
    level->run(1);
    EXPECT_TRUE(level->won());
    EXPECT_EQ(player().totalCompletedObjectives(), 2);
    player().usedBackup = true;
    EXPECT_FALSE(player().checkForWin());
}

TEST_F(Objectives, BadOnesAreReportedAndSkipped) {
    open(recordWith("objectives", {about("juggle", ""), makeBundle({{"type", 3}}), about("killX", "", "king")}));
    EXPECT_EQ(player().activeObjectives.size(), 1u);
    const auto& errors = debug::Debug::loggedErrors();
    ASSERT_EQ(errors.size(), 2u);
    for (const std::string& error : errors)
        EXPECT_TRUE(error.starts_with("ERROR:\n\tFailed to create player objective '")) << error;
    EXPECT_NE(errors[0].find("'. Type 'juggle' is not a valid type."), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("'. No type specified or invalid data type."), std::string::npos) << errors[1];
    // The destructor of Yard expects an empty error log, so the two errors provoked here have to
    // be cleared.
    debug::Debug::clearLoggedErrors();
}

// With all 100 of the starting mass still there, the share is about 0.23. When::NOW breaks the
// beam at once, so the score can be compared without a step.
TEST_F(Objectives, AfterReinforcementsOnlyDestructionCounts) {
    EXPECT_EQ(player().backupPercent(), 1);
    player().startingDizeroMass = player().dizeroMass = 100;
    EXPECT_NEAR(player().backupPercent(), 0.23, 0.005);
    player().usedBackup = true;
    put("king", 0)->kill();
    put("wood_20x60", 100)->breakApart({}, 0, Block::When::NOW);
    EXPECT_EQ(player().score(), 0);
}

class Modifiers : public Yard {
protected:
    // The player owns the modifier through the vector, and the active one is a bare pointer to the
    // same object. init() has to come before the toggle, because a kind such as the smite acts
    // within it.
    template <class Kind>
    void arm() {
        player().activeProjectileModifier = player().projectileModifiers.emplace_back(std::make_unique<Kind>()).get();
        player().activeProjectileModifier->init(player());
        player().toggleModifier();
    }
};

// The yard's player has the triple shot active without arm(). The third stone has the middle one's
// speed, turned by 5 degrees, and toggling again after the shot leaves one projectile per shot.
TEST_F(Modifiers, ATripleShotSpreadsThreeAndCanBeUsedOnce) {
    player().toggleModifier();
    ASSERT_TRUE(level->play({0, 30, 33}));
    const auto stones = blocks("stone");
    ASSERT_EQ(stones.size(), 3u);
    const Point middle = stones[1]->body.velocity();
    EXPECT_NEAR((stones[2]->body.velocity() - middle.rotated(toRadians(5))).length(), 0, 1e-3);
    run(0.2);
    EXPECT_EQ(player().curState(), Player::FIRING) << "projectiles that touch in flight end no shot";
    player().stopFiringSiegeWeapon();
    player().toggleModifier();
    EXPECT_EQ(player().projectilesPerShot, 1);
}

TEST_F(Modifiers, TheOtherKindsDoTheirOneThing) {
    arm<DoubleSizeModifier>();
    ASSERT_TRUE(level->play({0, 30, 33}));
    EXPECT_EQ(player().launchedProjectile->localBounds().width, 60);

    open(recordWith("projectiles", {ammunition("stone", 1)}));
    arm<FreeShotModifier>();
    ASSERT_TRUE(level->play({0, 30, 33}));
    EXPECT_EQ(player().projectilesLaunched, 0);
    EXPECT_EQ(player().projectilesLeft(), 1);

    open({}, "Ballista");
    arm<PowerShotModifier>();
    level->run(1);
    EXPECT_EQ(level->weapon().launchVelocity, 1100);

    open();
    arm<SmiteModifier>();
    // arm() has already toggled the smite with nobody there to hit, which does not use it up. The
    // second toggle finds the king and is counted.
    EXPECT_EQ(player().modifiersUsed, 0);
    const auto king = put("king", 0);
    player().toggleModifier();
    EXPECT_TRUE(king->isDead());
    EXPECT_EQ(player().modifiersUsed, 1);
}

} // namespace ks::games
